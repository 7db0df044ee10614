// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>

// What the popup of point-and-translate shows for a word: its headword with the phonetic, an offer
// to add it to the sentence notebook (worded for a phrase when it holds a blank), its word class
// and meaning.
struct FindMeanEntry {
    QString headword;
    QString phonetic;
    QString wordClass;
    QString meaning;
};

// The popup of point-and-translate and its resting timer, as the pointing logic sees them. One
// popup serves every screen; the widget implements it, tests record the calls.
class FindMeanView {
public:
    virtual ~FindMeanView() = default;
    // The resting timer: while on, it reads the pointer at every tick.
    virtual void switchTimer(bool on) = 0;
    // The popup at `place` (window coordinates) with `entry`, in front of everything.
    virtual void showEntry(const FindMeanEntry& entry, QPoint place) = 0;
    // The popup at `place` telling that the word pointed at is the one being learned.
    virtual void showLearningNotice(QPoint place) = 0;
    // The popup, where it is, with `notice` (the outcome of collecting) in place of the entry.
    virtual void showNotice(const QString& notice) = 0;
    virtual void hidePopup() = 0;
    virtual bool popupVisible() const = 0;
};
