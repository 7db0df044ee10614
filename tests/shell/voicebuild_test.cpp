// SPDX-License-Identifier: GPL-3.0-or-later

// The command that builds the voice library, named in the messages about an incomplete one: for a
// portable folder and for an installation, found on real folders.
#include "voicebuild.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Writes a two-line shell script at `path`, creating its parent folders first, then sets exactly
// `permissions` on it. The ASSERTs only return from this helper, so a failed step lets the calling
// test run on.
void writeProgram(const QString& path, QFileDevice::Permissions permissions) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
}

// Owner may read, write and run, and others may run; `kPlainFile` below carries no run bit at all,
// which is what makes the builder lookup pass it over.
constexpr QFileDevice::Permissions kProgram =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kPlainFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

// Each case gives the folder the program runs on, the shared folder, the builder and the whole
// command line expected. The trailing slash of the folder is dropped ("/data/yh/" becomes
// "--app-dir /data/yh"). When the place's second member is true, the shared folder replaces the
// user's and "sudo" goes in front.
TEST(VoiceBuildCommand, NamesTheFolderThisRunsOnAndTheAdministratorOnlyForAnInstallation) {
    struct Case {
        const char* why;
        ProgramFolder place;
        QString shared;
        QString builder;
        QString expected;
    };
    // The third case passes no shared folder and still gets a command, so a portable place never
    // reads it. Its folder is single-quoted whole, with the inner quote written as '\''.
    const Case cases[] = {
        {"portable: the builder speaks into the program folder itself",
         {u"/data/yh/"_s, false, {}},
         u"/data/yh/"_s,
         u"/src/build/tools/voices/voicesbuild"_s,
         u"/src/build/tools/voices/voicesbuild --app-dir /data/yh"_s},
        {"installed: the shared folder, which only the administrator may write, not the user's",
         {u"/home/li/.local/share/yuhuibaohe/"_s, true, {}},
         u"/usr/share/yuhuibaohe/"_s,
         u"/usr/lib/yuhuibaohe/voicesbuild"_s,
         u"sudo /usr/lib/yuhuibaohe/voicesbuild --app-dir /usr/share/yuhuibaohe"_s},
        {"a folder with a blank and a quote is one word for the shell",
         {u"/home/li lei/it's/"_s, false, {}},
         QString(),
         u"/opt/yh/voicesbuild"_s,
         u"/opt/yh/voicesbuild --app-dir '/home/li lei/it'\\''s'"_s},
        {"no builder: no command, nothing invented",
         {u"/data/yh/"_s, false, {}},
         QString(),
         QString(),
         QString()},
    };
    // SCOPED_TRACE puts `why` on every failure, so a failure names its case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(VoiceBuildCommand(c.place, c.shared, c.builder), c.expected);
    }
}

// The steps build on each other: nothing, then a file without a run bit, then the same file made
// runnable, then an installed builder beside it. The installed builder lies at
// ../lib/yuhuibaohe/voicesbuild from `bin` and, once present, wins over the build tree's.
TEST(VoiceBuilderProgram, PrefersTheInstalledBuilderThenTheBuildTreesAndNeedsAProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath(u"prefix/bin"_s);
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString installed = dir.filePath(u"prefix/lib/yuhuibaohe/voicesbuild"_s);
    const QString built = dir.filePath(u"build/tools/voices/voicesbuild"_s);

    EXPECT_EQ(VoiceBuilderProgram(bin, built), QString()) << "neither exists";
    writeProgram(built, kPlainFile);
    EXPECT_EQ(VoiceBuilderProgram(bin, built), QString()) << "a file that cannot run is no builder";
    ASSERT_TRUE(QFile::setPermissions(built, kProgram));
    EXPECT_EQ(VoiceBuilderProgram(bin, built), built) << "the build tree's, for a portable program";
    writeProgram(installed, kProgram);
    EXPECT_EQ(VoiceBuilderProgram(bin, built), installed) << "the installation's own comes first";
}

// Called with the staged program folder alone, here from the YH_APP_DIR build definition. The
// builder must already exist and be runnable when the tests run.
TEST(VoiceBuilderProgram, ThisBuildFindsItsOwnBuilderForTheStagedProgram) {
    const QString builder = VoiceBuilderProgram(QString::fromUtf8(YH_APP_DIR));
    ASSERT_FALSE(builder.isEmpty());
    EXPECT_TRUE(builder.endsWith(u"/voicesbuild"_s));
    EXPECT_TRUE(QFileInfo(builder).isExecutable());
}
