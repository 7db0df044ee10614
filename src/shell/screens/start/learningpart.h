// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the learning tab's start page hands over to the learning screens that run behind it: a
// group or preview to start, the screens to reset, and the events of the frame that belong to a
// question on screen. The learning screens implement it.
class LearningPart {
public:
    virtual ~LearningPart() = default;

    // A group of the learning way and items now chosen in the run state.
    virtual void startGroup() = 0;
    // Preview of the current book.
    virtual void startPreview() = 0;
    // Back to rest: the summary and the answer area hidden, the question screens cleared.
    virtual void resetLearning() = 0;
    // Writes the status line while a question is on screen. False when none is.
    virtual bool writeQuestionStatus() = 0;

    virtual void enterPressed() = 0;
    // "继 续" after the group-end summary.
    virtual void continueClicked() = 0;
    virtual void hintLineClicked() = 0;
    virtual void statusLineClicked() = 0;
    virtual void sinkKeyReleased(int key) = 0;
};
