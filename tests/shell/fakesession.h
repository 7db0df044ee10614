// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "failure.h"
#include "memoryoptions.h"
#include "recordsbackup.h"
#include "session.h"
#include "user.h"

#include <QFile>
#include <QMap>
#include <QSet>

// Backup without databases: the records "file" is any file the test names, copied byte for byte;
// the rest answers what the test set and counts what was asked.
class FakeBackup final : public RecordsBackup {
public:
    // Every target is logged, even when the copy then fails, so a test can count attempts. With
    // copyFails set or no source given, it fails without touching the disk. Otherwise it removes
    // any existing target first, because QFile::copy will not overwrite a file.
    bool copyRecords(const QString& target) override {
        copies.append(target);
        if (copyFails || source.isEmpty())
            return false;
        QFile::remove(target);
        return QFile::copy(source, target);
    }
    // Every tested path is logged. A file counts as a records file only when importedUser is
    // non-empty, and that name is handed back through oldUser. When it fails, oldUser keeps
    // whatever the caller passed in.
    bool testImport(const QString& path, QString& oldUser) override {
        tested.append(path);
        if (importedUser.isEmpty())
            return false;
        oldUser = importedUser;
        return true;
    }
    bool hExistUser(const QString& userName) override { return listedUsers.contains(userName); }
    // Each import is logged as the path, an arrow, then the old user, so one string checks both
    // arguments. The result is simply the inverse of importFails.
    bool importRecords(const QString& path, const QString& oldUser) override {
        imports.append(path + QStringLiteral("→") + oldUser);
        return !importFails;
    }
    QString sharedVoiceLibrary() override { return sharedVoices; }
    int countVoiceSource(const QString& /*folder*/) override { return voiceFiles; }
    // Throws Failure before copying anything when voiceCopyFails is set. Otherwise it counts files
    // one by one up to voiceFiles and adds each to voicesCopied, which keeps growing across calls.
    // It stops early when progress returns false: with voiceFiles 5 and a progress that refuses at
    // 3, it returns 3.
    int copyVoices(const QString& /*folder*/, const std::function<bool(int)>& progress) override {
        if (voiceCopyFails)
            throw Failure(QStringLiteral("disk full"));
        int copied = 0;
        while (copied < voiceFiles) {
            ++copied;
            ++voicesCopied;
            if (!progress(copied))
                break;
        }
        return copied;
    }
    void SetCopyVoices() override { voiceFlagSet = true; }
    // Full once SetCopyVoices was called, or once 1500 files in total have been counted over all
    // copyVoices calls.
    bool hIsFullVoice() override { return voiceFlagSet || voicesCopied >= 1500; }

    QString source;
    bool copyFails = false;
    QStringList copies;
    QString importedUser; // the user inside every file tested; none: not a records file
    QStringList listedUsers;
    QStringList tested;
    QStringList imports;
    bool importFails = false;
    QString sharedVoices; // an installation's voice library the voice folder links to
    int voiceFiles = 0;
    int voicesCopied = 0;
    bool voiceCopyFails = false;
    bool voiceFlagSet = false;
};

// A session without files: options in memory, books and figures set by the test, counts of what
// the window asked for.
class FakeSession final : public Session {
public:
    void open() override { ++opens; }
    // Open only between the first open() and the first close(). Because closes never returns to
    // zero, opening again after a close still reads as closed.
    bool isOpen() const override { return opens > 0 && closes == 0; }
    QString userName() const override { return QStringLiteral("User1"); }
    UserOptions& options() override { return memory; }
    void lastBook(int& bookId, QString& bookName) override {
        bookId = lastBookId;
        bookName = lastBookName;
    }
    int hSaveDays() override { return saveDays; }
    void SaveSaveDate() override { ++saveDateCalls; }
    QString recordsFilePath() const override { return recordsFile; }
    // The whole test profile is copied, then the name is replaced by the fixed user name, so any
    // Name set in profile never reaches the caller.
    void loadProfile(User& user) override {
        user = profile;
        user.Name = userName();
    }
    // Only the three learn counts come from profile; the caller's other User fields stay as they
    // were.
    void UpdateLearnCnt(User& user) override {
        user.LearnMeanCnt = profile.LearnMeanCnt;
        user.LearnWordCnt = profile.LearnWordCnt;
        user.LearnDictCnt = profile.LearnDictCnt;
    }
    void SaveUseTime(const QString& /*userName*/, float minutes) override { useMinutes += minutes; }
    void SaveFinger(const QString& /*userName*/, float level) override { fingerLevel = level; }
    QStringList books() override {
        if (booksFail)
            throw Failure(QStringLiteral("the book list cannot be read"));
        return bookNames;
    }
    // Books are numbered from 1 in bookNames order, and a name not in the list gives 0; for
    // example, the second name gives 2.
    int bookId(const QString& bookName) override {
        const qsizetype at = bookNames.indexOf(bookName);
        return at < 0 ? 0 : static_cast<int>(at) + 1;
    }
    // For a book with no count given, both out-parameters are left untouched. Otherwise the item
    // count is reported along with half of it, rounded down, as the word count: 7 items give 3
    // words.
    void bookCounts(const QString& bookName, int& wordCnt, int& itemCnt) override {
        if (!itemCounts.contains(bookName))
            return;
        wordCnt = itemCounts.value(bookName) / 2;
        itemCnt = itemCounts.value(bookName);
    }
    // Every requested table is logged; the copy fails only for names in missingTables.
    bool copyBookTable(const QString& bookName) override {
        copies.append(bookName);
        return !missingTables.contains(bookName);
    }
    int bookPoints(int /*bookId*/) override { return points; }
    // A date the test gave no figure for yields 0 points.
    int dayPoints(const QString& dateText) override { return dayPointsByDate.value(dateText); }
    void saveDayPoints() override { ++snapshots; }
    ReviewCounts reviewCounts(int /*bookId*/) override { return review; }
    QString todayText() override { return today; }
    void close() override { ++closes; }
    ExamData* examData() override { return exams; }
    PointedWords* pointedWords() override { return pointed; }
    // Hands out the same FakeBackup every time and refreshes its source from recordsFile on each
    // call. A recordsFile changed after an earlier call is therefore seen on the next one.
    RecordsBackup* backup() override {
        fakeBackup.source = recordsFile;
        return &fakeBackup;
    }
    // Forwarded, so the session and its backup always agree on whether the voices are full.
    bool hIsFullVoice() override { return fakeBackup.hIsFullVoice(); }

    MemoryOptions memory;
    ExamData* exams = nullptr;       // the tests' data, when a test gives some
    PointedWords* pointed = nullptr; // point-and-translate's words, when a test gives some
    User profile;
    QStringList bookNames;
    bool booksFail = false;
    QMap<QString, int> itemCounts; // the word count is half the item count
    QSet<QString> missingTables;
    QStringList copies;
    int points = 0;
    QMap<QString, int> dayPointsByDate;
    ReviewCounts review;
    QString today = QStringLiteral("2026-03-01");
    int snapshots = 0;
    int opens = 0;
    int closes = 0;
    int saveDays = 0;
    int saveDateCalls = 0;
    int lastBookId = 0;
    QString lastBookName;
    QString recordsFile;
    FakeBackup fakeBackup;
    float useMinutes = 0;
    float fingerLevel = 0;
};
