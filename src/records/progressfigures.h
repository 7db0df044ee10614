// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>

class RecDB;

// The pictures of the records screen as numbers: the reviews falling due in the coming days and
// the points earned in the days past. Each is one query over indexed columns; failures are thrown
// to the caller.

// Reviews of the book (and of the notebook) that fall due on each of `days` days from `today` on,
// over the three learning items, by their next review time: the book's items answered at least
// once and the notebook's items, answered or not (group composition takes both), neither passed
// nor deleted. Index 0 is `today` and also holds every review that is overdue already.
QList<int> DueReviewsByDay(RecDB& rec, int bookID, QDate today, int days);

// The daily points (as hJifen1 counts them) of the `days` days that end with `lastDay`, the
// oldest first. All of them come from one read of the day options.
QList<int> DailyPointsByDay(RecDB& rec, QDate lastDay, int days);

// The points of one day from its snapshot options: 0.14 per answer saved that day plus the items
// deleted since the snapshot of the day before, rounded to a whole number, never below 0.
int DayPoints(double answers, double deleted, double deletedBefore);

// The indexes the records screen reads through: learning records by book and due time, and the
// options by name. Created when missing. A failure is thrown.
void EnsureFigureIndexes(const QSqlDatabase& records);
