// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session.h"
#include "useroptions.h"

#include <memory>

// Forward declarations are enough because each of these is held through unique_ptr and the
// destructor is defined in the source file, where the types are complete.
class DatabaseExamData;
class DatabasePointedWords;
class RecDB;
class WordDb;
class WordDbDictionaryData;
class RecordsPreviewData;
class DatabaseRecordsBackup;

// The session on the real files of a program folder: Words7.dat and the user's records file.
class DatabaseSession final : public Session {
public:
    explicit DatabaseSession(QString programFolder);
    ~DatabaseSession() override;

    // Opens the word database first, then the records store on that database's connection, and
    // chooses and sets the user.
    void open() override;
    bool isOpen() const override;
    QString userName() const override { return m_userName; }
    UserOptions& options() override;
    void lastBook(int& bookId, QString& bookName) override;
    int hSaveDays() override;
    void SaveSaveDate() override;
    QString recordsFilePath() const override;
    void loadProfile(User& user) override;
    void UpdateLearnCnt(User& user) override;
    void SaveUseTime(const QString& userName, float minutes) override;
    void SaveFinger(const QString& userName, float level) override;
    QStringList books() override;
    int bookId(const QString& bookName) override;
    void bookCounts(const QString& bookName, int& wordCnt, int& itemCnt) override;
    bool copyBookTable(const QString& bookName) override;
    int bookPoints(int bookId) override;
    int dayPoints(const QString& dateText) override;
    void saveDayPoints() override;
    ReviewCounts reviewCounts(int bookId) override;
    QString todayText() override;
    QString hHelpContent(int hintNumber) override;
    DictionaryData* dictionaryData() override;
    ExamData* examData() override;
    PreviewData* previewData() override;
    PointedWords* pointedWords() override;
    RecordsBackup* backup() override;
    bool hIsFullVoice() override;
    void close() override;

    // Raw views of objects the session owns; recDb() is null until open() has run.
    WordDb* wordDb() const { return m_words.get(); }
    RecDB* recDb() const { return m_records.get(); }

private:
    // Forwards option reads and writes to the records store it holds by reference; open() creates
    // it.
    class RecordsOptions;

    // Order matters: m_words is built from m_programFolder and m_dictionary from *m_words, so
    // those members must come first; destruction in reverse removes every helper before the
    // databases whose getters they call.
    QString m_programFolder;
    // Set by open(); the backup's getter reads it at each call, so it always sees the current
    // user.
    QString m_userName;
    std::unique_ptr<WordDb> m_words;
    // Null until open(); for that reason the helpers get getters rather than this pointer.
    std::unique_ptr<RecDB> m_records;
    std::unique_ptr<RecordsOptions> m_options;
    std::unique_ptr<WordDbDictionaryData> m_dictionary;
    std::unique_ptr<DatabaseExamData> m_exams;
    std::unique_ptr<RecordsPreviewData> m_preview;
    std::unique_ptr<DatabasePointedWords> m_pointed;
    std::unique_ptr<DatabaseRecordsBackup> m_backup;
};
