#pragma once

#include <QSqlDatabase>
#include <QString>

// Why the database on `db` is not a records database of this program: a table of the schema
// (recordsschema.h) or one of its columns is missing, or SQLite's integrity check finds damage.
// Empty when it is one. A file that SQLite finds is no database or malformed (garbage, truncated)
// has that as its problem; a failure that says nothing about the file (locked, I/O) is thrown.
QString RecordsDatabaseProblem(const QSqlDatabase& db);
