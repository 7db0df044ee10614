// SPDX-License-Identifier: GPL-3.0-or-later

#include "buildworddatabase.h"
#include "meaningtext.h"
#include "pinyintable.h"
#include "sentenceforms.h"
#include "sourceerror.h"
#include "sql.h"

#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A small source folder that builds, as the tool's users write one.
const QMap<QString, QString> kGoodSource{
    {u"books.tsv"_s, u"BookID\tBookName\n1\t中考英语大纲词汇及常用词组\n2\t我的词汇\n"_s},
    {u"entries.tsv"_s,
     u"# headwords\nHeadword\tKind\tPhonetic\napple\t1\tˈæpl\nlook\t1\tlʊk\nlook after\t2\t\n"_s},
    {u"senses.tsv"_s, u"Headword\tSense\tWordClass\tMeaning\tPartPhone\tCnt\tNandu\n"
                      u"apple\t1\tn.\t苹果\tpg\t60\t1\n"
                      u"look\t1\tv.\t看，瞧\tk,q\t90\t1\n"
                      u"look\t2\tv.\t看起来\tkql\t40\t1\n"
                      u"look after\t1\tv.\t照顾，照料\tzg,zl\t30\t2\n"_s},
    {u"items.tsv"_s, u"Headword\tSenses\nlook\t1,2\n"_s},
    {u"bookitems.tsv"_s, u"BookID\tHeadword\tSenses\n1\tapple\t\n1\tlook\t2,1\n2\tlook after\t1\n"_s},
    {u"sentences.tsv"_s, u"SentID\tKind\tEnglish\tChinese\n"
                         u"1\t1\tI like apples.\t我喜欢苹果。\n"
                         u"2\t1\tShe looks after her son.\t她照顾她的儿子。\n"
                         u"3\t2\tan apple a day\t一天一个苹果\n"_s},
    {u"links.tsv"_s, u"SentID\tHeadword\tSense\tForm\tOccurrence\tExample\n"
                     u"1\tapple\t1\tapples\t\t1\n"
                     u"2\tlook after\t1\tlooks after\t\t1\n"
                     u"3\tapple\t1\t\t\t1\n"_s},
    {u"similar.tsv"_s, u"Headword\tSense\tSentID\tWords\napple\t1\t\torange,pear\n"_s},
    {u"variants.tsv"_s, u"Word1\tWord2\ncolour\tcolor\n"_s},
};

// Keeps the source files and the output in two separate temporary folders, so outputFolderFiles
// lists only what a build leaves behind. QTemporaryDir deletes both folders when the object is
// destroyed.
class SourceFolder {
public:
    // Writes every given file; tests then change single files with write or remove.
    explicit SourceFolder(const QMap<QString, QString>& files = kGoodSource) {
        for (auto it = files.begin(); it != files.end(); ++it)
            write(it.key(), it.value());
    }
    // Truncates before writing, so writing a file replaces it completely; content is stored as
    // UTF-8.
    void write(const QString& name, const QString& content) const {
        QFile file(QDir(m_dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.toUtf8());
    }
    // The result of QFile::remove is not checked.
    void remove(const QString& name) const { QFile::remove(QDir(m_dir.path()).filePath(name)); }
    QString path() const { return m_dir.path(); }
    QString output() const { return m_out.filePath(u"Words7.dat"_s); }
    QStringList outputFolderFiles() const { return QDir(m_out.path()).entryList(QDir::Files); }

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_out;
};

// The error a build of `source` throws; fails the test when it builds.
std::optional<SourceError> BuildError(const SourceFolder& source) {
    // Only SourceError is caught; any other exception leaves the function and fails the test.
    try {
        BuildWordDatabase(source.path(), source.output());
    } catch (const SourceError& e) {
        return e;
    }
    // ADD_FAILURE does not stop the test, so callers ASSERT on has_value before reading the error.
    ADD_FAILURE() << "the build succeeded";
    return std::nullopt;
}

} // namespace

TEST(WordsDbBuild, GoodSourceBuildsAnOrdinaryFile) {
    const SourceFolder source;
    const BuildResult result = BuildWordDatabase(source.path(), source.output());
    EXPECT_TRUE(QFile::exists(source.output()));
    // The output folder holds only Words7.dat, so no temporary file is left behind.
    EXPECT_EQ(source.outputFolderFiles(), QStringList{u"Words7.dat"_s}); // no temporary file left
    EXPECT_TRUE(QFile::permissions(source.output()).testFlag(QFileDevice::ReadOther));
    qint64 bookRows = -1;
    // counts pairs each table with its row count; bookRows stays −1 when the book's table is not
    // listed. bookitems.tsv has one row for book 2, so its table has one row.
    for (const auto& [table, rows] : result.counts) {
        if (table == u"我的词汇"_s)
            bookRows = rows;
    }
    EXPECT_EQ(bookRows, 1);
}

