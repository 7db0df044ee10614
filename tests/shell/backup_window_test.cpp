// SPDX-License-Identifier: GPL-3.0-or-later

// Backup, restore and voice import on the real window and real files: a learner whose records
// file went missing or was damaged is never locked out, an exported file brings his state back
// after the restart, and the voice library counts as complete from 1 500 files.
#include "backupdialogs.h"
#include "bottombar.h"
#include "databasesession.h"
#include "failure.h"
#include "fonts.h"
#include "hintline.h"
#include "pagebutton.h"
#include "qstringprinter.h"
#include "recdb.h"
#include "recordingreporter.h"
#include "recordsbackup.h"
#include "sql.h"
#include "testclock.h"
#include "topbar.h"
#include "useroptions.h"
#include "voicemessages.h"
#include "windowtestbed.h"
#include "worddb.h"
#include "wordsfixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Records messages like RecordingReporter, but keeps the event loop running for a while in each,
// as a modal message box does while the learner reads it.
class ModalReporter final : public Reporter {
public:
    // Installs itself as the reporter for as long as it lives, and unsets the reporter when
    // destroyed.
    ModalReporter() { SetReporter(this); }
    ~ModalReporter() override { SetReporter(nullptr); }
    void showMessage(const QString& /*title*/, const QString& text) override {
        texts.append(text);
        // `qWait` keeps processing events, so timers such as the hint line's flashing fire while
        // the message "shows". The last test relies on this.
        QTest::qWait(kReadingMs);
    }
    bool askYesNo(const QString& /*title*/, const QString& text) override {
        texts.append(text);
        // Every question is answered yes, so an import started under this reporter goes through.
        return true;
    }

    static constexpr int kReadingMs = 1200; // longer than a flash period of the hint line
    QStringList texts;
};

// `reached`, `user` and `fullVoice` are read right after `initialise`, before `whileRunning` acts.
// `ends` counts calls of the program-end callback over the whole run.
struct RunResult {
    ScreenState reached = ScreenState::Startup;
    QString user;
    bool fullVoice = false;
    int ends = 0;
};

class BackupWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        // Every test starts from a folder holding an empty word database and no records file. The
        // first start creates User1's records file.
        WriteEmptyWordDatabase(folder + u"Words7.dat"_s);
    }

    // One start of the program on the folder, as main() composes it; `whileRunning` acts on the
    // running window; a run that did not end by itself leaves through the exit routine.
    RunResult runOnce(const std::function<void(DatabaseSession&, WindowTestbed&, int&)>& whileRunning = {}) {
        RunResult result;
        // The session and window live only inside this call, so each call reopens everything from
        // disk, as a new start of the program would.
        DatabaseSession session(folder);
        WindowTestbed bed(folder, session);
        // The callback captures `result` by reference; the window that holds it is destroyed
        // before `result` is returned.
        bed.window->setProgramEnd([&] { ++result.ends; });
        bed.window->show();
        bed.window->initialise();
        result.reached = bed.run.state.FormState;
        result.user = bed.run.state.UserName;
        result.fullVoice = bed.run.state.FullVoice;
        // A start that ended during `initialise`, such as one with a missing records file, is not
        // acted on further.
        if (result.ends == 0 && whileRunning)
            whileRunning(session, bed, result.ends);
        // `ExitProgram` also calls the end callback, so a normal run returns with `ends` equal to
        // 1.
        if (result.ends == 0)
            bed.window->ExitProgram();
        return result;
    }

    QString recordsFile(const QString& user = u"User1"_s) const { return folder + user + u"学习记录7.dat"_s; }

    static QByteArray bytes(const QString& path) {
        QFile file(path);
        // An unreadable or missing file gives empty bytes, so comparisons fail instead of stopping
        // the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& content) {
        QFile file(path);
        // Truncate, so that shorter content replaces the whole of an existing file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    static void clickDibu(WindowTestbed& bed, int number) {
        // Clicks at (10, 10), a point inside the button.
        QTest::mouseClick(bed.bottomBar()->dibuButton(number), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, 10));
    }
    // Writes `count` small files into `path` (created), named from `first` on.
    static void writeVoiceFiles(const QString& path, int count, int first = 0) {
        ASSERT_TRUE(QDir().mkpath(path));
        // Names run from w<first> to w<first+count-1>. For example, first 1499 with count 1 adds
        // w1499.wav beside w0 … w1498, for 1500 distinct files.
        for (int i = first; i < first + count; ++i)
            write(QDir(path).filePath(u"w"_s + QString::number(i) + u".wav"_s), "RIFF");
    }

    RecordingReporter reporter;
    TestClock clock{QDateTime(QDate(2026, 3, 1), QTime(10, 0))};
    QTemporaryDir dir;
    QString folder;
};

} // namespace

