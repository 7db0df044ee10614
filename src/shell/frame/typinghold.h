// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSet>

// Drops the keys typed into the application while it is on, so that keys pressed before a question
// shows never answer it: all of them are dropped together, none reaches the question half-way.
// A key pressed during the hold and released after it is dropped on release too, since the focus
// sink acts on releases. Esc still passes: it ends the program on every screen.
class TypingHold : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~TypingHold() override;

    // Starts dropping keys; ending the hold first lets the keys already queued arrive and drops them.
    void setOn(bool on);
    bool isOn() const { return m_on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(bool watching);

    bool m_on = false;
    bool m_watching = false;
    QSet<int> m_heldKeys; // pressed during the hold and not yet released
};
