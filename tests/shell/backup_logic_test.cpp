// SPDX-License-Identifier: GPL-3.0-or-later

// The bottom bar's export, import and voice import as their controller runs them: the checks and
// messages of each step, driven through a recording view and a session without files.
#include "backupcontroller.h"
#include "backupview.h"
#include "fakesession.h"
#include "qstringprinter.h"
#include "recordingreporter.h"
#include "runstate.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Answers the file pickers from a script and records the progress dialog.
class RecordingBackupView final : public BackupView {
public:
    // Returns whatever the test put in `saveFile`; the cases leave it as an empty QString to stand
    // for a cancelled save dialog, and the controller then copies nothing.
    QString chooseSaveFile() override { return saveFile; }
    QString chooseOpenFile() override { return openFile; }
    // Each title is kept so that a test can check the folder picker was asked exactly once, or,
    // for a shared voice library, never asked at all.
    QString chooseFolder(const QString& title) override {
        folderTitles.append(title);
        return folder;
    }
    void startCopyProgress(const QString& text, int total) override {
        progressText = text;
        progressTotal = total;
        progressShown = true;
    }
    // Appends every count it is shown and answers false from `cancelAfter` on. For example, with
    // `cancelAfter` 250, the counts 1 to 249 return true and 250 returns false, which is why the
    // cancelled copy ends with 250 files kept.
    bool showCopyProgress(int copied) override {
        progress.append(copied);
        return cancelAfter < 0 || copied < cancelAfter;
    }
    // Clearing the flag here lets each voice test check that the dialog went away, whether the
    // copy was whole, cancelled or failed.
    void endCopyProgress() override { progressShown = false; }

    QString saveFile;
    QString openFile;
    QString folder;
    QStringList folderTitles;
    QString progressText;
    // Stays -1 until `startCopyProgress` runs, so -1 after a click proves no copy was started.
    int progressTotal = -1;
    bool progressShown = false;
    QList<int> progress;
    int cancelAfter = -1; // the learner cancels once this many files are copied
};

class BackupLogicTest : public ::testing::Test {
protected:
    // Goes straight to the controller with one of its button constants; no widget is involved.
    void click(int button) { controller.buttonClicked(button); }
    FakeBackup& backup() { return session.fakeBackup; }
    // Joins title and text with '|' so that a single list comparison checks both parts of every
    // message in order.
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : reporter.messages)
            texts.append(m.title + u'|' + m.text);
        return texts;
    }

    RecordingReporter reporter;
    FakeSession session;
    RunState run;
    RecordingBackupView view;
    int ends = 0;
    int recordsClosed = 0;
    // Declared after the view, run state and session it takes, because members are built in
    // declaration order. The first callback counts closings of the records and the second counts
    // ends of the program.
    BackupController controller{view, run, session, {[this] { ++recordsClosed; }, [this] { ++ends; }}};
};

} // namespace

TEST_F(BackupLogicTest, ExportChecksTheNameCopiesAndNotesTheDay) {
    QTemporaryDir dir;
    // The file really exists with known bytes, because the last check of this test reads the
    // exported copy back.
    session.recordsFile = dir.filePath(u"User1学习记录7.dat"_s);
    {
        QFile file(session.recordsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("records");
    }
    // Each case gives the name the save dialog answers, whether the fake copy fails, the messages
    // expected and how often the backup day is noted.
    const struct {
        const char* why;
        QString target;
        bool copyFails;
        QStringList messages;
        int saveDates;
    } cases[] = {
        {"the dialog was cancelled", QString(), false, {}, 0},
        {"a name without .dat", dir.filePath(u"backup.bak"_s), false, {u"友情提示：|文件扩展名错误 !"_s}, 0},
        {"the copy fails",
         dir.filePath(u"backup.dat"_s),
         true,
         {u"友情提示: |导出失败，可能是文件被加密等原因!"_s},
         0},
        {"a good name",
         dir.filePath(u"backup.dat"_s),
         false,
         {u"友情提示: |用户数据已经备份完毕,请妥善保管!"_s},
         1},
        {"\".dat\" inside the name is enough",
         dir.filePath(u"backup.dat.old"_s),
         false,
         {u"友情提示: |用户数据已经备份完毕,请妥善保管!"_s},
         1},
    };
    // The fake's state is reset at the top of each case so that nothing one case did shows up in
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        reporter.messages.clear();
        session.saveDateCalls = 0;
        backup().copies.clear();
        backup().copyFails = c.copyFails;
        view.saveFile = c.target;
        click(BackupController::kExportButton);
        EXPECT_EQ(messageTexts(), c.messages);
        EXPECT_EQ(session.saveDateCalls, c.saveDates);
        // A copy is tried only for a non-empty name that contains ".dat" anywhere.
        // "backup.dat.old" passes this test, while "backup.bak" and a cancelled dialog do not.
        const bool copyTried = !c.target.isEmpty() && c.target.contains(u".dat"_s);
        EXPECT_EQ(backup().copies, copyTried ? QStringList{c.target} : QStringList());
        // An export never ends the program, whatever its outcome.
        EXPECT_EQ(ends, 0);
    }
    // Only the "a good name" case writes backup.dat successfully, so its contents must equal the
    // records file.
    QFile copy(dir.filePath(u"backup.dat"_s));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("records"));
}