TEST_F(BackupWindowTest, AMissingRecordsFileEndsOneStartAndTheRestartItAsksForWorks) {
    ASSERT_EQ(runOnce().reached, ScreenState::Learn);
    ASSERT_TRUE(QFile::remove(recordsFile()));

    // With the file gone, this start stops before reaching a screen and ends after a single
    // message.
    const RunResult locked = runOnce();
    EXPECT_EQ(locked.ends, 1);
    EXPECT_EQ(locked.reached, ScreenState::Startup);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].title, u"友情提示："_s);
    EXPECT_EQ(reporter.messages[0].text, u"数据记录文件丢失，请重新启动！"_s);

    reporter.messages.clear();
    // The start after that recreates User1's records and reaches the start page without any
    // message.
    const RunResult again = runOnce();
    EXPECT_EQ(again.reached, ScreenState::Learn) << "the second start reaches the start page";
    EXPECT_EQ(again.user, u"User1"_s);
    EXPECT_TRUE(QFile::exists(recordsFile()));
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();
    EXPECT_EQ(runOnce().reached, ScreenState::Learn) << "and so does every later one";
}

TEST_F(BackupWindowTest, TheRestartGoesOnWithAnotherListedUserAndKeepsTheMissingOneListed) {
    runOnce([&](DatabaseSession& session, WindowTestbed&, int&) {
        // Bob, a second learner of this folder, was the last user.
        // (User1's records stay open: the answer says whether Bob's are, which they are not.)
        session.recDb()->CreateUserMDB(u"Bob"_s, u"111111"_s);
        session.recDb()->SetLastUser(u"Bob"_s);
    });
    ASSERT_TRUE(QFile::exists(recordsFile(u"Bob"_s)));
    const QString moved = folder + u"elsewhere.dat"_s;
    // Bob is the last user but his file is gone, so the next start ends once.
    ASSERT_TRUE(QFile::rename(recordsFile(u"Bob"_s), moved));

    EXPECT_EQ(runOnce().ends, 1);
    const RunResult again = runOnce([&](DatabaseSession& session, WindowTestbed&, int&) {
        EXPECT_TRUE(session.recDb()->hExistUser(u"Bob"_s)) << "nothing else is deleted";
    });
    EXPECT_EQ(again.reached, ScreenState::Learn);
    // The start after that falls back to User1 instead of Bob.
    EXPECT_EQ(again.user, u"User1"_s) << "the first listed user whose file is there";

    // Bob's file is back: he is still listed, and a start without a last user takes him again.
    ASSERT_TRUE(QFile::rename(moved, recordsFile(u"Bob"_s)));
    // With no last user remembered and User1's file removed, Bob is the only listed user whose
    // file exists, so he is the one taken.
    runOnce(
        [&](DatabaseSession& session, WindowTestbed&, int&) { session.recDb()->forgetLastUser(u"User1"_s); });
    ASSERT_TRUE(QFile::remove(recordsFile()));
    const RunResult bob = runOnce();
    EXPECT_EQ(bob.reached, ScreenState::Learn);
    EXPECT_EQ(bob.user, u"Bob"_s);
}

