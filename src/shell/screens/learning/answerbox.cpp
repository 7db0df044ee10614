// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerbox.h"

#include "fonts.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kAnswerFontSize = 20.25;

} // namespace

AnswerBox::AnswerBox(QWidget* parent)
    : QLineEdit(parent) {
    setObjectName(u"txtKey"_s);
    setFont(ScreenFont(QString(), kAnswerFontSize, true));
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    // Dark blue text on white; the thin border is the typing box around it.
    setStyleSheet(
        u"QLineEdit { color: rgb(0, 0, 192); background: white; border: 1px solid rgb(170, 185, 220);"
        " padding: 0px 1px; }"_s);
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

void AnswerBox::setAnswer(const QString& text) {
    const QSignalBlocker blocker(this);
    setText(text);
    end(false);
}

void AnswerBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Enter belongs to the window's default button and Esc to the window (it ends the program).
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    Q_EMIT keyPressed(key, event->text());
    QLineEdit::keyPressEvent(event);
}

void AnswerBox::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        Q_EMIT keyReleased(event->key());
    QLineEdit::keyReleaseEvent(event);
}

void AnswerBox::inputMethodEvent(QInputMethodEvent* event) {
    if (m_filter && !m_filter(event->commitString(), event->preeditString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}
