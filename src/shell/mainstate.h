#pragma once

#include "bookfigures.h"
#include "formstate.h"

#include <QString>

// What the main window knows about the run: the screen on show, the user, the book and the
// figures derived from it. The learning screens, the tests and the records screen read these.
struct MainState {
    int FormState = FormStates::Startup;
    int PrevFormState = FormStates::Startup;
    QString UserName;
    QString LastBook; // empty while no book is chosen
    int LastBookID = 0;
    QString SelectRange;
    QString LearnWays;
    int LearnItem = 0;
    int LearnWay = 0;
    int WordCnt = 0;
    int ItemCnt = 0;
    MedalUnits Medals; // SunPoints, MoonPoints, StarPoints
    int DailyTarget = 0;
    int BookPoints = 0;
    int LearnedMeanings = 0; // the user's count of learned meanings
    bool OpenSpeak = true;

    bool hasBook() const { return !LastBook.isEmpty(); }
};