TEST_F(BackupWindowTest, AnUnreadableRecordsFileIsSetAsideNeverOverwritten) {
    runOnce();
    // Starts like an SQLite file but cannot be read as one.
    const QByteArray damaged = QByteArray("SQLite format 3").append(QByteArray(5000, '\x17'));
    write(recordsFile(), damaged);

    const RunResult locked = runOnce();
    EXPECT_EQ(locked.ends, 1);
    // The aside name keeps the file's stem, adds a marker and the test clock's time, and keeps
    // ".dat".
    const QString aside = folder + u"User1学习记录7.无法读取-20260301-100000.dat"_s;
    EXPECT_EQ(bytes(aside), damaged) << "kept whole under its new name";
    ASSERT_EQ(reporter.messages.size(), 1);
    // The message names the aside file with the platform's separators.
    EXPECT_TRUE(reporter.messages[0].text.contains(QDir::toNativeSeparators(aside)))
        << reporter.messages[0].text.toStdString();

    const RunResult again = runOnce();
    EXPECT_EQ(again.reached, ScreenState::Learn);
    // A later start creates new records and leaves the aside file as it was.
    EXPECT_EQ(bytes(aside), damaged);
}

TEST_F(BackupWindowTest, ExportThenImportBringsTheLearnersStateBackAfterTheRestart) {
    const QString backup = folder + u"我的备份.dat"_s;
    runOnce([&](DatabaseSession& session, WindowTestbed& bed, int& ends) {
        // "234" is the value the import must bring back after the restart.
        session.options().SetOptValue(u"LearnWays"_s, u"234"_s);
        PageButton* exportButton = bed.bottomBar()->dibuButton(BottomBar::kFirstDibuButton);
        const QPoint rest = exportButton->pos();
        QPoint whileChoosing;
        // The chooser runs while the button is still held down, so it captures the pressed
        // position.
        bed.screens->backup.dialogs().setSaveFileChooser([&] {
            whileChoosing = exportButton->pos();
            return backup;
        });
        clickDibu(bed, BottomBar::kFirstDibuButton);
        EXPECT_EQ(whileChoosing, rest + QPoint(0, 1)) << "the pressed button sits a pixel lower";
        EXPECT_EQ(exportButton->pos(), rest);
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_EQ(reporter.messages[0].text, u"用户数据已经备份完毕,请妥善保管!"_s);
        // Exporting notes today as the backup day, so the day count reads 0.
        EXPECT_EQ(session.hSaveDays(), 0) << "today is the day of the last backup";

        // Learning goes on; then the learner brings the backup back.
        session.options().SetOptValue(u"LearnWays"_s, u"2"_s);
        reporter.answers = {true};
        bed.screens->backup.dialogs().setOpenFileChooser([&] { return backup; });
        clickDibu(bed, BottomBar::kFirstDibuButton + 1);
        ASSERT_EQ(reporter.questions.size(), 1) << "User1 is listed: the learner is asked";
        EXPECT_EQ(reporter.messages.constLast().text,
                  u"原有的记录已经导入,现在将退出程序,请重新启动本软件!"_s);
        EXPECT_EQ(ends, 1) << "the program ends";
        // The records are closed before the program ends.
        EXPECT_FALSE(session.isOpen());
    });
    const RunResult after = runOnce([&](DatabaseSession& session, WindowTestbed&, int&) {
        EXPECT_EQ(session.options().GetOptValue(u"LearnWays"_s), u"234"_s);
    });
    EXPECT_EQ(after.reached, ScreenState::Learn);
    // The import keeps the records it replaced under the path `replacedFilePath` gives.
    EXPECT_TRUE(QFile::exists(RecDB::replacedFilePath(recordsFile())));
}

TEST_F(BackupWindowTest, ARefusedImportChangesNothingAndTheLearnerGoesOn) {
    runOnce();
    const QByteArray before = bytes(recordsFile());
    const QString notRecords = folder + u"notes.dat"_s;
    // A ".dat" file that is not a records file; the import must refuse it and leave it untouched.
    write(notRecords, "just some notes");
    const RunResult run = runOnce([&](DatabaseSession& session, WindowTestbed& bed, int&) {
        bed.screens->backup.dialogs().setOpenFileChooser([&] { return notRecords; });
        clickDibu(bed, BottomBar::kFirstDibuButton + 1);
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_EQ(reporter.messages[0].text, u"数据未找到！"_s);
        // After a refusal the records stay open and the learner carries on.
        EXPECT_TRUE(session.isOpen());
    });
    EXPECT_EQ(run.ends, 1) << "only the exit at the end";
    EXPECT_FALSE(QFile::exists(RecDB::replacedFilePath(recordsFile())));
    EXPECT_EQ(bytes(notRecords), QByteArray("just some notes"));
}

