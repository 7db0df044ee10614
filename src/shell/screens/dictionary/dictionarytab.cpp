// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionarytab.h"

#include "screenhost.h"
#include "session.h"

// m_panel must be declared before m_screen, because members are initialized in declaration order
// and the screen's constructor binds *m_panel as its view. The panel is created here with no
// parent.
DictionaryTab::DictionaryTab(ScreenHost& host, Session& session, Speaker& speaker)
    : m_panel(new DictionaryPanel(host.pictures(), host, speaker, host.programFolder(), nullptr))
    , m_screen(session.dictionaryData(), *m_panel) {
    DictionaryScreen& screen = m_screen;
    // Each report reaches the controller once the word database is open.
    const auto toController = [&screen](auto&& act) {
        return [&screen, act](auto&&... args) {
            if (DictionaryController* c = screen.controller())
                act(*c, args...);
        };
    };
    DictionaryPanel* panel = m_panel;
    connect(panel, &DictionaryPanel::queryKeyPressed, this,
            toController([](DictionaryController& c) { c.keyPressedInQuery(); }));
    connect(panel, &DictionaryPanel::queryTextChanged, this,
            toController([](DictionaryController& c, const QString& text) { c.queryTextChanged(text); }));
    connect(panel, &DictionaryPanel::findRequested, this,
            toController([](DictionaryController& c, const QString& text) { c.find(text); }));
    // A word chosen from the history runs the same full lookup as the find button.
    connect(panel, &DictionaryPanel::historyWordChosen, this,
            toController([](DictionaryController& c, const QString& text) { c.find(text); }));
    connect(panel, &DictionaryPanel::listEntryChosen, this,
            toController([](DictionaryController& c, const QString& text) { c.listEntryChosen(text); }));
    connect(panel, &DictionaryPanel::previousClicked, this,
            toController([](DictionaryController& c) { c.previous(); }));
    connect(panel, &DictionaryPanel::nextClicked, this,
            toController([](DictionaryController& c) { c.next(); }));
    connect(panel, &DictionaryPanel::copyClicked, this,
            toController([](DictionaryController& c) { c.copyQuery(); }));
    connect(panel, &DictionaryPanel::speakClicked, this,
            toController([](DictionaryController& c) { c.speakWord(); }));
    connect(panel, &DictionaryPanel::entrySelectionChanged, this,
            toController([](DictionaryController& c, qsizetype length) { c.entrySelectionChanged(length); }));
    // Esc bypasses toController, because DictionaryScreen must end the program even when no
    // controller exists.
    connect(panel, &DictionaryPanel::queryEscapePressed, this, [&screen] { screen.escapeInQuery(); });
    connect(panel, &DictionaryPanel::entryEscapePressed, this, [&screen] { screen.escapeInEntry(); });

    // Enter in the query box works as Enter anywhere in the window: the screen looks the query up.
    host.forwardReturn(panel->queryLine());
    // Registration comes after every connection, so the screen is only handed to the host once it
    // is fully wired.
    host.registerScreen(ScreenState::Dict, m_screen, *panel);
}

DictionaryTab::~DictionaryTab() = default;
