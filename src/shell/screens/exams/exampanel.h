// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "examview.h"
#include "linelayout.h"
#include "screenpanel.h"

#include <array>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

class ScreenHost;

// The test screen (评测): the four test options along the top, five question rows under them
// (question line, three choices or an answer line, note or hint line) and the report box over
// the rows when a test has ended. The countdown is a one-second timer of the panel.
class ExamPanel : public ScreenPanel, public ExamView {
    Q_OBJECT

public:
    ExamPanel(ScreenHost& host, QWidget* parent);

    // The widgets, for the tests and the tab.
    QRadioButton* option(ExamKind kind) const;
    QWidget* row(int panel) const;
    QLabel* questionLine(int panel) const;
    QRadioButton* choice(int panel, int k) const;
    QLineEdit* answerLine(int panel) const;
    QLabel* noteLine(int panel) const;
    QTextEdit* reportBox() const { return m_report; }
    // The sentence of a choice question in panel `panel` as its question line shows it, word by
    // word (line coordinates); empty for a spelling question or an empty panel.
    const LineLayout& questionLayout(int panel) const { return m_rows[std::size_t(panel)].layout; }
    bool countdownRunning() const;

    // ---- ExamView
    void checkOption(std::optional<ExamKind> kind) override;
    void clearQuestions(bool spelling) override;
    void showChoiceQuestion(int panel, int number, const QList<GapToken>& sentence,
                            const QStringList& choices, int chosen, const QString& note) override;
    void showSpellingQuestion(int panel, const QString& title, const QString& hint,
                              const QString& answer) override;
    void focusAnswer(int panel) override;
    void showReport(const QString& text) override;
    void hideReport() override;
    void showMessage(const QString& title, const QString& text) override;
    bool confirm(const QString& title, const QString& question) override;
    void startCountdown() override;
    void stopCountdown() override;
    void setPagingUsable(bool back, bool forward) override;
    void exitProgram() override;

Q_SIGNALS:
    void optionChosen(ExamKind kind);
    void choiceClicked(int panel, int choice);
    void answerEdited(int panel, const QString& text);
    void answerEntered(int panel);
    void countdownTick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QPointer<PaintSurface> frame;
        QPointer<QLabel> question;
        QPointer<QButtonGroup> group;
        std::array<QPointer<QRadioButton>, 3> choices;
        QPointer<QLineEdit> answer;
        QPointer<QLabel> note;
        LineLayout layout;
    };
    void buildRow(int panel);

    ScreenHost& m_host;
    QPointer<QButtonGroup> m_options;
    std::array<QPointer<QRadioButton>, 4> m_optionButtons;
    std::array<Row, 5> m_rows;
    QPointer<QTextEdit> m_report;
    QPointer<QTimer> m_countdown;
    bool m_spelling = false;
};
