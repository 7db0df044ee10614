// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QString>

// The help screen as its controller sees it: the topic titles, the topic that fits the screen the
// learner came from, and the review explanation that the "重要说明" link puts in front.
class HelpView {
public:
    virtual ~HelpView() = default;
    virtual void buildTitles() = 0;
    virtual void SelectHelpTopic(ScreenState prevFormState) = 0;
    virtual void showExplanation() = 0;
    virtual void hideExplanation() = 0;
    // The file the review explanation is read from.
    virtual QString explanationFilePath() const = 0;
};
