// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of the voicesbuild program, run as a separate process.
#include "fixturelexicon.h"
#include "jiaomi.h"
#include "voicefile.h"
#include "wavcheck.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The outcome of one program run. exitCode stays -1 and both texts stay empty when the run does
// not end normally, so a crash or a timeout fails the exit-code assertions of the tests.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program and blocks until it ends, waiting at most 120000 ms (two minutes). Both
// output streams are read whole only after the process has finished, and are decoded as UTF-8.
ProgramRun runVoicesBuild(const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromUtf8(VOICESBUILD_PATH), arguments);
    ProgramRun run;
    // A timeout and a crash are treated alike: the default run, with exit code -1, is returned.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// ASSERT_TRUE in a void helper ends only this helper, not the calling test. The bytes reach disk
// when the QFile closes at the end of the scope, before any program run.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class VoicesBuildProgram : public ::testing::Test {
protected:
    // Each test gets its own fresh temporary folder, which is removed when the fixture is
    // destroyed. A folder that could not be made stops the test here.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // Only joins the name onto the temporary folder; nothing is created.
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(VoicesBuildProgram, WordListRunWritesTheLibraryAndASecondRunSkipsIt) {
    // A byte-order mark, CR LF line ends, blank lines and a repeated word.
    writeFile(path(u"words.txt"_s), "\xEF\xBB\xBFwater\r\n\r\n  look after  \nwater\no'clock\n");
    // The program folder is not made here, so the run itself must create it.
    const QString app = path(u"app"_s);

    // The expected total of 56 holds only if three things happen: the repeated water counts once,
    // the blank line yields nothing, and the spaces around look after are dropped.
    const ProgramRun first = runVoicesBuild({u"--app-dir"_s, app, u"--word-list"_s, path(u"words.txt"_s)});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // 26 letters twice, the prompt, water, look after and o'clock.
    EXPECT_TRUE(first.out.contains(u"voices: 56/56 (56 written, 0 already present)"_s))
        << first.out.toStdString();
    // The file name of an entry goes through EncodeVoiceName, for the two-word entry as well as
    // the plain one.
    for (const QString& entry : {u"water"_s, u"look after"_s}) {
        const WavCheck check = CheckWavFile(app + u"/Voices/"_s + EncodeVoiceName(entry) + u".wav"_s);
        EXPECT_TRUE(check.valid) << entry.toStdString() << ": " << check.problem.toStdString();
    }
    EXPECT_TRUE(CheckWavFile(app + u"/Letters/z.wav"_s).valid);
    EXPECT_TRUE(CheckWavFile(app + u"/dict.wav"_s).valid);

    // The same arguments again: each of the 56 files must be recognised as present, and none is
    // rewritten.
    const ProgramRun second = runVoicesBuild({u"--app-dir"_s, app, u"--word-list"_s, path(u"words.txt"_s)});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(second.out.contains(u"voices: 56/56 (0 written, 56 already present)"_s))
        << second.out.toStdString();
}

TEST_F(VoicesBuildProgram, EveryHeadwordOfTheWordDatabaseIsFoundByTheProgramsLookup) {
    // The word database is given by its folder, the one that holds the fixture database file.
    const QString words = QFileInfo(FixtureWordDbPath()).path();
    const QString app = path(u"app"_s);
    const ProgramRun run = runVoicesBuild({u"--app-dir"_s, app, u"--words-dir"_s, words});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    // The headwords as the fixture's source lists them, read here without the tool's reader.
    QFile source(QStringLiteral(YH_SOURCE_DIR "/data/fixture/entries.tsv"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(source.readAll());
    QStringList lines = text.split(u'\n');
    // split leaves an empty last element after the final newline; the empty-headword check below
    // skips it.
    lines.removeFirst(); // the header
    int headwords = 0;
    for (const QString& line : lines) {
        // Takes the first tab-separated column, trimmed; a line without a tab yields the whole
        // line.
        const QString headword = line.section(u'\t', 0, 0).trimmed();
        if (headword.isEmpty() || headword.startsWith(u'#'))
            continue;
        ++headwords;
        SCOPED_TRACE(headword.toStdString());
        const QString file = FindVoiceFile(app, headword);
        // ASSERT ends the test at the first headword that has no voice file, so one missing file
        // does not flood the output.
        ASSERT_FALSE(file.isEmpty());
        EXPECT_TRUE(CheckWavFile(file).valid);
    }
    // Guards against a source read that finds next to nothing and so passes vacuously.
    EXPECT_GT(headwords, 50);
    // The program's own count of entries must equal the headwords counted here.
    EXPECT_TRUE(run.out.contains(u"voices: %1 entries"_s.arg(headwords))) << run.out.toStdString();
}

TEST_F(VoicesBuildProgram, BadInputEndsWithAMessageAndWritesNothing) {
    writeFile(path(u"gbk.txt"_s), "\xC7\xEB\xCC\xFD\n"); // 请听 in GBK: not UTF-8
    const struct {
        const char* why;
        QStringList arguments;
        int exitCode;
        QString message;
    } cases[] = {
        {"no program folder", {u"--word-list"_s, path(u"gbk.txt"_s)}, 1, u"--app-dir"_s},
        {"two sources",
         {u"--app-dir"_s, path(u"app"_s), u"--word-list"_s, path(u"gbk.txt"_s), u"--words-dir"_s,
          m_dir.path()},
         1,
         u"at most one"_s},
        {"missing word list",
         {u"--app-dir"_s, path(u"app"_s), u"--word-list"_s, path(u"none.txt"_s)},
         1,
         u"none.txt"_s},
        {"word list not UTF-8",
         {u"--app-dir"_s, path(u"app"_s), u"--word-list"_s, path(u"gbk.txt"_s)},
         1,
         u"not UTF-8"_s},
        {"no word database in the program folder",
         {u"--app-dir"_s, path(u"app"_s)},
         1,
         u"cannot open the word database"_s},
    };
    // All cases share one temporary folder, so the two existence checks also show that no earlier
    // case left anything behind. Every case is an input error expected to end with exit code 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const ProgramRun run = runVoicesBuild(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path(u"app/Voices"_s)));
        EXPECT_FALSE(QFileInfo::exists(path(u"app/dict.wav"_s)));
    }
}

// A regular file named app stands where the program folder should be, so making folders inside it
// fails.
TEST_F(VoicesBuildProgram, ProgramFolderThatIsAFileStopsTheBuild) {
    writeFile(path(u"words.txt"_s), "water\n");
    writeFile(path(u"app"_s), "a file, not a folder");
    const ProgramRun run =
        runVoicesBuild({u"--app-dir"_s, path(u"app"_s), u"--word-list"_s, path(u"words.txt"_s)});
    // Exit code 2 here, unlike the 1 given by each argument and input error in the test above.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(u"cannot create the folder"_s)) << run.err.toStdString();
}
