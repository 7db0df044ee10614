// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordschema.h"

#include "sql.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A column declaration: name and SQLite type with its constraints.
struct ColumnDef {
    QString name;
    QString type;
};

// Types used below. Jet compared text without regard to case; the lookup columns keep that.
const QString kInt = u"INTEGER"_s;
// The primary key column of a table.
const QString kKey = u"INTEGER PRIMARY KEY"_s;
const QString kText = u"TEXT"_s;
// For lookup columns, so that "Apple" and "apple" compare equal in WHERE clauses.
const QString kNoCase = u"TEXT COLLATE NOCASE"_s;

// The examination words in the order a book name is tested for them, with their sentence tables.
constexpr std::array<std::pair<QStringView, QStringView>, 5> kExamSentenceTables{{
    {u"中考", u"中考句子"},
    {u"高考", u"高考句子"},
    {u"四级", u"四级句子"},
    {u"六级", u"六级句子"},
    {u"考研", u"考研句子"},
}};

// `columns` keeps the bare names that requireTable checks against; `createSql` quotes the table
// name and each column name and adds the type text as given.
WordTable makeTable(const QString& name, const QList<ColumnDef>& columns) {
    WordTable table;
    table.name = name;
    QStringList declarations;
    for (const ColumnDef& c : columns) {
        table.columns.append(c.name);
        declarations.append(QuoteIdentifier(c.name) + u' ' + c.type);
    }
    table.createSql =
        u"CREATE TABLE "_s + QuoteIdentifier(name) + u" ("_s + declarations.join(u", "_s) + u')';
    return table;
}

QString indexStatement(const QString& table, const QStringList& columns) {
    // The index name joins the unquoted table and column names with underscores, so DCJZ on DCBH
    // and ZL gives idx_DCJZ_DCBH_ZL. The whole name is then quoted.
    const QString indexName = u"idx_"_s + table + u'_' + columns.join(u'_');
    QStringList quoted;
    for (const QString& c : columns)
        quoted.append(QuoteIdentifier(c));
    return u"CREATE INDEX "_s + QuoteIdentifier(indexName) + u" ON "_s + QuoteIdentifier(table) + u" ("_s +
           quoted.join(u", "_s) + u')';
}

