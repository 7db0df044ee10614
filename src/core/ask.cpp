// SPDX-License-Identifier: GPL-3.0-or-later

#include "ask.h"

void Ask::ResetAttempt() {
    Del = false;
    Mistaken = false;
    Jindu = 0.0f;
    InGrip = -1.0f;
    BackCnt = 0;
    BackTime = 0.0f;
    KeyCnt = 0;
    GoNext = false;
    StartKey = 0.0f;
    StartFind = 0.0f;
    EndFind = 0.0f;
    FindTime = 0.0f;
    Jumped = false;
    Thought = false;
    ++KeyCnts;
    // A hand-set familiarity of exactly 0 counts as "not set" from the next showing on.
    if (NewSuxidu == 0.0f)
        NewSuxidu = -1.0f;
}
