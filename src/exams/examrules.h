// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"

#include <QString>

// The small rules of a running test: paging, the countdown line, the spelling hint and the
// answer texts of the choices.

// Where the position (the number of the last question shown) goes back to so that the page
// before the current one is shown next: 10 back after a full page, else the questions of the
// part page plus 5.
int PreviousPageStart(int position);
// "上一组" works from the second page on.
bool CanPageBack(int position);
// "下一组" works until the last question or the question count has been shown.
bool CanPageForward(int position, int questions, int questionCount);

// The status line of a running test: the test's text + "，剩余时间 " + minutes + ":" + seconds
// (not padded).
QString CountdownLine(const QString& statusText, int remainingSeconds);

// The hint over a spelling answer: the kind, the first letter and the length of the word or the
// lengths of the phrase's words.
QString SpellingHint(const Ask& ask);
// The question line of a spelling question: number + "、" + class + meaning.
QString SpellingTitle(int number, const Ask& ask);

// The answer text stored for a wrong choice: the shown text + ": " + meaning when it is the base
// form, else shown text + "(" + base form + "): " + meaning.
QString WrongChoiceKey(const QString& shown, const QString& baseForm, const QString& meaning);
// Which of the shown choices (0..2) the stored answer `testKey` is: the one equal to the answer up
// to its first colon with every bracketed part removed; -1 for none.
int ChosenChoice(const QVariantList& shown, const QString& testKey);
