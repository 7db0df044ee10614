// SPDX-License-Identifier: GPL-3.0-or-later

// Reading one row of the user's copy of a book (preview): the copy lives in the records database,
// the book's name is checked against the word database's catalogue.
#include "fixturelexicon.h"
#include "loginpassword.h"
#include "recdb.h"
#include "recordingreporter.h"
#include "sql.h"
#include "worddb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The book taken in SetUp; its name is also the table name in both databases, so queries wrap it
// with QuoteIdentifier.
const QString kGaokao = u"高考英语大纲词汇及常用词组"_s;

// gtest builds a new fixture object for each test, so folder, words and records are set up again
// per test.
class YuxiWordInfoTest : public ::testing::Test {
protected:
    // The word database is connected before RecDB is built because RecDB is handed
    // words.connection(); the user database must exist before AddSiftWord can add the book to it.
    void SetUp() override {
        words.ConnWordDB();
        records = std::make_unique<RecDB>(folder, words.connection());
        ASSERT_TRUE(records->CreateUserMDB(u"User1"_s, kDefaultLoginPassword.toString()));
        ASSERT_TRUE(records->AddSiftWord(kGaokao));
    }

    // A value no row holds, to see which outputs were written; the kind is a number outside the set.
    static constexpr auto kUntouchedKind = static_cast<EntryKind>(-7);
    // Gives every field a value no row holds (-7, "kept", true, a kind outside the set), so any
    // field GetYuxiWordInfo writes can be seen.
    static WordDb::YuxiWordInfo untouched() {
        WordDb::YuxiWordInfo info;
        info.ID = -7;
        info.ItemID = -7;
        info.Kind = kUntouchedKind;
        info.WordIDs = u"kept"_s;
        info.IndexID = -7;
        info.Del = true;
        info.Suxi = -7;
        return info;
    }

    // Checks all seven fields against the values set by untouched().
    static void expectUntouched(const WordDb::YuxiWordInfo& info) {
        EXPECT_EQ(info.ID, -7);
        EXPECT_EQ(info.ItemID, -7);
        EXPECT_EQ(info.Kind, kUntouchedKind);
        EXPECT_EQ(info.WordIDs, u"kept"_s);
        EXPECT_EQ(info.IndexID, -7);
        EXPECT_TRUE(info.Del);
        EXPECT_FLOAT_EQ(info.Suxi, -7);
    }

    // Members initialise in declaration order, so folder must stay above words, which is built
    // from it.
    QString folder = CopyOfFixtureProgramFolder();
    WordDb words{folder};
    std::unique_ptr<RecDB> records;
};

} // namespace

// The learner's marks are written into the user's copy only, while ID, ItemID, ZL, WordIDs and
// IndexID are read from the word database's table of the same name. The test expects both sources
// to meet in one YuxiWordInfo: Suxi comes back as 2.5 and Del as true where SC was set to 1.
TEST_F(YuxiWordInfoTest, ReadsTheRowOfATitleFromTheUsersCopy) {
    RecordingReporter reporter;
    const QString table = QuoteIdentifier(kGaokao);
    // The learner's own marks live only in his copy.
    Execute(records->records(), u"UPDATE "_s + table + u" SET SC = 1, Suxi = 2.5 WHERE TitleID = 2"_s);
    Records expected = QueryRows(words.connection(), u"SELECT ID, ItemID, ZL, WordIDs, IndexID FROM "_s +
                                                         table + u" WHERE TitleID = 2"_s);
    ASSERT_FALSE(expected.eof());

    WordDb::YuxiWordInfo info = untouched();
    words.GetYuxiWordInfo(records->records(), 2, kGaokao, info);
    EXPECT_EQ(info.ID, expected[0].toInt());
    EXPECT_EQ(info.ItemID, expected[1].toInt());
    EXPECT_EQ(StoredNumber(info.Kind), expected[2].toInt());
    EXPECT_EQ(info.WordIDs, expected[3].toString());
    EXPECT_EQ(info.IndexID, expected[4].toInt());
    EXPECT_TRUE(info.Del);
    EXPECT_FLOAT_EQ(info.Suxi, 2.5f);

    // Title 1 was not updated, so its Del is expected false; reusing info shows Del is overwritten
    // and not kept from before.
    words.GetYuxiWordInfo(records->records(), 1, kGaokao, info);
    EXPECT_FALSE(info.Del);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// A title with no row in the copy is no error: nothing is written and nothing is reported.
TEST_F(YuxiWordInfoTest, ATitleWithoutARowLeavesTheOutputs) {
    RecordingReporter reporter;
    WordDb::YuxiWordInfo info = untouched();
    words.GetYuxiWordInfo(records->records(), 99999, kGaokao, info);
    expectUntouched(info);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(YuxiWordInfoTest, ANameOutsideTheCatalogueOrWithoutACopyIsReported) {
    struct Case {
        QString book;
        const char* why;
    };
    const Case cases[] = {
        {u"MeanRec; DROP TABLE MeanRec"_s, "not a book: never used as a table name"},
        {u"高考英语大纲词汇及常用词组' OR '1'='1"_s, "an apostrophe is only data"},
        {u"中考英语大纲词汇及常用词组"_s, "a book the user has not taken yet has no copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new reporter per case, so the count of one message belongs to that case alone.
        RecordingReporter reporter;
        WordDb::YuxiWordInfo info = untouched();
        words.GetYuxiWordInfo(records->records(), 1, c.book, info);
        expectUntouched(info);
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_TRUE(reporter.messages[0].text.contains(u"7238  TitleID:1,BookName:"_s + c.book + u"\r\n"_s))
            << reporter.messages[0].text.toStdString();
    }
    EXPECT_TRUE(TableExists(records->records(), u"MeanRec"_s));
}
