// SPDX-License-Identifier: GPL-3.0-or-later

#include "typinghold.h"

#include <QCoreApplication>
#include <QKeyEvent>

TypingHold::~TypingHold() {
    watch(false);
}

void TypingHold::setOn(bool on) {
    if (on == m_on)
        return;
    if (on) {
        m_on = true;
        watch(true);
        return;
    }
    // Keys typed while the hold was on may still wait in the window system's queue.
    QCoreApplication::processEvents();
    m_on = false;
    if (m_heldKeys.isEmpty())
        watch(false);
}

void TypingHold::watch(bool watching) {
    if (watching == m_watching)
        return;
    if (auto* application = QCoreApplication::instance()) {
        if (watching)
            application->installEventFilter(this);
        else
            application->removeEventFilter(this);
    }
    m_watching = watching;
}

bool TypingHold::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::InputMethod && m_on)
        return true;
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape)
        return QObject::eventFilter(watched, event);
    if (m_on) {
        if (type == QEvent::KeyPress)
            m_heldKeys.insert(key);
        else if (type == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            m_heldKeys.remove(key);
        return true;
    }
    if (!m_heldKeys.contains(key))
        return QObject::eventFilter(watched, event);
    // The hold is over but this key went down during it: its repeats and its release are dropped too.
    if (type == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        m_heldKeys.remove(key);
        if (m_heldKeys.isEmpty())
            watch(false);
    }
    return true;
}
