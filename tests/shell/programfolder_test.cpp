// SPDX-License-Identifier: GPL-3.0-or-later

// The program folder in its two modes on real folders: portable (a writable folder holding the
// program files, or --data-dir) and installed (read-only shared program files, a folder of the
// user's own prepared from them). Read-only folders only refuse writes to an unprivileged user, so
// as root each test runs again as one.
#include "programfolder.h"
#include "unprivilegedrun.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QFileDevice::Permissions kReadOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kWritableFolder = kReadOnlyFolder | QFileDevice::WriteOwner;

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + u'/';
        // An installation: prefix/bin holds the program, prefix/share/yuhuibaohe its files.
        bin = root + u"prefix/bin"_s;
        share = root + u"prefix/share/yuhuibaohe/"_s;
        ASSERT_TRUE(QDir().mkpath(bin));
        ASSERT_TRUE(QDir().mkpath(share + u"Image"_s));
        ASSERT_TRUE(QDir().mkpath(share + u"Text"_s));
        write(share + u"Words7.dat"_s, "word database");
        write(share + u"Image/Maintop.jpg"_s, "picture");
        home = root + u"home/.local/share/yuhuibaohe"_s;
    }
    void TearDown() override { QFile::setPermissions(share, kWritableFolder); }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool runUnprivileged() {
        if (geteuid() != 0)
            return false;
        RunThisTestUnprivileged();
        return true;
    }

    QTemporaryDir dir;
    QString root, bin, share, home;
};

} // namespace

TEST_F(ProgramFolderTest, PortableFoldersAreUsedAsTheyAre) {
    if (runUnprivileged())
        return;
    const QString other = root + u"elsewhere"_s;
    EXPECT_EQ(ChooseProgramFolder(other, bin, home).folder, other + u'/') << "--data-dir always wins";
    EXPECT_FALSE(ChooseProgramFolder(other, bin, home).installed);

    // A staged folder holding the program and its files, writable: portable.
    const ProgramFolder staged = ChooseProgramFolder(QString(), share, home);
    EXPECT_EQ(staged.folder, share);
    EXPECT_FALSE(staged.installed);
    // The shared folder of an installation that its user may write (a prefix in his home): portable.
    EXPECT_EQ(ChooseProgramFolder(QString(), bin, home).folder, share);
    EXPECT_FALSE(QFileInfo::exists(home)) << "nothing is written for a portable folder";
    // No program files anywhere: the program's own folder, whose start-up reports the missing files.
    EXPECT_EQ(ChooseProgramFolder(QString(), root + u"prefix"_s, home).folder, root + u"prefix/"_s);
}

TEST_F(ProgramFolderTest, AnInstallationGivesEachUserAFolderOfHisOwn) {
    if (runUnprivileged())
        return;
    ASSERT_TRUE(QFile::setPermissions(share, kReadOnlyFolder));
    const ProgramFolder first = ChooseProgramFolder(QString(), bin, home);
    EXPECT_TRUE(first.installed);
    EXPECT_EQ(first.problem, QString());
    EXPECT_EQ(first.folder, home + u'/');
    EXPECT_EQ(read(home + u"/Words7.dat"_s), "word database");
    EXPECT_TRUE(QFileInfo(home + u"/Words7.dat"_s).isWritable()) << "the program writes its user tables";
    EXPECT_TRUE(QFileInfo(home + u"/Image"_s).isSymLink());
    EXPECT_EQ(read(home + u"/Image/Maintop.jpg"_s), "picture");
    EXPECT_FALSE(QFileInfo::exists(home + u"/Voices"_s)) << "no link to a folder the installation lacks";
    EXPECT_FALSE(QFileInfo::exists(home + u"/Words7.dat.part"_s));

    // The next start keeps the user's database as he left it and his own folders; a link that
    // points elsewhere (an earlier installation) is renewed.
    write(home + u"/Words7.dat"_s, "word database with the user's tables");
    ASSERT_TRUE(QFile::remove(home + u"/Text"_s));
    ASSERT_TRUE(QDir().mkpath(home + u"/Text"_s));
    ASSERT_TRUE(QFile::remove(home + u"/Image"_s));
    ASSERT_TRUE(QFile::link(root + u"old/Image"_s, home + u"/Image"_s));
    const ProgramFolder again = ChooseProgramFolder(QString(), bin, home);
    EXPECT_EQ(again.problem, QString());
    EXPECT_EQ(read(home + u"/Words7.dat"_s), "word database with the user's tables");
    EXPECT_FALSE(QFileInfo(home + u"/Text"_s).isSymLink());
    EXPECT_EQ(read(home + u"/Image/Maintop.jpg"_s), "picture");
}

TEST_F(ProgramFolderTest, AUserFolderThatCannotBeMadeIsSaidAndNothingIsWritten) {
    if (runUnprivileged())
        return;
    ASSERT_TRUE(QFile::setPermissions(share, kReadOnlyFolder));
    const QString locked = root + u"locked"_s;
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, kReadOnlyFolder));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(locked, kWritableFolder); });
    const ProgramFolder place = ChooseProgramFolder(QString(), bin, locked + u"/yuhuibaohe"_s);
    EXPECT_TRUE(place.installed);
    EXPECT_TRUE(place.problem.contains(locked + u"/yuhuibaohe"_s)) << place.problem.toStdString();
    EXPECT_EQ(QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}
