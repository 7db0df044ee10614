// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

// The three ways the records database writes a point in time.
//
// Date text: one fixed form, yyyy-MM-dd, for every date stored as text (StartRiqi, LastRiqi,
// TodayRiqi, SaveDate, ExamDate). It does not depend on the system's locale, compares equal for
// equal days and converts back to the same date.
// Date number: yyyymmddhhmm as one number (Riqi1, Riqi2); numeric order is time order.
// Day number: yyyymmdd as one number, used in option names such as 20241211Gesu.

inline constexpr QStringView kDateTextFormat = u"yyyy-MM-dd";

QString DateText(QDate date);

// The date of a date text; an invalid QDate when `text` is not one.
QDate DateFromText(const QString& text);

qint64 DateNumber(const QDateTime& time);

// The time of a date number yyyymmddhhmm; an invalid QDateTime when the number is not one.
QDateTime DateTimeOfNumber(double dateNumber);

int DayNumber(QDate date);
