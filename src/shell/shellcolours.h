/*
 * Fixed RGB colours the screens share, defined inline so every file that includes this header uses
 * the same objects.
 */
#pragma once

#include <QColor>

// Colours the screens share.
namespace ShellColours {
inline const QColor RoyalBlue{65, 105, 225};
inline const QColor Navy{0, 0, 128};
inline const QColor Blue{0, 0, 255};
inline const QColor Red{255, 0, 0};
inline const QColor Black{0, 0, 0};
inline const QColor Grey{192, 192, 192};
} // namespace ShellColours
