// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// The rows of one query, read in full so that callers can test the end, step forward, read fields
// by position or by column name, and ask for the row count, as with a keyset recordset.
// A Records object that was never opened (an empty statement, a failed query) reports isOpen()
// false; reading a field of it throws Failure, so that the caller's own trap reports the misuse.
class Records {
public:
    Records() = default;
    explicit Records(QList<QSqlRecord> rows);

    bool isOpen() const { return m_open; }
    bool eof() const { return m_pos >= m_rows.size(); }
    void next() { ++m_pos; }
    void moveFirst() { m_pos = 0; }
    qsizetype count() const { return m_rows.size(); }

    QVariant value(int field) const;
    QVariant value(const QString& column) const;
    QVariant operator[](int field) const { return value(field); }
    QVariant operator[](const QString& column) const { return value(column); }

private:
    const QSqlRecord& current() const;

    QList<QSqlRecord> m_rows;
    qsizetype m_pos = 0;
    bool m_open = false;
};
