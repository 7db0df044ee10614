// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QPointer>

// The text box outside the visible shape of the window that holds the keyboard when no answer box
// is open, so that keys always reach the window. It hands the focus on to the answer box whenever
// that box is visible and enabled.
class FocusSink : public QLineEdit {
    Q_OBJECT

public:
    // The box is laid out 158 pixels wide; the display check measures it.
    static constexpr int kWidth = 158;

    explicit FocusSink(QWidget* parent);

    // The answer box that takes the focus when it can (none: the sink keeps it).
    void setAnswerBox(QWidget* box) { m_answerBox = box; }
    // The answer box when it is visible and enabled, else nullptr.
    QWidget* activeAnswerBox() const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QPointer<QWidget> m_answerBox;
};
