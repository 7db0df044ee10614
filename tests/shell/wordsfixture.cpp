// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordsfixture.h"

#include "wordschema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <stdexcept>

// Opens SQLite under a fresh unique connection name and runs each fixed table's create statement.
// It throws std::runtime_error with the driver's text if the open or any create fails.
void WriteEmptyWordDatabase(const QString& path) {
    const QString name = QUuid::createUuid().toString();
    {
        // The inner block ends `db` before removeDatabase, since Qt warns when a connection is
        // removed while a handle to it still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        for (const WordTable& table : FixedWordTables()) {
            QSqlQuery query(db);
            if (!query.exec(table.createSql))
                throw std::runtime_error(query.lastError().text().toStdString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
