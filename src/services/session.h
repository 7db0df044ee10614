// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "statistics.h"

#include <QString>
#include <QStringList>

class DictionaryData;
class ExamData;
class PointedWords;
class PreviewData;
class RecordsBackup;
class User;
class UserOptions;

// What the main window needs of the run's data: the word database and the current user's records,
// opened at start-up and closed by the exit routine.
class Session {
public:
    virtual ~Session() = default;

    // Opens the word database, then the records of the user of the last run, or creates the user
    // "User1" with his records and stores him as the last user. A database that cannot be opened
    // shows its message and ends the program (throws ProgramEnd); other failures are thrown as
    // Failure to the caller.
    virtual void open() = 0;
    // True while the user's records are open.
    virtual bool isOpen() const = 0;
    virtual QString userName() const = 0;
    // The options of the current user; only while isOpen().
    virtual UserOptions& options() = 0;
    // The last chosen book: its name (empty for none) and its number (unchanged when not listed).
    virtual void lastBook(int& bookId, QString& bookName) = 0;
    // Whole days since the records were last backed up.
    virtual int hSaveDays() = 0;
    // Notes today as the day of the last backup.
    virtual void SaveSaveDate() = 0;
    // The current user's records file.
    virtual QString recordsFilePath() const = 0;

    // Loads the profile of the current user (log-in), and refreshes his learned counts.
    virtual void loadProfile(User& user) = 0;
    virtual void UpdateLearnCnt(User& user) = 0;
    // Minutes spent on a question: the user's use time and the learning mode's, in one commit.
    virtual void SaveUseTime(const QString& userName, float minutes) = 0;
    // The typing level (seconds per key).
    virtual void SaveFinger(const QString& userName, float level) = 0;

    // The books of the word database in their display order.
    virtual QStringList books() = 0;
    // The number of a book of the catalogue; 0 when there is none.
    virtual int bookId(const QString& bookName) = 0;
    // Word and item counts of a book; unchanged on a failure (reported).
    virtual void bookCounts(const QString& bookName, int& wordCnt, int& itemCnt) = 0;
    // Makes sure the user's records hold their copy of the book's word table. False (reported)
    // when the word database has no such table.
    virtual bool copyBookTable(const QString& bookName) = 0;

    // Points figures of the statistics; failures are thrown to the caller.
    // Vocabulary points earned in book `bookId`.
    virtual int bookPoints(int bookId) = 0;
    // Points earned on the day given as date text.
    virtual int dayPoints(const QString& dateText) = 0;
    // Stores today's points snapshot.
    virtual void saveDayPoints() = 0;
    // Reviews due now and the entries met so far in book `bookId`.
    virtual ReviewCounts reviewCounts(int bookId) = 0;
    // Today as date text.
    virtual QString todayText() = 0;

    // The help text of hint `hintNumber` in the word database (14: the familiarity tip); empty
    // when there is none. Failures are thrown to the caller.
    virtual QString hHelpContent(int /*hintNumber*/) { return QString(); }

    // The dictionary's data on the word database; none for a session without one.
    virtual DictionaryData* dictionaryData() { return nullptr; }
    // The tests' data on the word database and the records; none for a session without them.
    virtual ExamData* examData() { return nullptr; }
    // Preview's data on the word database and the records; none for a session without them.
    virtual PreviewData* previewData() { return nullptr; }
    // Point-and-translate's data (the word at a place of an example, the sentence notebook); none
    // for a session without databases.
    virtual PointedWords* pointedWords() { return nullptr; }

    // Backup, restore and voice import of the session's files; none for a session without files.
    virtual RecordsBackup* backup() { return nullptr; }
    // Whether the voice library is complete (false for a session without files).
    virtual bool hIsFullVoice() { return false; }

    // Rolls TodayRiqi/LastRiqi over to today, closes the records and the word database. Every
    // step runs even if an earlier one failed; nothing is reported.
    virtual void close() = 0;
};
