// SPDX-License-Identifier: GPL-3.0-or-later

// The check an imported records file passes before it replaces a learner's file: any file, written
// to a temporary folder and test-opened as import does it (the whole schema, SQLite's integrity
// check, a plain user name).
#include "fuzzsetup.h"
#include "recdb.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Qt's SQL plugins are found through the application object.
    static QCoreApplication app(*argc, *argv);
    QuietForFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = Folder().filePath(QStringLiteral("backup.dat"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    RecDB records(Folder().path(), QSqlDatabase());
    QString user;
    records.RecoverConnRecDB(path, user);
    return 0;
}
