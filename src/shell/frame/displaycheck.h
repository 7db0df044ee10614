// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

class QScreen;

// The checks that the display can show the window as it was laid out: 96 dots per inch and a
// screen of at least 1000 × 720 pixels.

// The focus sink is laid out 158 pixels wide; on a display scaled away from 96 DPI it measures
// differently.
inline constexpr int kSinkDesignWidth = 158;

// The width in pixels that the focus sink takes at `logicalDpi`.
int SinkWidthAtDpi(double logicalDpi);

// The message to show for a display whose focus sink measures `sinkWidth` pixels and whose screen
// is `screenSize` large, or an empty text when the display is fit. The scaling check comes first.
QString DisplayProblem(int sinkWidth, QSize screenSize);

// Runs both checks on `screen`: on a problem shows its message (title "友情提示：") and ends the
// program (EndProgram throws ProgramEnd).
void CheckDisplay(const QScreen& screen);