// An English usage example comes without a translation: its row builds, with an empty CnSent,
// and it can be an example of a sense.
TEST(WordsDbBuild, ASentenceWithoutTranslationBuilds) {
    QMap<QString, QString> files = kGoodSource;
    // A sentence row with an empty last field, plus a link that makes it an example of apple's
    // sense.
    files[u"sentences.tsv"_s] += u"4\t1\tThe apple was red and sweet.\t\n"_s;
    files[u"links.tsv"_s] += u"4\tapple\t1\t\t\t1\n"_s;
    const SourceFolder source(files);
    BuildWordDatabase(source.path(), source.output());
    const QString name = u"wordsdb-build-untranslated"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(source.output());
        ASSERT_TRUE(db.open());
        EXPECT_EQ(QueryValue(db, u"SELECT CnSent FROM Sentences WHERE ID = 4"_s).toString(), QString());
        EXPECT_FALSE(QueryValue(db, u"SELECT EnSent FROM Sentences WHERE ID = 4"_s).toString().isEmpty());
        // The untranslated sentence still becomes an example: WordSent has one row for it.
        EXPECT_EQ(QueryValue(db, u"SELECT count(*) FROM WordSent WHERE Sent = 4"_s).toInt(), 1);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Each case replaces one file of the good source and expects a SourceError naming the file, the
// 1-based line, the start of the message, the text "file:line: message", and an empty output
// folder. Comments and blank lines count as lines.
TEST(WordsDbBuild, BadRowsAreNamedByFileAndLine) {
    struct Case {
        const char* what;
        QString file;
        QString content;
        int line;
        QString message;        // the start of the message
        QString errorFile = {}; // the file named, when it is not the one written
    };
    const Case cases[] = {
        {"a headword listed twice", u"entries.tsv"_s, u"Headword\tKind\napple\t1\nlook\t1\napple\t1\n"_s, 4,
         u"column Headword: \"apple\" is listed twice"_s},
        {"a single word with a blank", u"entries.tsv"_s, u"Headword\tKind\napple\t1\nlook after\t1\n"_s, 3,
         u"column Kind: a single word"_s},
        {"a column the format does not know", u"entries.tsv"_s, u"Headword\tKind\tColour\n"_s, 1,
         u"unknown column \"Colour\""_s},
        {"a required column missing", u"senses.tsv"_s, u"Headword\tSense\tWordClass\n"_s, 1,
         u"the header lacks column Meaning"_s},
        {"comments and blank lines count", u"senses.tsv"_s,
         u"# senses\n\nHeadword\tSense\tMeaning\napple\t1\t苹果\n\n# next\npear\t1\t梨\n"_s, 7,
         u"column Headword: \"pear\" is not in entries.tsv"_s},
        {"a row with a missing field", u"senses.tsv"_s, u"Headword\tSense\tMeaning\napple\t1\n"_s, 2,
         u"the row has 2 fields, the header 3"_s},
        {"initials that do not fit the meaning", u"senses.tsv"_s,
         u"Headword\tSense\tMeaning\tPartPhone\napple\t1\t苹果\tpg,x\n"_s, 2,
         u"column PartPhone: 2 groups, but the meaning has 1 pieces"_s},
        {"a meaning with the plain-part mark", u"senses.tsv"_s,
         u"Headword\tSense\tMeaning\napple\t1\t苹果‖pg\n"_s, 2, u"column Meaning: the meaning contains"_s},
        {"a meaning the cipher cannot store", u"senses.tsv"_s,
         u"Headword\tSense\tMeaning\napple\t1\t苹果\nlook\t1\t看\nlook\t2\t看起来😀\nlook after\t1\t照顾\n"_s,
         4, u"column Meaning: the text cannot be enciphered"_s},
        {"a transcription of a phrase's sense", u"senses.tsv"_s,
         u"Headword\tSense\tMeaning\tPhonetic\napple\t1\t苹果\t\nlook\t1\t看\t\nlook\t2\t看起来\t\n"
         u"look after\t1\t照顾\tlʊk ˈɑːftə\n"_s,
         5, u"column Phonetic: only senses of single words have a phonetic"_s},
        {"a sense number that is no number", u"senses.tsv"_s,
         u"Headword\tSense\tMeaning\napple\tone\t苹果\n"_s, 2,
         u"column Sense: \"one\" is not a whole number"_s},
        {"an entry without a sense", u"senses.tsv"_s,
         u"Headword\tSense\tMeaning\napple\t1\t苹果\nlook\t1\t看\nlook\t2\t看起来\n"_s, 5,
         u"\"look after\" has no sense"_s, u"entries.tsv"_s},
        {"a book that is not listed", u"bookitems.tsv"_s, u"BookID\tHeadword\n3\tapple\n"_s, 2,
         u"column BookID: book 3 is not in books.tsv"_s},
        {"senses that are not one item", u"bookitems.tsv"_s, u"BookID\tHeadword\tSenses\n1\tlook\t1\n"_s, 2,
         u"column Senses: \"look\" has no item of exactly the senses 1"_s},
        {"a book name that is another table", u"books.tsv"_s, u"BookID\tBookName\n1\tWords\n"_s, 2,
         u"column BookName: \"Words\" is the name of another table"_s},
        {"a sentence number used twice", u"sentences.tsv"_s,
         u"SentID\tKind\tEnglish\tChinese\n1\t1\tHi.\t你好。\n1\t2\thi there\t你好\n"_s, 3,
         u"column SentID: sentence 1 is listed twice"_s},
        {"a form that is not in the sentence", u"links.tsv"_s, u"SentID\tHeadword\tSense\n1\tapple\t1\n"_s, 2,
         u"column Form: \"apple\" does not occur in sentence 1"_s},
        {"an occurrence beyond the matches", u"links.tsv"_s,
         u"SentID\tHeadword\tSense\tForm\tOccurrence\n1\tapple\t1\tapples\t2\n"_s, 2,
         u"column Occurrence: \"apples\" occurs only 1 times in sentence 1"_s},
        {"similar words for a sentence that is no example", u"similar.tsv"_s,
         u"Headword\tSense\tSentID\tWords\napple\t1\t2\tpear\n"_s, 2,
         u"column SentID: sentence 2 is not an example of this sense"_s},
        {"a variant too short to be looked up", u"variants.tsv"_s, u"Word1\tWord2\nok\tokay\n"_s, 2,
         u"column Word1: a variant has three or more characters"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SourceFolder source;
        source.write(c.file, c.content);
        const std::optional<SourceError> error = BuildError(source);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->file(), QDir(source.path()).filePath(c.errorFile.isEmpty() ? c.file : c.errorFile));
        EXPECT_EQ(error->line(), c.line);
        EXPECT_TRUE(error->message().startsWith(c.message)) << error->message().toStdString();
        EXPECT_EQ(error->text(), error->file() + u':' + QString::number(c.line) + u": "_s + error->message());
        // A failed build leaves no output file at all.
        EXPECT_TRUE(source.outputFolderFiles().isEmpty());
    }
}

TEST(WordsDbBuild, MissingRequiredFileIsNamed) {
    const SourceFolder source;
    source.remove(u"entries.tsv"_s);
    const std::optional<SourceError> error = BuildError(source);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->line(), 0);
    EXPECT_EQ(error->text(), QDir(source.path()).filePath(u"entries.tsv"_s) + u": the file is missing"_s);
}

