// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsfilecheck.h"

#include "failure.h"
#include "recordsschema.h"
#include "sql.h"

#include <QMap>
#include <QScopeGuard>
#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The reference: the tables and columns a new records file gets, read once from an in-memory
// database built with the very statements that create the files. A file passes when it has every
// one of them (book tables and any later additions may come on top).
using Schema = QMap<QString, QSet<QString>>;

QSet<QString> ColumnsOf(const QSqlDatabase& db, const QString& table) {
    QSet<QString> columns;
    for (Records rows = QueryRows(db, u"SELECT name FROM pragma_table_info(?, 'main')"_s, {table});
         !rows.eof(); rows.next())
        columns.insert(rows.value(0).toString().toLower());
    return columns;
}

Schema BuildReference() {
    const QString name = u"records-schema-reference"_s;
    Schema schema;
    const auto forget = qScopeGuard([&] { QSqlDatabase::removeDatabase(name); });
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(u":memory:"_s);
        if (!db.open())
            throw Failure(u"SQLite 不可用。"_s);
        CreatePlainTables(db);
        CreateNotebookTables(db, u"x"_s);
        CreateLearnRecTables(db);
        for (const QString& table : RecordsTableNames())
            schema.insert(table, ColumnsOf(db, table));
        db.close();
    }
    return schema;
}

const Schema& Reference() {
    static const Schema schema = BuildReference();
    return schema;
}

QString SchemaOrDamageProblem(const QSqlDatabase& db, RecordsCheck depth) {
    for (auto table = Reference().cbegin(); table != Reference().cend(); ++table) {
        const QSet<QString> present = ColumnsOf(db, table.key());
        if (present.isEmpty())
            return u"缺少数据表 "_s + table.key();
        for (const QString& column : table.value()) {
            if (!present.contains(column))
                return u"数据表 "_s + table.key() + u" 缺少列 "_s + column;
        }
    }
    const Records check = QueryRows(db, depth == RecordsCheck::Full ? u"PRAGMA main.integrity_check"_s
                                                                    : u"PRAGMA main.quick_check"_s);
    const QString verdict = check.eof() ? QString() : check.value(0).toString();
    if (verdict != u"ok"_s)
        return u"文件已损坏："_s + verdict;
    return QString();
}

} // namespace

QString RecordsDatabaseProblem(const QSqlDatabase& db, RecordsCheck depth) {
    try {
        return SchemaOrDamageProblem(db, depth);
    } catch (const Failure& failure) {
        // SQLite's own verdicts on a file's content (SQLITE_NOTADB, SQLITE_CORRUPT) are answers;
        // anything else (a lock, an I/O error) says nothing about the file and goes to the caller.
        const QString text = failure.description();
        if (text.contains(u"not a database"_s) || text.contains(u"malformed"_s))
            return u"文件已损坏："_s + text;
        throw;
    }
}
