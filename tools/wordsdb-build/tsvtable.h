// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// One column a source file may have; a required column must be in the header.
struct TsvColumn {
    QString name;
    bool required = true;
};

// One tab-separated source file: a header line naming the columns, then one row per line.
// Blank lines and lines starting with "#" are skipped; every field is trimmed. Problems are thrown
// as SourceError naming the file and line.
class TsvTable {
public:
    struct Row {
        int line = 0;
        QStringList fields;
    };

    // Reads `fileName` in `dir`. A file that does not exist gives an empty table, or an error when
    // `mustExist` is set.
    static TsvTable read(const QString& dir, const QString& fileName, const QList<TsvColumn>& columns,
                         bool mustExist);

    // The file as named in messages.
    const QString& path() const { return m_path; }
    const QList<Row>& rows() const { return m_rows; }

    // The trimmed field of `column`; empty when the column is not in the header.
    QString value(const Row& row, QStringView column) const;
    // A whole number from `min` to `max`; an empty field gives `fallback`, or an error without one.
    int integer(const Row& row, QStringView column, int min, int max, std::optional<int> fallback) const;

    [[noreturn]] void fail(const Row& row, QStringView column, const QString& message) const;
    [[noreturn]] void fail(const Row& row, const QString& message) const;

private:
    QString m_path;
    QStringList m_header;
    QList<Row> m_rows;
};
