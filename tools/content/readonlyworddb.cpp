// SPDX-License-Identifier: GPL-3.0-or-later

#include "readonlyworddb.h"

#include "failure.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

using namespace Qt::StringLiterals;

ReadOnlyWordDb::ReadOnlyWordDb(const QString& path)
    : m_name(u"readonlyworddb-"_s + QUuid::createUuid().toString()) {
    if (!QFileInfo(path).isFile())
        throw Failure(path + u": no such file"_s);
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
    db.setDatabaseName(path);
    db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
    if (!db.open()) {
        const QString error = db.lastError().text();
        // The local handle is released before removeDatabase, so no handle still refers to the
        // connection when it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw Failure(path + u": "_s + error);
    }
}

ReadOnlyWordDb::~ReadOnlyWordDb() {
    { QSqlDatabase::database(m_name).close(); }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlQuery ReadOnlyWordDb::run(const QString& sql, const QVariantList& params) const {
    QSqlQuery q(QSqlDatabase::database(m_name));
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw Failure(sql + u": "_s + q.lastError().text());
    for (const QVariant& p : params)
        q.addBindValue(p);
    if (!q.exec())
        throw Failure(sql + u": "_s + q.lastError().text());
    return q;
}

int ReadOnlyWordDb::count(const QString& sql, const QVariantList& params) const {
    QSqlQuery q = run(sql, params);
    // A "SELECT COUNT(*) …" gives its count, and a NULL in the first column also gives 0 through
    // toInt.
    return q.next() ? q.value(0).toInt() : 0;
}
