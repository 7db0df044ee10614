// SPDX-License-Identifier: GPL-3.0-or-later

#include "learningcolours.h"

#include "shellcolours.h"

// LaterShowing breaks out to the red fallback after the switch, and any value the switch does not
// name ends there too.
QColor ColourOf(ChoiceTone tone) {
    switch (tone) {
    case ChoiceTone::FirstShowing:
        return ShellColours::Navy;
    case ChoiceTone::SecondShowing:
        return ShellColours::Purple;
    case ChoiceTone::LaterShowing:
        break;
    }
    return ShellColours::Red;
}

// Waiting shares the fallback after the switch with any value no case names, so both are drawn in
// the waiting colour.
QColor ColourOf(MarkTone tone) {
    switch (tone) {
    case MarkTone::OnScreen:
        return ShellColours::Orange;
    case MarkTone::Deleted:
        return ShellColours::White;
    case MarkTone::Progressed:
        return ShellColours::Progressed;
    case MarkTone::Waiting:
        break;
    }
    return ShellColours::Waiting;
}

QColor ColourOf(SpanTone tone) {
    return tone == SpanTone::Heading ? ShellColours::Purple : ShellColours::Blue;
}

QColor ColourOf(CaptionTone tone) {
    return tone == CaptionTone::Warning ? ShellColours::Red : ShellColours::RoyalBlue;
}
