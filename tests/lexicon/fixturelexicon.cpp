// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixturelexicon.h"

#include "buildworddatabase.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Builds the fixture word database once per test program and hands out numbered folder copies of
// it for tests that change the file. Both functions share the one QTemporaryDir returned by
// scratch(), a function-local static, so the build and every copy are removed together when the
// test program exits.
QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

} // namespace

QString FixtureWordDbPath() {
    static const QString path = [] {
        const QString file = QDir(scratch().path()).filePath(u"fixture/Words7.dat"_s);
        BuildOptions options;
        options.pinyinFiles = {QStringLiteral(YH_SOURCE_DIR "/data/fixture/hanzi_pinyin.tsv")};
        BuildWordDatabase(QStringLiteral(YH_SOURCE_DIR "/data/fixture"), file, options);
        return file;
    }();
    return path;
}

QString CopyOfFixtureProgramFolder() {
    static int copies = 0;
    // The static counter names the folders copy1, copy2 and so on, one per call.
    const QString folder = QDir(scratch().path()).filePath(u"copy%1"_s.arg(++copies));
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(u"Words7.dat"_s);
    if (!QFile::copy(FixtureWordDbPath(), target))
        ADD_FAILURE() << "cannot copy the fixture word database";
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return folder;
}
