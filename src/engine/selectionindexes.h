// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QString>

// Indexes of the user's records database that the group composition and the question building
// rely on to stay fast on large records files: due time and headword lookups on MeanRec, WordRec
// and DictRec, and the order of intake on the user's copy of a book. Created when missing; a
// book copy that does not exist (yet), or an empty `bookName`, leaves the book alone. A non-empty
// `bookName` must be a book of the catalogue. A failure is thrown.
void EnsureSelectionIndexes(const QSqlDatabase& records, const QString& bookName);
