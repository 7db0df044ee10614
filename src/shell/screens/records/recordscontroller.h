// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"

#include <QString>
#include <QStringList>

class FrameView;
class RecordsFigures;
class RecordsView;
struct LearnedSums;
struct RunState;
struct UseMinutes;

// Days shown by the two day pictures: the reviews ahead and the points behind.
inline constexpr int kRecordsChartDays = 30;

// The records screen (记录): the current book's figures, the pictures of the reviews ahead, the
// daily points and the familiarity bands, the test history, and the reset of all records. It is
// drawn afresh each time the tab is chosen and after a reset; a failure while drawing is reported
// (1610) and leaves what was drawn before it.
class RecordsController final : public Screen {
public:
    RecordsController(RunState& run, RecordsFigures& figures, RecordsView& view, FrameView& frame);

    void enter() override;
    QString useHint() const override;

    // The reset button: asks, clears every record of the user, then draws the medals and the
    // screen again.
    void resetClicked();

private:
    void draw();

    RunState& m_run;
    RecordsFigures& m_figures;
    RecordsView& m_view;
    FrameView& m_frame;
};

// The texts of the records screen, from the figures they show.
// "高考英语…学习记录（2026-12-13）"
QString RecordsTitle(const QString& bookName, const QString& today);
// The figure lines in their order: today's minutes, today's counts, the total hours, the counts of
// all reviewed items, words and phrases, then one line per familiarity band.
QStringList RecordsFigureLines(const UseMinutes& minutes, const LearnedSums& sums);
// "1234分, （目标积分: 3400）": the target is the item count rounded down to whole hundreds.
QString RecordsPointsLine(int points, int itemCnt);
// The note on the book's words and items.
QString RecordsNote(const QString& bookName, int wordCnt, int itemCnt);
