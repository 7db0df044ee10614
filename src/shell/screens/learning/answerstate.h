// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The answer in progress on the learning screen, shared by the group driver (which clears it for
// every question) and the answer input (which keeps it).
struct AnswerState {
    QString LastKeyChar;  // the last character typed into the answer box; empty after Enter
    QString JudgedText;   // the answer as last judged
    QString MeanText;     // word class + meaning, when a meaning is taken as a dictation answer
    QString TypedAnswers; // the right answers typed so far in this question, joined by blanks
    bool EnterArmed = true;
    bool PendingSpaceClear = false; // the next change removes a lone blank instead of judging it
    bool PressEndSpace = false;     // the answer is a lone blank ("known")
    float LastChoiceTime = 0;       // clock reading of the last click on a choice
    bool ButtonBusy = false;        // a review button's action runs
    int Chosen = 0;                 // the chosen choice (1 知道, 2 不知道, 3 有印象), 0 none
    int OptAnsX = 0;                // screen x of the last click on a choice
    int LastClickX = 0;             // screen x of the last right-click that went on; 0 after a left one

    // A new question: nothing judged, typed or chosen.
    void clearQuestion() {
        JudgedText.clear();
        MeanText.clear();
        TypedAnswers.clear();
        PendingSpaceClear = false;
        PressEndSpace = false;
        Chosen = 0;
    }

    bool lastKeyBlank() const { return LastKeyChar == u" "; }
};
