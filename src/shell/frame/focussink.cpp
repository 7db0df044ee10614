// SPDX-License-Identifier: GPL-3.0-or-later

#include "focussink.h"

namespace {

constexpr int kHeight = 21;

} // namespace

FocusSink::FocusSink(QWidget* parent)
    : QLineEdit(parent) {
    setObjectName(QStringLiteral("txtWidth"));
    resize(kWidth, kHeight);
}

QWidget* FocusSink::activeAnswerBox() const {
    // The QPointer is null once the box is destroyed, so a deleted box is never returned.
    if (m_answerBox && m_answerBox->isVisible() && m_answerBox->isEnabled())
        return m_answerBox;
    return nullptr;
}

void FocusSink::focusInEvent(QFocusEvent* event) {
    // The base handler runs first. Without an active answer box the sink keeps the focus itself.
    QLineEdit::focusInEvent(event);
    if (QWidget* box = activeAnswerBox())
        box->setFocus(Qt::OtherFocusReason);
}
