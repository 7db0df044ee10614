// SPDX-License-Identifier: GPL-3.0-or-later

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
inline const QColor Purple{128, 0, 128};
inline const QColor Orange{255, 165, 0};
inline const QColor White{255, 255, 255};
// The progress marks of questions with progress in the group, and of the others.
inline const QColor Progressed{128, 128, 255};
inline const QColor Waiting{192, 192, 255};
} // namespace ShellColours
