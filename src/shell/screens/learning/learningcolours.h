// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learningrules.h"
#include "learningview.h"

#include <QColor>

// The colours of the learning screens' tones.

// Choices: first showing in the group navy, second purple, then red.
QColor ColourOf(ChoiceTone tone);
// Progress marks: the question on screen orange, a deleted item white, a question with progress in
// this group light violet, any other pale violet.
QColor ColourOf(MarkTone tone);
// The more-info text: headings purple, the note blue.
QColor ColourOf(SpanTone tone);
// The caption line: a warning red, an invitation royal blue.
QColor ColourOf(CaptionTone tone);
