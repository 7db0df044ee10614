// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QString>

// The SQLite URI that names `path` in `mode` (read-write or read-only, never creating the file).
// Also usable in ATTACH on a connection opened by SqliteConnection.
enum class SqliteMode { ReadWrite, ReadOnly };
QString SqliteUri(const QString& path, SqliteMode mode);

// One named SQLite connection to an existing database file. Opening never creates a file: a
// missing file fails to open instead of turning into a new empty database. The connection is
// closed and removed from Qt's registry when the object goes.
class SqliteConnection {
public:
    using Mode = SqliteMode;

    SqliteConnection(QString connectionName, const QString& path, Mode mode);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // False when the SQLite driver is missing from this installation.
    bool isValid() const { return m_db.isValid(); }
    // Opens the file; false with lastError() on failure.
    bool open();
    QString lastError() const;
    QSqlDatabase db() const { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};