// checkStructure walks this list in order and reports the first missing table or column.
QList<WordTable> buildFixedTables() {
    QList<WordTable> t;
    t.append(makeTable(u"Books"_s, {{u"ID"_s, kKey}, {u"BookName"_s, kNoCase}, {u"OrderID"_s, kInt}}));
    // The five exam sentence tables share one layout.
    for (const auto& [word, table] : kExamSentenceTables) {
        t.append(makeTable(table.toString(), {{u"ID"_s, kKey},
                                              {u"ItemID"_s, kInt},
                                              {u"Kind"_s, kInt},
                                              {u"WordID"_s, kInt},
                                              {u"SentID"_s, kInt},
                                              {u"SentKind"_s, kInt}}));
    }
    // Words and Phrases share this layout, so the sense queries in worddb.cpp read Cnt, Nandu,
    // IndexID and Word from either one.
    const QList<ColumnDef> senseColumns{
        {u"ID"_s, kKey},      {u"IndexID"_s, kInt},    {u"Word"_s, kText}, {u"WordClass"_s, kText},
        {u"CnMean"_s, kText}, {u"PartPhone"_s, kText}, {u"Cnt"_s, kInt},   {u"Nandu"_s, kInt}};
    t.append(makeTable(u"Words"_s, senseColumns));
    t.append(makeTable(u"Phrases"_s, senseColumns));
    t.append(makeTable(u"WordPhone"_s, {{u"ID"_s, kKey}, {u"Word"_s, kNoCase}, {u"Phonetic"_s, kText}}));
    t.append(makeTable(u"PhraseIndex"_s, {{u"ID"_s, kKey}, {u"Word"_s, kNoCase}, {u"Cnt1"_s, kInt}}));
    // A table without a key column; checkStructure checks only its column names.
    t.append(makeTable(u"WordCizu"_s, {{u"IndexID"_s, kInt}, {u"PhraseID"_s, kInt}}));
    t.append(makeTable(u"Words1"_s,
                       {{u"ID"_s, kKey}, {u"IndexID"_s, kInt}, {u"Words"_s, kText}, {u"CnMean"_s, kText}}));
    t.append(makeTable(u"Ciku1"_s, {{u"DCBH"_s, kInt}, {u"ZL"_s, kInt}, {u"Word"_s, kText}}));
    const QList<ColumnDef> sentenceColumns{{u"ID"_s, kKey}, {u"EnSent"_s, kText}, {u"CnSent"_s, kText}};
    t.append(makeTable(u"Sentences"_s, sentenceColumns));
    t.append(makeTable(u"Duanyu"_s, sentenceColumns));
    // WordSent and WordPhrase share one layout.
    const QList<ColumnDef> exampleColumns{
        {u"Word"_s, kInt}, {u"Kind"_s, kInt}, {u"Sent"_s, kInt}, {u"Nandu"_s, kInt}};
    t.append(makeTable(u"WordSent"_s, exampleColumns));
    t.append(makeTable(u"WordPhrase"_s, exampleColumns));
    t.append(makeTable(
        u"DCJZ"_s,
        {{u"DCBH"_s, kInt}, {u"ZL"_s, kInt}, {u"JZBH"_s, kInt}, {u"DCSX"_s, kInt}, {u"Nandu"_s, kInt}}));
    t.append(makeTable(
        u"DCDY"_s,
        {{u"DCBH"_s, kInt}, {u"ZL"_s, kInt}, {u"DYBH"_s, kInt}, {u"DCSX"_s, kInt}, {u"Nandu"_s, kInt}}));
    t.append(makeTable(u"WordMean"_s, {{u"Meaning"_s, kText}, {u"Word"_s, kText}, {u"ZL"_s, kInt}}));
    // Every word of a WordMean row (Mean: its rowid), also spelled backwards: the index of the
    // lookups of a whole meaning word, its beginning and its ending.
    t.append(
        makeTable(u"MeaningWords"_s, {{u"Word"_s, kNoCase}, {u"Reversed"_s, kNoCase}, {u"Mean"_s, kInt}}));
    // The meaning words spelled in pinyin without tones ("pingguo", 苹果).
    t.append(makeTable(u"PinyinWords"_s, {{u"Pinyin"_s, kNoCase}, {u"Word"_s, kText}}));
    t.append(
        makeTable(u"Tenses"_s,
                  {{u"ID"_s, kKey}, {u"Word"_s, kNoCase}, {u"Guoqu1"_s, kNoCase}, {u"Guoqu2"_s, kNoCase}}));
    t.append(makeTable(u"Pluralities"_s, {{u"Word"_s, kNoCase}, {u"Plurality"_s, kNoCase}}));
    // The three class lists have a single Word column each; listHolds reads one of them.
    for (const QString& list : {u"nouns"_s, u"adjs"_s, u"verbs"_s})
        t.append(makeTable(list, {{u"Word"_s, kNoCase}}));
    t.append(makeTable(u"SameWords"_s, {{u"Word1"_s, kNoCase}, {u"Word2"_s, kNoCase}}));
    const QList<ColumnDef> similarColumns{{u"WordID"_s, kInt}, {u"SentID"_s, kInt}, {u"LeisiWords"_s, kText}};
    // LeisiWord and LeisiPhrase share one layout.
    t.append(makeTable(u"LeisiWord"_s, similarColumns));
    t.append(makeTable(u"LeisiPhrase"_s, similarColumns));
    t.append(makeTable(u"LeisiWord1"_s, {{u"Word"_s, kNoCase}}));
    t.append(makeTable(u"LeisiPhrase1"_s, {{u"Word"_s, kNoCase}}));
    t.append(makeTable(u"MainWords"_s, {{u"ID"_s, kKey},
                                        {u"SY"_s, kText},
                                        {u"PHone"_s, kText},
                                        {u"EtymonMean"_s, kText},
                                        {u"Gouci"_s, kText}}));
    t.append(makeTable(u"积极词汇"_s, {{u"ID"_s, kKey}, {u"Word"_s, kNoCase}}));
    t.append(makeTable(u"Hints"_s, {{u"HintName"_s, kNoCase}, {u"HintContent"_s, kText}}));
    // Users, LastUser and Phones are the tables the program writes; SetCopyVoices keeps the one
    // IsFull text of Phones.
    t.append(makeTable(u"Users"_s, {{u"Name"_s, kNoCase}}));
    t.append(makeTable(u"LastUser"_s, {{u"UserName"_s, kText}}));
    t.append(makeTable(u"Phones"_s, {{u"IsFull"_s, kText}}));
    return t;
}

} // namespace

const QList<WordTable>& FixedWordTables() {
    // A function-local static: built once on the first call, with thread-safe initialisation
    // guaranteed by the language.
    static const QList<WordTable> tables = buildFixedTables();
    return tables;
}

const QList<WordTable>& LaterWordTables() {
    // checkStructure requires these tables only when they are present; the presence of the sense
    // transcription table sets hasSensePhonetics.
    static const QList<WordTable> tables{
        makeTable(kSensePhoneTable.toString(), {{u"ID"_s, kKey}, {u"Phonetic"_s, kText}})};
    return tables;
}

