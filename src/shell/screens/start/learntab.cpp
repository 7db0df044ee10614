// SPDX-License-Identifier: GPL-3.0-or-later

#include "learntab.h"

#include "bookchoice.h"
#include "learnpanel.h"
#include "optionlist.h"
#include "screenhost.h"
#include "startpage.h"

#include <QCheckBox>

// Each member is built from the one before it: the screens get the panel, and the controller gets
// the panel and the screens. Their declaration order in learntab.h must therefore stay panel,
// learning, start page.
LearnTab::LearnTab(ScreenHost& host, RunState& run, Session& session, LearningData& data, Speaker& speaker)
    : m_panel(new LearnPanel(host.pictures(), nullptr))
    , m_learning(std::make_unique<LearningScreen>(host, run, session, data, speaker, *m_panel))
    , m_startPage(std::make_unique<StartPageController>(run, session, host, *m_panel, *m_learning)) {
    // When a group or preview ends, the learning screen calls back into the start page controller
    // with a message to show.
    m_learning->setReturnToStartPage(
        [this](const QString& message) { m_startPage->showStartPageAfterLearning(message); });

    // The lambdas hold a reference to the controller owned by m_startPage. Each connection uses
    // this as its context, so it is cut when the tab is destroyed.
    StartPageController& page = *m_startPage;
    connect(m_panel, &LearnPanel::bookArrowClicked, this, [&page] { page.showBookList(); });
    connect(m_panel, &LearnPanel::rangeArrowClicked, this, [&page] { page.showRangeList(); });
    connect(m_panel, &LearnPanel::returnClicked, this, [&page] { page.returnToStartPage(false); });
    connect(m_panel->startPage(), &StartPage::wayClicked, this,
            [&page](int button) { page.clickLearnWay(button); });
    connect(m_panel->bookChoice(), &BookChoice::bookClicked, this,
            [&page](int number) { page.clickBookButton(number); });
    connect(m_panel->speechBox(), &QCheckBox::clicked, this, [&page](bool on) { page.switchSpeech(on); });
    connect(m_panel->optionList(), &OptionList::chosen, this,
            [&page](const QString& caption) { page.chooseListEntry(caption); });

    host.registerScreen(ScreenState::Learn, page, *m_panel);
}

LearnTab::~LearnTab() = default;
