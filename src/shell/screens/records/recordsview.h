// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Reviews falling due on each day from `firstDay` on; the first day also holds the overdue ones.
struct DueForecast {
    QDate firstDay;
    QList<int> counts;
    bool operator==(const DueForecast&) const = default;
};

// The points earned on each day up to `lastDay` (the oldest first) against the day's target.
struct DailyPointsChart {
    QDate lastDay;
    QList<int> points;
    int target = 0;
    bool operator==(const DailyPointsChart&) const = default;
};

// Meaning items of the book in the six familiarity bands 0..5.
using FamiliarityBands = std::array<int, 6>;

// One row of the test history.
struct TestHistoryRow {
    QString date; // "2026年12月11日"
    QString grade;
    bool operator==(const TestHistoryRow&) const = default;
};

// The records screen as its controller sees it: a page of figures drawn afresh each time, three
// pictures, the test history and the reset button with its question. Each call adds its part to
// the page begun by clearPage().
class RecordsView {
public:
    virtual ~RecordsView() = default;

    // Empties the page before it is drawn again.
    virtual void clearPage() = 0;
    virtual void showTitle(const QString& title) = 0;
    // The figure lines in their order: use times, counts, the six familiarity lines.
    virtual void showFigureLines(const QStringList& lines) = 0;
    virtual void showFamiliarityBands(const FamiliarityBands& bands) = 0;
    // The book's points with the target they are measured against.
    virtual void showPointsLine(const QString& line) = 0;
    // The note on the book's size (only with a book).
    virtual void showNote(const QString& note) = 0;
    // Up to twelve results, newest first.
    virtual void showTestHistory(const QList<TestHistoryRow>& rows) = 0;
    virtual void showDueForecast(const DueForecast& forecast) = 0;
    virtual void showDailyPoints(const DailyPointsChart& chart) = 0;
    // Asks `question` under `title` with Yes and No; true for Yes.
    virtual bool confirmReset(const QString& question, const QString& title) = 0;
};
