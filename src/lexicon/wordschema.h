// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The schema of the word database Words7.dat: every table with its columns, the statements that
// create it and the indexes its lookups need. The authoring tool creates the file from it; WordDb
// checks an opened file against it.
//
// Text columns that lookups compare with typed English (headwords, irregular forms, word lists,
// book and user names) compare without regard to case, as the program's lookups always have.

// One table: its name, its columns in order, and the statement that creates it.
struct WordTable {
    QString name;
    QStringList columns;
    QString createSql;
};

// The tables that every word database has, in creation order: everything except the book tables
// (one per row of Books). The five sentence tables of the standard books are among them.
const QList<WordTable>& FixedWordTables();

// Tables added to the word database after its first form: a word database may lack them (a
// learner's older Words7.dat keeps working), and one that has them must have all their columns.
//   SensePhone: the transcription of a word's sense where it differs from the headword's
//   (record n. ˈrekɔːd, v. rɪˈkɔːd): ID the sense ID, Phonetic enciphered as WordPhone.Phonetic.
const QList<WordTable>& LaterWordTables();
inline constexpr QStringView kSensePhoneTable = u"SensePhone";

// The book table named `bookName` (a row of Books): one row per learning item of the book.
WordTable BookWordTable(const QString& bookName);

// CREATE INDEX statements for the fixed tables; run after the tables are filled.
QStringList FixedWordIndexStatements();

// CREATE INDEX statements for the book table `bookName`.
QStringList BookWordIndexStatements(const QString& bookName);

// The sentence table that belongs to a book: a name containing 中考, 高考, 四级, 六级 or 考研
// (tested in this order) gives "中考句子", "高考句子", "四级句子", "六级句子" or "考研句子"; any
// other name gives an empty text.
QString SentenceBookTableName(QStringView bookName);

// The five sentence tables, in the order of the examination words above.
QStringList SentenceBookTableNames();