WordTable BookWordTable(const QString& bookName) {
    // The layout of one book's table, named after the book itself. Inserted rows get Yuxi 0, Suxi
    // −1 and SC 0 unless the insert gives them; GetYuxiWordInfo reads this layout from the records
    // connection.
    return makeTable(bookName, {{u"ID"_s, kKey},
                                {u"TitleID"_s, kInt},
                                {u"ItemID"_s, kInt},
                                {u"ZL"_s, kInt},
                                {u"IndexID"_s, kInt},
                                {u"WordIDs"_s, kText},
                                {u"DY"_s, kText},
                                {u"Yuxi"_s, u"INTEGER DEFAULT 0"_s},
                                {u"Suxi"_s, u"REAL DEFAULT -1"_s},
                                {u"SC"_s, u"INTEGER DEFAULT 0"_s}});
}

// One index for each lookup column of the fixed tables, with names built as in indexStatement.
QStringList FixedWordIndexStatements() {
    QStringList s;
    for (const auto& [word, table] : kExamSentenceTables)
        s.append(indexStatement(table.toString(), {u"ItemID"_s, u"Kind"_s}));
    for (const QString& senses : {u"Words"_s, u"Phrases"_s})
        s.append(indexStatement(senses, {u"IndexID"_s}));
    s.append(indexStatement(u"WordPhone"_s, {u"Word"_s}));
    s.append(indexStatement(u"PhraseIndex"_s, {u"Word"_s}));
    s.append(indexStatement(u"WordCizu"_s, {u"IndexID"_s}));
    s.append(indexStatement(u"Words1"_s, {u"IndexID"_s}));
    s.append(indexStatement(u"Ciku1"_s, {u"DCBH"_s, u"ZL"_s}));
    // Two indexes per example table, one for lookups by word and kind and one for lookups by
    // sentence.
    for (const QString& examples : {u"WordSent"_s, u"WordPhrase"_s}) {
        s.append(indexStatement(examples, {u"Word"_s, u"Kind"_s}));
        s.append(indexStatement(examples, {u"Sent"_s}));
    }
    s.append(indexStatement(u"DCJZ"_s, {u"JZBH"_s, u"DCSX"_s}));
    s.append(indexStatement(u"DCJZ"_s, {u"DCBH"_s, u"ZL"_s}));
    s.append(indexStatement(u"DCDY"_s, {u"DYBH"_s, u"DCSX"_s}));
    s.append(indexStatement(u"DCDY"_s, {u"DCBH"_s, u"ZL"_s}));
    s.append(indexStatement(u"MeaningWords"_s, {u"Word"_s}));
    s.append(indexStatement(u"MeaningWords"_s, {u"Reversed"_s}));
    s.append(indexStatement(u"PinyinWords"_s, {u"Pinyin"_s}));
    s.append(indexStatement(u"Tenses"_s, {u"Word"_s}));
    s.append(indexStatement(u"Pluralities"_s, {u"Plurality"_s}));
    for (const QString& list : {u"nouns"_s, u"adjs"_s, u"verbs"_s})
        s.append(indexStatement(list, {u"Word"_s}));
    s.append(indexStatement(u"SameWords"_s, {u"Word1"_s}));
    s.append(indexStatement(u"SameWords"_s, {u"Word2"_s}));
    s.append(indexStatement(u"LeisiWord"_s, {u"WordID"_s, u"SentID"_s}));
    s.append(indexStatement(u"LeisiPhrase"_s, {u"WordID"_s, u"SentID"_s}));
    s.append(indexStatement(u"MainWords"_s, {u"SY"_s}));
    s.append(indexStatement(u"积极词汇"_s, {u"Word"_s}));
    return s;
}

QStringList BookWordIndexStatements(const QString& bookName) {
    // Three indexes per book table; the TitleID index serves GetYuxiWordInfo's WHERE TitleID
    // lookup.
    return {indexStatement(bookName, {u"TitleID"_s}), indexStatement(bookName, {u"ItemID"_s, u"ZL"_s}),
            indexStatement(bookName, {u"IndexID"_s, u"ZL"_s})};
}

QString SentenceBookTableName(QStringView bookName) {
    // The first contained word wins, so a name holding "四级" gives "四级句子". A name holding none of
    // the words gives an empty text.
    for (const auto& [word, table] : kExamSentenceTables) {
        if (bookName.contains(word))
            return table.toString();
    }
    return {};
}

QStringList SentenceBookTableNames() {
    QStringList names;
    // The five sentence table names in list order.
    for (const auto& [word, table] : kExamSentenceTables)
        names.append(table.toString());
    return names;
}
