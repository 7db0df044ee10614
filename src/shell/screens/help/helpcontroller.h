// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"

class HelpView;
struct RunState;

// The help screen (帮助): the topic of the screen the learner came from, and the review
// explanation when the "重要说明" link led here.
class HelpController final : public Screen {
public:
    HelpController(const RunState& run, HelpView& view);

    void enter() override;
    void leave() override;
    void enterByLink(bool withExplanation) override;
    QString useHint() const override;
    QString failureContext() const override;

private:
    const RunState& m_run;
    HelpView& m_view;
};
