// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QString>

// Copies the whole database of the open connection `source` into the file `targetPath` with
// SQLite's online backup API: the copy is consistent even while the connection is in use, because
// SQLite restarts it when the source changes half-way. `targetPath` is created or overwritten
// (callers copy to a temporary name and rename it into place). Each batch of pages counts against
// the fault countdown (sql.h). A failure throws Failure; the target may then be incomplete.
void CopyDatabaseFile(const QSqlDatabase& source, const QString& targetPath);
