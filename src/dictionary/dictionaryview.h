// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "entrytext.h"

#include <QString>
#include <QStringList>

// What the dictionary screen shows and does, as the controller asks for it. The widget decides
// how: fonts, colours and pixels are its own.
class DictionaryView {
public:
    virtual ~DictionaryView() = default;

    // The query box shows `text`. Not reported back as typed: it starts no lookup.
    virtual void showQuery(const QString& text) = 0;
    // The entry box holds `entry`, with the selection at its start. An empty entry clears it.
    virtual void showEntry(const EntryText& entry) = 0;
    // The entry box is shown or hidden; it is hidden while an entry is looked up, and stays
    // hidden when a lookup found nothing to write.
    virtual void setEntryVisible(bool visible) = 0;
    // The list beside the entry holds `items` (the widget keeps it sorted).
    virtual void showList(const QStringList& items) = 0;
    // The drop-down list of the query box holds the history, in the order given.
    virtual void showHistory(const QStringList& words) = 0;
    // The query box takes the focus with the caret at the end of its text, unless it has it.
    virtual void focusQuery() = 0;
    // The clipboard is emptied and receives `text`.
    virtual void copyText(const QString& text) = 0;
    // The word is spoken.
    virtual void speak(const QString& word) = 0;
    // The focus leaves the entry box for the window's focus sink.
    virtual void leaveEntry() = 0;
    // The program ends through its exit routine (Esc in the query box or the entry box).
    virtual void exitProgram() = 0;
};
