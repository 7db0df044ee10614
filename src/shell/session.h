#pragma once

#include <QString>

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
    // Rolls TodayRiqi/LastRiqi over to today, closes the records and the word database. Every
    // step runs even if an earlier one failed; nothing is reported.
    virtual void close() = 0;
};
