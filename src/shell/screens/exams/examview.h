// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "choiceforms.h"
#include "examkind.h"

#include <optional>
#include <QString>
#include <QStringList>

// The test screen (评测) as its controller sees it: the four test options, five question panels
// (a question line, three choices or an answer line, and a note or hint), the report box, the
// one-second countdown and the page buttons' state. Panels are numbered 0..4 from the top.
class ExamView {
public:
    virtual ~ExamView() = default;

    // The test option shown as chosen; none clears all four.
    virtual void checkOption(std::optional<ExamKind> kind) = 0;
    // Empties and hides the five panels and sets them up for choices or for typed answers.
    virtual void clearQuestions(bool spelling) = 0;
    // Panel `panel` with a choice question: its number, the sentence with its gaps, the three
    // choices, the chosen one (-1 for none) and the note under them.
    virtual void showChoiceQuestion(int panel, int number, const QList<GapToken>& sentence,
                                    const QStringList& choices, int chosen, const QString& note) = 0;
    // Panel `panel` with a spelling question: its line, the hint and the answer typed so far.
    virtual void showSpellingQuestion(int panel, const QString& title, const QString& hint,
                                      const QString& answer) = 0;
    // The keyboard to the answer line of `panel`.
    virtual void focusAnswer(int panel) = 0;
    // The report of a finished test in the report box, its first characters large.
    virtual void showReport(const QString& text) = 0;
    virtual void hideReport() = 0;
    // A message box with `text` under `title`.
    virtual void showMessage(const QString& title, const QString& text) = 0;
    // Asks `question` under `title` with Yes and No; true for Yes.
    virtual bool confirm(const QString& title, const QString& question) = 0;
    // The one-second countdown ticks while it runs.
    virtual void startCountdown() = 0;
    virtual void stopCountdown() = 0;
    // Whether "上一组" and "下一组" can be used (drawn grey when not).
    virtual void setPagingUsable(bool back, bool forward) = 0;
    // Ends the program through the window's exit routine.
    virtual void exitProgram() = 0;
};