TEST_F(BackupLogicTest, ImportAsksOnlyForAListedUserAndEndsTheProgramAfterTheCopy) {
    const struct {
        const char* why;
        QString file;
        QString userInside; // empty: not a records file
        bool listed;
        QList<bool> answers;
        bool importFails;
        QStringList imports;
        QStringList messages;
        int questions;
        int ends;
    } cases[] = {
        {"the dialog was cancelled", QString(), u"User1"_s, true, {}, false, {}, {}, 0, 0},
        {"a name without .dat",
         u"/b/backup.bak"_s,
         u"User1"_s,
         true,
         {},
         false,
         {},
         {u"友情提示：|文件扩展名错误 !"_s},
         0,
         0},
        {"not a records file", u"/b/backup.dat"_s, QString(), true, {}, false, {}, {}, 0, 0},
        {"a listed user, the learner says No",
         u"/b/backup.dat"_s,
         u"User1"_s,
         true,
         {false},
         false,
         {},
         {},
         1,
         0},
        {"a listed user, the learner says Yes",
         u"/b/backup.dat"_s,
         u"User1"_s,
         true,
         {true},
         false,
         {u"/b/backup.dat→User1"_s},
         {u"友情提示: |原有的记录已经导入,现在将退出程序,请重新启动本软件!"_s},
         1,
         1},
        {"a user not yet listed is imported without asking",
         u"/b/bob.dat"_s,
         u"Bob"_s,
         false,
         {},
         false,
         {u"/b/bob.dat→Bob"_s},
         {u"友情提示: |原有的记录已经导入,现在将退出程序,请重新启动本软件!"_s},
         0,
         1},
        {"the copy fails: the program goes on",
         u"/b/bob.dat"_s,
         u"Bob"_s,
         false,
         {},
         true,
         {u"/b/bob.dat→Bob"_s},
         {u"友情提示: |当前的数据文件正在使用，请关闭后恢复!"_s},
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        reporter.messages.clear();
        reporter.questions.clear();
        // The reporter hands out these answers, in order, to the yes/no questions the controller
        // asks.
        reporter.answers = c.answers;
        backup().imports.clear();
        backup().importedUser = c.userInside;
        // The question is asked only when the user found inside the file is already listed; an
        // unlisted user is imported without asking.
        backup().listedUsers = c.listed ? QStringList{c.userInside} : QStringList();
        backup().importFails = c.importFails;
        view.openFile = c.file;
        // Reset per case, because only a completed import ends the program.
        ends = 0;
        click(BackupController::kImportButton);
        // The fake records each import as "file→user".
        EXPECT_EQ(backup().imports, c.imports);
        EXPECT_EQ(messageTexts(), c.messages);
        // ASSERT rather than EXPECT, so that the indexing below is reached only when a question
        // was actually asked.
        ASSERT_EQ(reporter.questions.size(), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(reporter.questions[0].title, u"警告!"_s);
            EXPECT_EQ(reporter.questions[0].text,
                      u"导入后当前所有用户的记录都将被原有的记录代替，确实要导入吗？"_s);
        }
        EXPECT_EQ(ends, c.ends);
        // In "the copy fails" case an import is tried, yet neither counter moves; the records are
        // closed only together with the end of the program.
        EXPECT_EQ(recordsClosed, c.ends) << "the window lets go of the records only after a restore";
        recordsClosed = 0;
    }
}

TEST_F(BackupLogicTest, VoiceImportCountsItsProgressAndMarksTheLibraryCompleteAfterAWholeCopy) {
    view.folder = u"/voices-from-the-download"_s;
    // 1500 is the count the window test treats as a complete library.
    backup().voiceFiles = 1500;
    click(BackupController::kVoiceButton);
    EXPECT_EQ(view.folderTitles, QStringList{u"请选择要复制的语音文件夹"_s});
    EXPECT_EQ(view.progressText, u"正在复制语音文件，可能需要几分钟，请耐心等待……"_s);
    EXPECT_EQ(view.progressTotal, 1500);
    // One progress call per copied file, counting from 1 up to the total.
    ASSERT_EQ(view.progress.size(), 1500);
    EXPECT_EQ(view.progress.constFirst(), 1);
    EXPECT_EQ(view.progress.constLast(), 1500);
    EXPECT_FALSE(view.progressShown) << "the progress dialog goes when the copy ends";
    EXPECT_TRUE(backup().voiceFlagSet);
    EXPECT_EQ(messageTexts(), QStringList{u"友情提示: |语音文件复制完毕!"_s});
    // The run state learns that the library is complete in the same click, without a restart.
    EXPECT_TRUE(run.state.FullVoice);
}

TEST_F(BackupLogicTest, ACancelledVoiceCopyKeepsWhatWasCopiedAndLetsTheCountDecide) {
    view.folder = u"/some-voices"_s;
    backup().voiceFiles = 600;
    // 600 files, but the learner cancels at 250. The message then carries the 250, and the count,
    // not the folder, decides whether the library is complete.
    view.cancelAfter = 250;
    click(BackupController::kVoiceButton);
    EXPECT_EQ(backup().voicesCopied, 250);
    EXPECT_FALSE(backup().voiceFlagSet) << "part of a folder does not make the library complete";
    EXPECT_FALSE(view.progressShown);
    EXPECT_EQ(messageTexts(),
              QStringList{u"友情提示: |语音文件的复制已取消，已复制的250个文件保留在语音库中。"_s});
    EXPECT_FALSE(run.state.FullVoice);
}

TEST_F(BackupLogicTest, AFailedVoiceCopyIsReportedAs1920AndClosesItsProgress) {
    view.folder = u"/some-voices"_s;
    backup().voiceFiles = 3;
    backup().voiceCopyFails = true;
    click(BackupController::kVoiceButton);
    EXPECT_FALSE(view.progressShown);
    EXPECT_FALSE(backup().voiceFlagSet);
    // A failure gives exactly one message and no success message after it.
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"1920 disk full"_s))
        << reporter.messages[0].text.toStdString();
}

