// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QStringView>

// The schema of a user's records database: fourteen tables (seven plain tables, the three
// learning-record tables and four notebooks) plus the book tables copied in on demand.
// The statements keep every column name and the column order; how the types map to SQLite is
// explained in recordsschema.cpp.

inline constexpr QStringView kSentenceNotebook = u"例句生词笔记本";

// The sentence notebook and the three spare notebooks 笔记本1..3, in creation order.
QStringList NotebookNames();

// Users, Notes, UseTime, Options, ZFSP, ExamRec, Test, in creation order.
QStringList PlainTableStatements();

// MeanRec, WordRec, DictRec, in creation order.
QStringList LearnRecTableStatements();

// The statement that creates the notebook table `name`.
QString NotebookTableStatement(const QString& name);

// The names of all fourteen tables in the order a new records database creates them.
QStringList RecordsTableNames();

// Executors of the statements above on `db`; a failure throws Failure and leaves the statements
// already run in place (callers run them inside a transaction).
void CreatePlainTables(const QSqlDatabase& db);
void CreateLearnRecTables(const QSqlDatabase& db);
// Creates the four notebooks, each followed by its Notes row naming `userName` and the table.
void CreateNotebookTables(const QSqlDatabase& db, const QString& userName);
