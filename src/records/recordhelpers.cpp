// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "recdb.h"
#include "recordhelpers_p.h"
#include "sql.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Significant digits of a single-precision number in a report.
constexpr int kFloatDigits = 7;

} // namespace

QString CheckedBookTable(const RecDB& rec, const QString& bookName) {
    // An empty name throws without a query. The name is quoted for use as a table name only after
    // the catalogue confirms it.
    if (bookName.isEmpty() ||
        QueryValue(rec.wordDb(), u"SELECT count(*) FROM Books WHERE BookName = ?"_s, {bookName}, 0).toInt() ==
            0)
        throw Failure(u"词库中没有“"_s + bookName + u"”这本书。"_s);
    return QuoteIdentifier(bookName);
}

double LeadingNumber(const QString& text) {
    // The pattern accepts " -3.5kg" as -3.5 and ".5" as 0.5, while "abc" gives 0. trimmed()
    // removes the leading spaces the pattern allows.
    static const QRegularExpression number(u"^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)"_s);
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

QString ReadOption(const QSqlDatabase& db, const QString& name) {
    return QueryValue(db, u"SELECT OptValue FROM Options WHERE OptName = ?"_s, {name}).toString();
}

void WriteOption(const QSqlDatabase& db, const QString& name, const QString& value) {
    // The row is updated first, and a new row is added only when no row matched.
    if (Execute(db, u"UPDATE Options SET OptValue = ? WHERE OptName = ?"_s, {value, name}) == 0)
        Execute(db, u"INSERT INTO Options(OptName, OptValue) VALUES (?, ?)"_s, {name, value});
}

QString NumberText(double value) {
    // Using 'g' with seven significant digits turns a widened float such as 1.1f, which is
    // 1.10000002…, back into "1.1".
    return QString::number(value, 'g', kFloatDigits);
}
