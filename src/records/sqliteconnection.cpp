// SPDX-License-Identifier: GPL-3.0-or-later

#include "sqliteconnection.h"

#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

using namespace Qt::StringLiterals;

// The file is named as an SQLite URI, so that its mode can forbid creating it; the path is
// percent-encoded (Chinese names, "#" and "?" in folder names).
QString SqliteUri(const QString& path, SqliteMode mode) {
    const QString file = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    return file + (mode == SqliteMode::ReadOnly ? u"?mode=ro"_s : u"?mode=rw"_s);
}

SqliteConnection::SqliteConnection(QString connectionName, const QString& path, Mode mode)
    : m_name(std::move(connectionName))
    , m_db(QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name)) {
    m_db.setDatabaseName(SqliteUri(path, mode));
    m_db.setConnectOptions(mode == Mode::ReadOnly ? u"QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"_s
                                                  : u"QSQLITE_OPEN_URI"_s);
}

SqliteConnection::~SqliteConnection() {
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

bool SqliteConnection::open() {
    return m_db.open();
}

QString SqliteConnection::lastError() const {
    return m_db.lastError().text();
}