TEST(WordsDbBuild, FailedBuildLeavesTheOldDatabaseWhole) {
    const SourceFolder source;
    QFile old(source.output());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the database of yesterday");
    old.close();
    // The link names sentence 9, which sentences.tsv does not have, so the build fails after the
    // old file already exists.
    source.write(u"links.tsv"_s, u"SentID\tHeadword\tSense\n9\tapple\t1\n"_s);
    EXPECT_TRUE(BuildError(source).has_value());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the database of yesterday"));
    // Besides the untouched old file, the output folder holds no leftovers.
    EXPECT_EQ(source.outputFolderFiles(), QStringList{u"Words7.dat"_s});

    source.write(u"links.tsv"_s, kGoodSource[u"links.tsv"_s]);
    BuildWordDatabase(source.path(), source.output());
    EXPECT_EQ(source.outputFolderFiles(), QStringList{u"Words7.dat"_s});
    const QString name = u"wordsdb-build-test"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(source.output());
        ASSERT_TRUE(db.open());
        // Three DCJZ rows: "apples" in sentence 1 gives one, and "looks after" in sentence 2 gives
        // one per word. Sentence 3 is a Duanyu example, so its link goes to DCDY instead.
        EXPECT_EQ(QueryValue(db, u"SELECT count(*) FROM DCJZ"_s).toInt(), 3);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Each blank-separated token gets a position. A lone punctuation mark gets 0 and is not counted,
// so "Apples , pears and plums ." gives 1, 0, 2, 3, 4, 0; a lone dash counts as a word.
TEST(SentenceForms, TokensArePositionedAsThePointerFindsThem) {
    struct Case {
        const char* what;
        QString english;
        QList<int> positions;
    };
    const Case cases[] = {
        {"punctuation attached to words counts with them", u"Hi, Tom. How are you?"_s, {1, 2, 3, 4, 5}},
        {"a lone punctuation mark is not counted", u"Apples , pears and plums ."_s, {1, 0, 2, 3, 4, 0}},
        {"a lone apostrophe is not counted either", u"the boys ' books"_s, {1, 2, 0, 3}},
        {"a lone dash is a word", u"Wait - listen"_s, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TokenizeSentence(c.english).positions, c.positions);
    }
}

// FindForm returns every match from left to right, each as the positions of the form's words.
// "..." stands for any number of words, including none, and a match never overlaps an earlier one:
// "a a a" holds "a a" only once.
TEST(SentenceForms, FormsAreFoundByWordsAroundTheirPunctuation) {
    struct Case {
        const char* what;
        QString english;
        QString form;
        QList<QList<int>> matches;
    };
    const Case cases[] = {
        {"case and a full stop are ignored", u"Children love apples."_s, u"children"_s, {{1}}},
        {"every occurrence, left to right",
         u"A friend in need is a friend indeed."_s,
         u"friend"_s,
         {{2}, {7}}},
        {"a plural is another word", u"I like apples."_s, u"apple"_s, {}},
        {"a phrase over consecutive words", u"She looks after her son."_s, u"looks after"_s, {{2, 3}}},
        {"a free part of any length",
         u"She takes very good care of it."_s,
         u"takes ... care of"_s,
         {{2, 5, 6}}},
        {"a free part of no words", u"She takes care of it."_s, u"takes ... care of"_s, {{2, 3, 4}}},
        {"a lone punctuation mark inside a phrase", u"As , a result"_s, u"as a result"_s, {{1, 2, 3}}},
        {"matches do not overlap", u"a a a"_s, u"a a"_s, {{1, 2}}},
        {"quotes around a word", u"\"Stop!\" he said."_s, u"stop"_s, {{1}}},
        {"an apostrophe inside a word stays", u"I don't know."_s, u"don't"_s, {{2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindForm(TokenizeSentence(c.english), c.form), c.matches);
    }
}

TEST(SentenceForms, StoredTextSplitsIntoTheProgramsTokens) {
    // Runs of blanks and tabs become one blank, the ends are trimmed, and the blanks before the
    // closing quote are dropped.
    EXPECT_EQ(NormalizeEnglish(u"  He  said:\t\"Go.  \"  "_s), u"He said: \"Go.\""_s);
    // A form that is empty, consists only of the gap, starts or ends with a gap, or contains a
    // lone punctuation mark is reported; "…" is accepted like "...".
    EXPECT_FALSE(FormProblem(u"..."_s).isEmpty());
    EXPECT_FALSE(FormProblem(u"... care"_s).isEmpty());
    EXPECT_FALSE(FormProblem(u"care …"_s).isEmpty());
    EXPECT_FALSE(FormProblem(u"take , care"_s).isEmpty());
    EXPECT_FALSE(FormProblem(QString()).isEmpty());
    EXPECT_TRUE(FormProblem(u"take … care of"_s).isEmpty());
}

// Pieces split at commas and semicolons in both widths, and numbering such as "1）" and a label
// such as "(口)" are dropped. Where a piece holds "、", the initials keep it as one piece while the
// Chinese index splits it into words. A trailing comma gives an empty piece but no empty word.
TEST(MeaningText, PiecesForInitialsAndWordsForTheChineseIndex) {
    struct Case {
        QString meaning;
        QStringList pieces;
        QStringList words;
    };
    const Case cases[] = {
        {u"美丽的，好看"_s, {u"美丽的"_s, u"好看"_s}, {u"美丽的"_s, u"好看"_s}},
        {u"1）报告；2）汇报，报道"_s, {u"报告"_s, u"汇报"_s, u"报道"_s}, {u"报告"_s, u"汇报"_s, u"报道"_s}},
        {u"(口)好的,行"_s, {u"好的"_s, u"行"_s}, {u"好的"_s, u"行"_s}},
        {u"（植物）苹果、苹果树"_s, {u"（植物）苹果、苹果树"_s}, {u"苹果"_s, u"苹果树"_s}},
        {u"在…前面"_s, {u"在…前面"_s}, {u"在…前面"_s}},
        {u"苹果，"_s, {u"苹果"_s, QString()}, {u"苹果"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning.toStdString());
        EXPECT_EQ(MeaningInitialPieces(c.meaning), c.pieces);
        EXPECT_EQ(MeaningWords(c.meaning), c.words);
    }
    // PartPhone groups are split at both ";" and ",".
    EXPECT_EQ(PartPhoneGroups(u"mld;hk,x"_s), (QStringList{u"mld"_s, u"hk"_s, u"x"_s}));
}

TEST(PinyinTable, InitialsPreferTheReadingOfTheWholeWord) {
    const QTemporaryDir dir;
    const auto write = [&](const QString& name, const QString& content) {
        QFile file(QDir(dir.path()).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
        return file.fileName();
    };
    const QString chars =
        write(u"hanzi.tsv"_s, u"U+94F6\t银\tyín\nU+884C\t行\txíng,háng\nU+7684\t的\tde,dí\n"_s);
    const QString words = write(u"words.txt"_s, u"# words\n银行: yín háng\n银行: yín xíng\n"_s);

    // Loaded from the character table alone, 行 takes its first listed reading, so 银行 gives "yx".
    PinyinTable characters;
    characters.load(chars);
    EXPECT_EQ(characters.initials(u"银行"_s), u"yx"_s);

    // After the word file is loaded, the whole word's first listed reading wins, so 银行 gives "yh";
    // characters without a reading, such as "OK", are skipped when building initials.
    PinyinTable both;
    both.load(chars);
    both.load(words);
    EXPECT_EQ(both.initials(u"银行的"_s), u"yhd"_s);
    EXPECT_EQ(both.initials(u"（口）银行"_s), u"yh"_s);
    EXPECT_EQ(both.initials(u"OK…行"_s), u"x"_s);

    // The whole pinyin as it is typed: no tones, no blanks, the word's reading first.
    EXPECT_EQ(characters.spelling(u"银行"_s), u"yinxing"_s);
    EXPECT_EQ(both.spelling(u"银行的"_s), u"yinhangde"_s);
    // spelling gives an empty result as soon as any character has no reading, unlike initials.
    EXPECT_EQ(both.spelling(u"OK银行"_s), QString()) << "a character without a reading spells nothing";
    PinyinTable umlaut;
    umlaut.load(write(u"lv.tsv"_s, u"U+7EFF\t绿\tlǜ\n"_s));
    EXPECT_EQ(umlaut.spelling(u"绿"_s), u"lv"_s) << "ü is typed as v";
}

// When a pinyin table is given, an empty PartPhone is filled from it, one group per meaning piece,
// so "照顾，照料" becomes "zg,zl".
TEST(PinyinTable, EmptyPartPhoneIsFilledWhenATableIsGiven) {
    SourceFolder source;
    source.write(u"senses.tsv"_s,
                 u"Headword\tSense\tWordClass\tMeaning\napple\t1\tn.\t苹果\nlook\t1\tv.\t看\n"
                 u"look\t2\tv.\t看起来\nlook after\t1\tv.\t照顾，照料\n"_s);
    const QTemporaryDir dir;
    QFile table(QDir(dir.path()).filePath(u"hanzi.tsv"_s));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(u"U+82F9\t苹\tpíng\nU+679C\t果\tguǒ\nU+7167\t照\tzhào\nU+987E\t顾\tgù\nU+6599\t料\tliào\n"_s
                    .toUtf8());
    table.close();
    BuildOptions options;
    options.pinyinFiles = {table.fileName()};
    BuildWordDatabase(source.path(), source.output(), options);
    const QString name = u"wordsdb-pinyin-test"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(source.output());
        ASSERT_TRUE(db.open());
        EXPECT_EQ(QueryValue(db, u"SELECT PartPhone FROM Words WHERE ID = 1"_s).toString(), u"pg"_s);
        EXPECT_EQ(QueryValue(db, u"SELECT PartPhone FROM Phrases"_s).toString(), u"zg,zl"_s);
        // PinyinWords is searched with a capitalised spelling; the stored row still matches.
        EXPECT_EQ(QueryValue(db, u"SELECT Word FROM PinyinWords WHERE Pinyin = 'PingGuo'"_s).toString(),
                  u"苹果"_s)
            << "typed pinyin compares without regard to case";
        // A meaning with any character the table lacks gets no PinyinWords row.
        EXPECT_EQ(QueryValue(db, u"SELECT count(*) FROM PinyinWords WHERE Word = '看起来'"_s).toInt(), 0)
            << "起 and 来 have no reading in the table";
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
