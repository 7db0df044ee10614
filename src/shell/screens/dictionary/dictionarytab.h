// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dictionarypanel.h"
#include "dictionaryscreen.h"

#include <QObject>
#include <QPointer>

class ScreenHost;
class Session;
class Speaker;

// The dictionary tab (词典): its panel and screen, wired together and registered with the window.
// The dictionary reads the word database of the session.
class DictionaryTab final : public QObject {
    Q_OBJECT

public:
    DictionaryTab(ScreenHost& host, Session& session, Speaker& speaker);
    ~DictionaryTab() override;

    DictionaryPanel& panel() const { return *m_panel; }
    DictionaryScreen& screen() { return m_screen; }

private:
    QPointer<DictionaryPanel> m_panel;
    DictionaryScreen m_screen;
};