TEST_F(BackupLogicTest, AnInstallationsSharedVoiceLibraryIsNotImportedIntoAndTheMessageSaysWhy) {
    struct Case {
        const char* why;
        QString command;
        QString expected;
    };
    // Setting a shared path on the fake makes the controller refuse before it asks for any folder.
    const QString shared = u"/usr/share/yuhuibaohe/Voices"_s;
    const QString command = u"sudo /usr/lib/yuhuibaohe/voicesbuild --app-dir /usr/share/yuhuibaohe"_s;
    const QString managed =
        u"本机的语音库由安装程序统一管理，存放在 /usr/share/yuhuibaohe/Voices 中，不能在这里导入语音。"_s;
    const Case cases[] = {
        {"with the command that rebuilds it", command,
         managed + u"如需重新生成语音库，请在终端中运行 "_s + command + u" 。"_s},
        {"without a known command: only why", QString(), managed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        reporter.messages.clear();
        view.folderTitles.clear();
        // The command chooses the form of the message: with a command, the managed sentence is
        // followed by the command; with an empty one, only the managed sentence appears.
        run.voiceBuildCommand = c.command;
        view.folder = u"/voices-from-the-download"_s;
        backup().sharedVoices = shared;
        // A full source folder is offered, to show that even a complete copy would not be
        // attempted.
        backup().voiceFiles = 1500;
        click(BackupController::kVoiceButton);
        EXPECT_TRUE(view.folderTitles.isEmpty()) << "no folder is asked for";
        EXPECT_EQ(view.progressTotal, -1);
        EXPECT_EQ(backup().voicesCopied, 0);
        EXPECT_FALSE(backup().voiceFlagSet);
        EXPECT_EQ(messageTexts(), QStringList{u"友情提示: |"_s + c.expected});
    }
}

TEST_F(BackupLogicTest, ACancelledFolderPickerCopiesNothing) {
    // `view.folder` is left empty, which the picker returns as a cancel.
    backup().voiceFiles = 3;
    click(BackupController::kVoiceButton);
    EXPECT_EQ(view.progressTotal, -1);
    EXPECT_EQ(backup().voicesCopied, 0);
    EXPECT_TRUE(reporter.messages.isEmpty());
}
