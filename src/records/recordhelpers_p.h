// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers shared by the result, item-state and statistics operations of the records store.

#include "learnrectable.h"
#include "rounding.h"

#include <QSqlDatabase>
#include <QString>

class RecDB;

// The user's copy of the book `bookName`, quoted for a statement. Only a book of the word
// database's catalogue names a table; any other name throws Failure.
QString CheckedBookTable(const RecDB& rec, const QString& bookName);

// A stored number read the forgiving way option values are read: the number at the start of the
// text ("12abc" is 12), 0 when the text does not begin with one.
double LeadingNumber(const QString& text);

// The stored value of an option, "" when it has no row; and writing one, updating its row or
// adding it. Both throw Failure, so that they can run inside the caller's transaction.
QString ReadOption(const QSqlDatabase& db, const QString& name);
void WriteOption(const QSqlDatabase& db, const QString& name, const QString& value);

// A number for a failure report's context, without trailing zeros.
QString NumberText(double value);
