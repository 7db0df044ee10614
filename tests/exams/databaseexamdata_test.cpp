// SPDX-License-Identifier: GPL-3.0-or-later

// The tests' data on the fixture word database and a new user's records: the draw from a book and
// from the learned meanings, a book name that is no book of the catalogue, a question's entry,
// the irregular tables and the stored result line.
#include "databaseexamdata.h"
#include "databasesession.h"
#include "failure.h"
#include "generators.h"
#include "recdb.h"
#include "recordingreporter.h"
#include "sql.h"
#include "statistics.h"
#include "worddb.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The catalogue name of the fixture's book, used both as its table name and for its ID. SetUp
// checks that it maps to book 1.
const QString kZhongkao = u"中考英语大纲词汇及常用词组"_s;
constexpr int kZhongkaoId = 1;

class DatabaseExamDataTest : public ::testing::Test {
protected:
    // Each test works on its own copy of the fixture database in a fresh temporary folder. Its
    // writes therefore never reach the built fixture or other tests.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.path() + u'/';
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(YH_BINARY_DIR "/fixture/Words7.dat"), folder + u"Words7.dat"_s))
            << "the fixture word database is built by the target fixture_worddb";
        // The copy is made owner-readable and owner-writable, so the session can write to it
        // whatever permissions the copied file carries.
        QFile::setPermissions(folder + u"Words7.dat"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        session = std::make_unique<DatabaseSession>(folder);
        session->open();
        data = session->examData();
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(session->wordDb()->hBookID(kZhongkao), kZhongkaoId);
    }

    // `count` learned meaning items of the book at familiarity `familiarity`, sense IDs from `firstId`.
    void addLearned(int count, float familiarity, int firstId) {
        for (int i = 0; i < count; ++i)
            Execute(session->recDb()->records(),
                    u"INSERT INTO MeanRec (WordIDs, PXBH, ZL, BookID, Suxi) VALUES (?, ?, 1, ?, ?)"_s,
                    QVariantList{QString(u","_s + QString::number(firstId + i) + u","_s), firstId + i,
                                 kZhongkaoId, double(familiarity)});
    }

    // Declared first, so it exists before the session is made and is destroyed only after it.
    RecordingReporter reporter;
    QTemporaryDir dir;
    std::unique_ptr<DatabaseSession> session;
    ExamData* data = nullptr;
};

TEST_F(DatabaseExamDataTest, ALevelTestDrawsFromTheWholeBook) {
    // The book's row count bounds the draw: a Level test returns all rows when there are fewer
    // than 70.
    const int rows =
        QueryValue(session->wordDb()->connection(), u"SELECT count(*) FROM \"中考英语大纲词汇及常用词组\""_s)
            .toInt();
    const QList<Ask> asks = data->chooseQuestions(ExamKind::Level, kExamMinQuestions, kZhongkao, kZhongkaoId);
    EXPECT_EQ(asks.size(), std::min(rows, kExamMinQuestions + kExamSpareQuestions));
    for (const Ask& ask : asks) {
        // Questions carry the trimmed ID list, with no leading comma, and their sense is one of
        // its IDs.
        EXPECT_FALSE(ask.WordIDs.startsWith(u','));
        EXPECT_TRUE(ask.WordIDs.split(u',').contains(QString::number(ask.WordID)))
            << ask.WordIDs.toStdString();
    }
}

TEST_F(DatabaseExamDataTest, ANameThatIsNoBookOfTheCatalogueIsNotRead) {
    // A catalogue table's name, a name carrying SQL after a quote, and an empty name must each
    // throw Failure before any statement runs. Afterwards the Books table still exists.
    for (const QString& name : {u"Books"_s, u"x\"; DROP TABLE Books; --"_s, QString()}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_THROW(data->chooseQuestions(ExamKind::Contest, 1200, name, 0), Failure);
    }
    EXPECT_TRUE(TableExists(session->wordDb()->connection(), u"Books"_s));
}

TEST_F(DatabaseExamDataTest, AMeaningTestTakesTheBestKnownItemsOfTheBook) {
    // 60 items at 2.5 are too few, so the draw goes down to 2.0, where 260 items qualify. The
    // book-3 row at familiarity 5 would pass any threshold, so only the book filter keeps it out.
    addLearned(60, 2.5f, 1000);
    addLearned(200, 2.0f, 2000);
    // Items of another book are not asked.
    Execute(session->recDb()->records(),
            u"INSERT INTO MeanRec (WordIDs, PXBH, ZL, BookID, Suxi) VALUES (',9999,', 9999, 1, 3, 5)"_s);
    const QList<Ask> asks =
        data->chooseQuestions(ExamKind::Meaning, kExamMinQuestions, kZhongkao, kZhongkaoId);
    ASSERT_EQ(asks.size(), kExamMinQuestions + kExamSpareQuestions);
    for (const Ask& ask : asks)
        EXPECT_NE(ask.WordID, 9999);
}

