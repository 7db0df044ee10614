// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// A read-only connection to a built word database, closed when the object goes. Statements take
// their values as `?` parameters.
class ReadOnlyWordDb {
public:
    // Throws Failure when the file is missing or cannot be opened.
    explicit ReadOnlyWordDb(const QString& path);
    ~ReadOnlyWordDb();
    ReadOnlyWordDb(const ReadOnlyWordDb&) = delete;
    ReadOnlyWordDb& operator=(const ReadOnlyWordDb&) = delete;

    // Runs a statement, forward only. Throws Failure when it fails.
    QSqlQuery run(const QString& sql, const QVariantList& params = {}) const;
    // The first column of the first row as a number, 0 when there is no row.
    int count(const QString& sql, const QVariantList& params = {}) const;

private:
    QString m_name;
};
