// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QString>

// Why the database on `db` is not a records database of this program: a table of the schema
// (recordsschema.h) or one of its columns is missing, or SQLite's integrity check finds damage.
// Empty when it is one. A file that SQLite finds is no database or malformed (garbage, truncated)
// has that as its problem; a failure that says nothing about the file (locked, I/O) is thrown.
//
// `Full` runs PRAGMA integrity_check (every page, row and index entry cross-checked): for a file
// from outside. `Quick` runs PRAGMA quick_check (the same without the index cross-check, about
// four times faster on a long-time user's file; see bench/records): for the learner's own file
// at every start.
enum class RecordsCheck { Full, Quick };
QString RecordsDatabaseProblem(const QSqlDatabase& db, RecordsCheck depth = RecordsCheck::Full);