TEST_F(DatabaseExamDataTest, SixtyNineLearnedItemsGiveNoQuestion) {
    // 69 items at familiarity 4 give nothing. One more item at 0 makes the threshold fall to 0 and
    // yields 70 questions.
    addLearned(69, 4.0f, 1000);
    EXPECT_TRUE(
        data->chooseQuestions(ExamKind::Spelling, kExamMinQuestions, kZhongkao, kZhongkaoId).isEmpty());
    addLearned(1, 0.0f, 5000);
    EXPECT_EQ(data->chooseQuestions(ExamKind::Spelling, kExamMinQuestions, kZhongkao, kZhongkaoId).size(),
              70);
}

TEST_F(DatabaseExamDataTest, ABookQuestionLoadsItsSentenceAndThreeChoices) {
    const QList<Ask> asks = data->chooseQuestions(ExamKind::Level, kExamMinQuestions, kZhongkao, kZhongkaoId);
    int shown = 0;
    for (Ask ask : asks) {
        // Every drawn question must get its word. Only those with at least three similar words and
        // an English sentence are checked further.
        data->loadChoiceQuestion(ask);
        ASSERT_FALSE(ask.Word.isEmpty()) << ask.WordID;
        if (ask.jLeisiWord.size() < 3 || ask.EnSent.isEmpty())
            continue;
        ++shown;
        // The right word comes first among the loaded similar words.
        EXPECT_EQ(ask.jLeisiWord.value(0), ask.Word);
        EXPECT_FALSE(ask.jPlace.isEmpty());
        Ask spelling;
        spelling.WordID = ask.WordID;
        spelling.Kind = ask.Kind;
        // A spelling question loaded for the same sense and kind must get the same word.
        data->loadSpellingQuestion(spelling);
        EXPECT_EQ(spelling.Word, ask.Word);
    }
    // The fixture holds example sentences and similar words for a few of its entries only.
    EXPECT_GE(shown, kExamPageSize) << "a page of the book's questions can be shown";
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(DatabaseExamDataTest, IrregularFormsComeFromTheWordDatabase) {
    EXPECT_EQ(PastOf(data->formTables(), u"go"_s), u"went"_s);
    EXPECT_FALSE(data->wordMeaning(u"apple"_s, EntryKind::Word).isEmpty());
}

TEST_F(DatabaseExamDataTest, MissedWordsFallDueAtOnceAndUnlearnedOnesAreLeftAlone) {
    // A learner who has learned from the book holds his copy of it.
    ASSERT_TRUE(session->copyBookTable(kZhongkao));
    // A well-known item learned a month ago and due in a month: familiarity 4, interval 30 days,
    // five good answers.
    const QDateTime now = QDateTime::currentDateTime();
    // Turns a time into a number of the form yyyyMMddhhmm, so a later time gives a larger number.
    // The Riqi2 comparison below relies on that.
    const auto number = [](const QDateTime& t) { return t.toString(u"yyyyMMddhhmm"_s).toDouble(); };
    const double due = number(now.addDays(30));
    // Jg 43200 is 30 days in minutes (30 × 24 × 60). Cs 5 counts the earlier answers, and Riqi2 is
    // the due time a month ahead.
    Execute(
        session->recDb()->records(),
        u"INSERT INTO MeanRec (WordIDs, PXBH, ZL, BookID, Suxi, Cs, Jg, Pjg, Jfs, Ljf, Pjf, Riqi1, Riqi2, Sc)"
        u" VALUES (',101,', 101, 1, 1, 4, 5, 43200, 20000, 5.5, 1.1, 1.1, ?, ?, 0)"_s,
        {number(now.addDays(-30)), due});
    Ask learned;
    learned.WordIDs = u"101"_s;
    learned.WordID = 101;
    learned.Word = u"apple"_s;
    Ask unlearned = learned;
    unlearned.WordIDs = u"102"_s;
    unlearned.WordID = 102;
    // Only sense 101 has a record, so one item is marked; sense 102 is skipped without a new row.
    EXPECT_EQ(data->markForReview({learned, unlearned}, u"User1"_s, 0.0f), 1);
    // The fresh records hold just the row inserted above, so it has RecID 1.
    Records row =
        QueryRows(session->recDb()->records(), u"SELECT Suxi, Cs, Jg, Riqi2 FROM MeanRec WHERE RecID = 1"_s);
    ASSERT_FALSE(row.eof());
    EXPECT_LT(row.value(u"Suxi"_s).toFloat(), 4.0f) << "the familiarity drops";
    EXPECT_EQ(row.value(u"Cs"_s).toInt(), 6) << "one more answer";
    EXPECT_LT(row.value(u"Jg"_s).toInt(), 43200) << "the interval shrinks";
    EXPECT_LT(row.value(u"Riqi2"_s).toDouble(), due) << "it falls due sooner";
    EXPECT_EQ(QueryValue(session->recDb()->records(), u"SELECT count(*) FROM MeanRec"_s).toInt(), 1)
        << "an entry not learned yet gets no record here";
    for (const auto& m : reporter.messages)
        ADD_FAILURE() << m.text.toStdString();
}

TEST_F(DatabaseExamDataTest, TheResultLineIsStoredInTheTestHistory) {
    // The result line comes back through GetExamGrade, which reads the stored test history.
    data->saveExam(u"User1"_s, u"词义测验：80分(良好)"_s);
    QStringList grades;
    QStringList dates;
    GetExamGrade(*session->recDb(), grades, dates);
    EXPECT_EQ(grades, QStringList{u"词义测验：80分(良好)"_s});
}

} // namespace
