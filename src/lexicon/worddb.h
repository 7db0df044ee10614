// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <optional>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The word database Words7.dat in the program folder and the reading operations on it. One
// object for the whole run owns the word connection; it stays open from start-up to the end.
// The program only writes its tables Users, LastUser and Phones.
// The number of voice files from which the voice library counts as complete.
inline constexpr int kFullVoiceFileCount = 1500;

// The voice folder of a program folder, "Voices" found without regard to case (the design writes it
// both "voices" and "Voices"); the path of "Voices" when there is none yet.
QString VoiceFolder(const QString& programFolder);
// The number of files in the voice folder (0 when there is none).
int CountVoiceFiles(const QString& programFolder);

class WordDb {
public:
    // The file name of the word database inside the program folder.
    static constexpr QStringView kFileName = u"Words7.dat";

    explicit WordDb(QString programFolder);
    ~WordDb();
    WordDb(const WordDb&) = delete;
    WordDb& operator=(const WordDb&) = delete;

    // Opens the word connection; does nothing when it is open already. A missing, unreadable or
    // damaged file (not a database, or a table or column missing) shows its message and ends the
    // program (ProgramEnd), as does a database driver that cannot be loaded.
    void ConnWordDB();
    // Closes the word connection if it is open.
    void CloseWordDB();

    bool isOpen() const { return m_open; }
    // Whether the open word database has the transcriptions of senses (an older one has not).
    bool hasSensePhonetics() const { return m_hasSensePhone; }
    // The word connection (invalid while it is closed).
    QSqlDatabase connection() const;
    // Full path of Words7.dat.
    QString filePath() const;
    const QString& programFolder() const { return m_programFolder; }

    // Books and word lists.

    // Appends every book name in display order to `books`.
    void GetBooks(QStringList& books) const;
    // The number of the book named `bookName`; 0 when there is none.
    qint16 hBookID(const QString& bookName) const;
    // The name of book `bookId`: the sentence notebook for 0, empty when there is no such book.
    QString hBookName(qint32 bookId) const;
    // The number of distinct headwords and of items of a book. The five standard books report
    // their fixed published figures instead of what their tables hold. Nothing happens for an empty
    // name. Failures are reported (7000) and leave what was set so far.
    void GetWordAndItemCnt(const QString& bookName, qint32& wordCount, qint32& itemCount) const;
    // The index ID of a headword (kind 1 word, 2 phrase, 0 chosen by a blank in the word); 0 when
    // it is not a headword or on a failure (reported, 7070).
    qint32 hIndexID(const QString& word, std::optional<EntryKind> kind = std::nullopt) const;
    // True when `word` belongs to the active vocabulary.
    bool hIsActiveWord(const QString& word) const;
    // Adds up the frequency counts of the senses `senseIds` (comma-separated) of kind `kind` into
    // `useCount`; a difficulty of 0 is replaced by the difficulty of the first sense that has one.
    // Missing senses are skipped. Failures are reported (7047) and leave what was set so far.
    void WordUseCnt(const QString& senseIds, EntryKind kind, qint16& useCount, qint16& difficulty) const;
    // The familiarity (0 to 4.9) a new headword starts with, estimated from the counts of its senses
    // and, for a single word, its length; 0 on a failure (reported, 7046).
    float hWordSuxidu(qint32 indexId, EntryKind kind) const;
    // The number of senses of a headword; 0 on a failure (reported, 7046).
    qint16 hWordUseCnt(qint32 indexId, EntryKind kind) const;

    // One row of the user's copy of a book, as preview reads it.
    struct YuxiWordInfo {
        qint32 ID = 0;
        qint32 ItemID = 0;
        EntryKind Kind = EntryKind::Word; // ZL
        QString WordIDs;
        qint32 IndexID = 0;
        bool Del = false; // SC
        float Suxi = 0;
    };
    // Reads the row of title `titleId` from the user's copy of `bookName` on the records connection
    // `records`; without such a row `info` keeps what the caller put in. Only a book of the catalogue
    // names a table. Failures are reported (7238) and leave `info` as it was.
    void GetYuxiWordInfo(const QSqlDatabase& records, qint32 titleId, const QString& bookName,
                         YuxiWordInfo& info) const;

    // The voice library (worddb_voices.cpp).

    // True when the voice library is complete: Phones.IsFull says "yes", or the voice folder holds
    // kFullVoiceFileCount files or more (then "yes" is stored). False on a failure (reported, 7015).
    bool hIsFullVoice() const;
    // Notes the voice library as complete after a copy of voice files (Phones.IsFull = 'yes').
    // A failure is thrown to the caller.
    void SetCopyVoices() const;

private:
    void checkStructure();
    void dropConnection();

    QString m_programFolder;
    QString m_connectionName;
    bool m_open = false;
    bool m_hasSensePhone = false;
};