TEST_F(BackupWindowTest, TheVoiceLibraryIsCompleteFrom1500FilesOn) {
    // The folder is found without regard to case.
    writeVoiceFiles(folder + u"voices"_s, 1499);
    // One file short of complete.
    EXPECT_FALSE(runOnce().fullVoice) << "1 499 files";
    writeVoiceFiles(folder + u"voices"_s, 1, 1499);
    EXPECT_TRUE(runOnce().fullVoice) << "1 500 files";
    // Once found complete, the word database says so.
    ASSERT_TRUE(QFile::remove(folder + u"voices/w0.wav"_s));
    // With one file removed again, the start still reports a complete library.
    EXPECT_TRUE(runOnce().fullVoice);
}

TEST_F(BackupWindowTest, TheVoiceImportCopiesTheFolderWithItsProgressAndCompletesTheLibrary) {
    const QString source = dir.path() + u"/download/"_s;
    writeVoiceFiles(source, 3);
    write(source + u"hello.wav"_s, "new voice");
    // A count of 0 only creates the folder, which here holds just the old hello.wav.
    writeVoiceFiles(folder + u"Voices"_s, 0);
    write(folder + u"Voices/hello.wav"_s, "old voice");
    const RunResult run = runOnce([&](DatabaseSession&, WindowTestbed& bed, int&) {
        EXPECT_FALSE(bed.run.state.FullVoice);
        bed.screens->backup.dialogs().setFolderChooser([&] { return source; });
        clickDibu(bed, BottomBar::kLastDibuButton);
        EXPECT_EQ(bed.screens->backup.dialogs().progressDialog(), nullptr) << "the progress dialog is gone";
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_EQ(reporter.messages[0].title, u"友情提示: "_s);
        EXPECT_EQ(reporter.messages[0].text, u"语音文件复制完毕!"_s);
        EXPECT_TRUE(bed.run.state.FullVoice);
    });
    EXPECT_EQ(bytes(folder + u"Voices/hello.wav"_s), QByteArray("new voice"))
        << "a file of the same name is replaced";
    // w0 to w2 plus hello.wav make 4 files; the replaced file is not doubled.
    EXPECT_EQ(QDir(folder + u"Voices"_s).entryList(QDir::Files).size(), 4);
    // The library was checked at the start of the run, before the copy.
    EXPECT_FALSE(run.fullVoice) << "the start of that run found the library incomplete";
    EXPECT_TRUE(runOnce().fullVoice) << "the next start finds it complete";
}

TEST_F(BackupWindowTest, AVoiceFolderLinkedToAnInstallationsLibraryIsLeftAsItIs) {
    // A user's folder of an installed program: its voice folder links to the shared library.
    const QString shared = dir.path() + u"/share/Voices"_s;
    writeVoiceFiles(shared, 2);
    // The user folder's Voices is a symbolic link to the shared folder.
    ASSERT_TRUE(QFile::link(shared, folder + u"Voices"_s));
    const QString source = dir.path() + u"/download/"_s;
    // Named from w10 on, so they could not replace the two shared files by name.
    writeVoiceFiles(source, 3, 10);
    int pickerCalls = 0;
    runOnce([&](DatabaseSession& session, WindowTestbed& bed, int&) {
        bed.screens->backup.dialogs().setFolderChooser([&] {
            ++pickerCalls;
            return source;
        });
        clickDibu(bed, BottomBar::kLastDibuButton);
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_EQ(reporter.messages[0].title, u"友情提示: "_s);
        EXPECT_EQ(reporter.messages[0].text,
                  InstalledVoicesMessage(QFileInfo(shared).canonicalFilePath(), bed.run.voiceBuildCommand));
        EXPECT_FALSE(bed.run.state.FullVoice);
        // The service refuses too, whoever calls it.
        RecordsBackup* backup = session.backup();
        ASSERT_NE(backup, nullptr);
        EXPECT_EQ(backup->sharedVoiceLibrary(), QFileInfo(shared).canonicalFilePath());
        // The service itself throws when asked to copy, whatever its caller.
        EXPECT_THROW(backup->copyVoices(source, [](int) { return true; }), Failure);
    });
    // The refusal comes before the picker, which is never opened.
    EXPECT_EQ(pickerCalls, 0);
    EXPECT_EQ(QDir(shared).entryList(QDir::Files).size(), 2) << "nothing was copied into the shared library";
    EXPECT_TRUE(QFileInfo(folder + u"Voices"_s).isSymLink());
}

