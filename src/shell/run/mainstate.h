// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bookfigures.h"
#include "vocabulary.h"

#include <QString>

// What the main window knows about the run: the screen on show, the user, the book, the choices
// of the start page and the figures derived from the book. The learning screens, the tests and
// the records screen read these.
struct MainState {
    ScreenState FormState = ScreenState::Startup;
    ScreenState PrevFormState = ScreenState::Startup;
    QString UserName;
    QString LastBook; // empty while no book is chosen
    int LastBookID = 0;
    QString SelectRange;
    QString LearnWays;
    LearningItem LearnItem = LearningItem::None;
    LearningWay LearnWay = LearningWay::Meaning;
    QString ItemSequence;   // the learning items of the running group in order
    bool AutoLearn = false; // 全面记忆: the learning items of a group follow each other
    int WordCnt = 0;
    int ItemCnt = 0;
    MedalUnits Medals; // SunPoints, MoonPoints, StarPoints
    int DailyTarget = 0;
    int BookPoints = 0;
    bool FullVoice = false; // the voice library is complete
    int NoVoiceHints = 0;   // copy of the option ShowNoVoice

    bool hasBook() const { return !LastBook.isEmpty(); }
};
