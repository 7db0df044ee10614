// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dictionaryview.h"

#include <QStringList>

// Keeps what the controller last asked the dictionary screen to show, and a log of the requests
// that are actions rather than states.
class RecordingDictionaryView final : public DictionaryView {
public:
    void showQuery(const QString& text) override { query = text; }
    void showEntry(const EntryText& e) override { entry = e; }
    void setEntryVisible(bool visible) override { entryVisible = visible; }
    void showList(const QStringList& items) override { list = items; }
    void showHistory(const QStringList& words) override {
        history = words;
        ++historyUpdates;
    }
    void focusQuery() override { actions.append(QStringLiteral("focus")); }
    void copyText(const QString& text) override { actions.append(QStringLiteral("copy:") + text); }
    void speak(const QString& word) override { actions.append(QStringLiteral("speak:") + word); }
    void leaveEntry() override { actions.append(QStringLiteral("leave entry")); }
    void exitProgram() override { actions.append(QStringLiteral("exit routine")); }

    QString query;
    EntryText entry;
    bool entryVisible = true;
    QStringList list;
    QStringList history;
    int historyUpdates = 0;
    QStringList actions;
};
