// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

// The dynamic-tip dialog: a small modal window with a longer explanation of a function and a
// button with which the learner switches the tip off for good.
class TipDialog : public QDialog {
    Q_OBJECT

public:
    TipDialog(const QString& text, QWidget* parent);

    QTextEdit* textBox() const { return m_text; }
    QPushButton* offButton() const { return m_off; }

Q_SIGNALS:
    // The button "我已明白此功能，不再提示" was clicked (the dialog then closes).
    void switchedOff();

private:
    void centreOnScreen();

    QTextEdit* m_text;
    QPushButton* m_off;
};
