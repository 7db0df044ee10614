// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowtestbed.h"

#include "aboutpanel.h"
#include "bottombar.h"
#include "databasesession.h"
#include "focussink.h"
#include "helppanel.h"
#include "learnpanel.h"
#include "optionlist.h"
#include "recordspanel.h"
#include "screenpanel.h"
#include "topbar.h"

// Without `learningData`, the testbed makes and owns one in `m_noData`. On a DatabaseSession its
// lambdas ask the session for the word and records databases at each call, so they follow
// databases opened later; on any other session they return nullptr. The window is made first
// because ScreenSet takes it, and a null `speaker` falls back to `m_silent`.
WindowTestbed::WindowTestbed(const QString& folder, Session& session, LearningData* learningData,
                             Speaker* speaker) {
    window = std::make_unique<MainWindow>(folder, session, run);
    if (!learningData) {
        auto* databases = dynamic_cast<DatabaseSession*>(&session);
        m_noData =
            databases ? std::make_unique<RecordsLearningData>([databases] { return databases->wordDb(); },
                                                              [databases] { return databases->recDb(); })
                      : std::make_unique<RecordsLearningData>([] { return nullptr; }, [] { return nullptr; });
        learningData = m_noData.get();
    }
    if (auto* databases = dynamic_cast<DatabaseSession*>(&session))
        m_figures = std::make_unique<DatabaseRecordsFigures>([databases] { return databases->recDb(); });
    else
        m_figures = std::make_unique<NoRecordsFigures>();
    screens = std::make_unique<ScreenSet>(*window, run, session, *learningData, *m_figures,
                                          speaker ? *speaker : m_silent);
}

// Members declared after `screens` (`m_noData`, `m_figures`, `m_silent`) would by default be
// destroyed before it, although ScreenSet holds references to them. Resetting `screens` and
// `window` here ends both while those are still alive.
WindowTestbed::~WindowTestbed() {
    screens.reset();
    window.reset();
}

// findChild returns the first TopBar under the window, or nullptr if there is none; the other
// finders below work the same way.
TopBar* WindowTestbed::topBar() const {
    return window->findChild<TopBar*>();
}

BottomBar* WindowTestbed::bottomBar() const {
    return window->findChild<BottomBar*>();
}

FocusSink* WindowTestbed::focusSink() const {
    return window->findChild<FocusSink*>();
}

// Taken from the screen set rather than searched among the window's children.
LearnPanel* WindowTestbed::learnPanel() const {
    return &screens->learn.panel();
}

AboutPanel* WindowTestbed::aboutPanel() const {
    return window->findChild<AboutPanel*>();
}

RecordsPanel* WindowTestbed::recordsPanel() const {
    return &screens->records.panel();
}

HelpPanel* WindowTestbed::helpPanel() const {
    return window->findChild<HelpPanel*>();
}

OptionList* WindowTestbed::optionList() const {
    return learnPanel()->optionList();
}

// Returns the first ScreenPanel among the window's descendants whose formState equals `state`, or
// nullptr when none has it.
ScreenPanel* WindowTestbed::panel(ScreenState state) const {
    for (ScreenPanel* candidate : window->findChildren<ScreenPanel*>()) {
        if (candidate->formState() == state)
            return candidate;
    }
    return nullptr;
}
