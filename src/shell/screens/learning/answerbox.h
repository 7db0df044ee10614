// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <QLineEdit>

// The answer box of a spelling or dictation question. It reports each key before its character
// enters the box and again when the key comes up, and it asks before an input method may put text
// into it; the owner's handlers decide. Changes the program makes with setAnswer() are not
// reported as typing.
class AnswerBox : public QLineEdit {
    Q_OBJECT

public:
    explicit AnswerBox(QWidget* parent);

    // Replaces the text, caret at the end, without a textEdited() signal.
    void setAnswer(const QString& text);

    // Decides whether an input method may put `commit` into the box or show `preedit` in it.
    void setInputMethodFilter(std::function<bool(const QString& commit, const QString& preedit)> filter) {
        m_filter = std::move(filter);
    }

Q_SIGNALS:
    // A key with `text` (empty for keys without a character) goes down, before it takes effect.
    void keyPressed(int key, const QString& text);
    void keyReleased(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    std::function<bool(const QString&, const QString&)> m_filter;
};