TEST_F(BackupWindowTest, TheStartUpReminderMakesTheSameConsistentCopyAsTheExport) {
    runOnce();
    // Fourteen days after the first start, which the reminder counts as a period without a backup.
    clock.set(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    const QString backup = folder + u"reminded.dat"_s;
    // Yes to the reminder's question; the chooser set below then gives the file name.
    reporter.answers = {true};
    RunResult result;
    {
        DatabaseSession session(folder);
        WindowTestbed bed(folder, session);
        bed.window->setProgramEnd([&] { ++result.ends; });
        bed.window->setBackupFileChooser([&] { return backup; });
        bed.window->show();
        bed.window->initialise();
        // The reminder asks once during `initialise` and notes today as the backup day.
        ASSERT_EQ(reporter.questions.size(), 1) << "14 days without a backup";
        EXPECT_EQ(session.hSaveDays(), 0);
        bed.window->ExitProgram();
    }
    // The reporter outlives the scope, so the export message is checked after the window is gone.
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].text, u"用户数据已经备份完毕,请妥善保管!"_s);
    // The copy is a records file that an import accepts.
    DatabaseSession session(folder);
    session.open();
    QString user;
    // `testImport` accepts the copy and fills in the user it belongs to.
    EXPECT_TRUE(session.backup()->testImport(backup, user));
    EXPECT_EQ(user, u"User1"_s);
    session.close();
}

TEST_F(BackupWindowTest, TheProgressDialogCountsTheFilesAndCanBeCancelled) {
    QWidget window;
    window.show();
    BackupDialogs dialogs(&window);
    // Total 10, so the label reads "3 / 10" after three files.
    dialogs.startCopyProgress(u"正在复制语音文件，可能需要几分钟，请耐心等待……"_s, 10);
    QProgressDialog* progress = dialogs.progressDialog();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(dialogs.showCopyProgress(3));
    EXPECT_EQ(progress->value(), 3);
    EXPECT_EQ(progress->maximum(), 10);
    // The dialog's text is followed by a count line.
    EXPECT_EQ(progress->labelText(),
              u"正在复制语音文件，可能需要几分钟，请耐心等待……\n已复制 3 / 10 个文件"_s);
    progress->cancel();
    // After `cancel`, the next progress call answers false to stop the copy.
    EXPECT_FALSE(dialogs.showCopyProgress(4)) << "the learner cancelled";
    dialogs.endCopyProgress();
    // Ending drops the dialog, so the accessor returns null.
    EXPECT_EQ(dialogs.progressDialog(), nullptr);
}

TEST_F(BackupWindowTest, NothingReadsTheClosedRecordsWhileTheLastMessageOfAnImportShows) {
    const QString backup = folder + u"backup.dat"_s;
    runOnce([&](DatabaseSession&, WindowTestbed& bed, int& ends) {
        // A first start: the hint line flashes.
        ASSERT_TRUE(bed.topBar()->hintLine()->isFlashing());
        // This reporter stands in only for this scope. Its waits keep events running while each
        // message shows, including the last one, which shows after the records were closed.
        ModalReporter modal;
        bed.screens->backup.dialogs().setSaveFileChooser([&] { return backup; });
        clickDibu(bed, BottomBar::kFirstDibuButton);
        bed.screens->backup.dialogs().setOpenFileChooser([&] { return backup; });
        clickDibu(bed, BottomBar::kFirstDibuButton + 1);
        EXPECT_EQ(ends, 1);
        // The export message, the import question and the closing message, in that order.
        EXPECT_EQ(modal.texts, (QStringList{u"用户数据已经备份完毕,请妥善保管!"_s,
                                            u"导入后当前所有用户的记录都将被原有的记录代替，确实要导入吗？"_s,
                                            u"原有的记录已经导入,现在将退出程序,请重新启动本软件!"_s}));
    });
}
