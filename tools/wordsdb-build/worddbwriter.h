// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <utility>

struct LexiconSource;

// How many rows each table received.
using TableCounts = QList<std::pair<QString, qint64>>;

// Writes a complete word database from `source` into the new, empty file `path`: every table of
// the schema, enciphered fields, computed tables and indexes, in one transaction. Each enciphered
// field is read back through its decoder; a text the cipher cannot carry is thrown as SourceError
// naming the source row. A database failure is thrown as Failure.
TableCounts WriteWordDatabase(const LexiconSource& source, const QString& path);
