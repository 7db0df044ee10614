// SPDX-License-Identifier: GPL-3.0-or-later

// The user profile: loading it from the records and the learned counts.
#include "recordsfixture.h"
#include "sql.h"
#include "user.h"
#include "userprofile.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The first user is created before every test, after the base fixture has set up the records
// database in `rec`.
class UserProfileTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        createFirstUser();
    }

    // Each row sets only Cs, Sc and BookID; every other column keeps its table default. `deleted`
    // is stored as Sc 1, and `rows` copies of the same row are inserted.
    void addRecords(const QString& table, int cs, bool deleted, int bookId, int rows = 1) {
        for (int i = 0; i < rows; ++i)
            Execute(rec->records(), u"INSERT INTO "_s + table + u" (Cs, Sc, BookID) VALUES (?, ?, ?)"_s,
                    {cs, deleted ? 1 : 0, bookId});
    }
};

} // namespace

TEST_F(UserProfileTest, ANewUserStartsWithTheDefaultsOfHisRecords) {
    User user;
    user.LearnCnt = 7;
    // LearnCnt is set to 7 first so that the check below shows SetNewUser resets it.
    SetNewUser(user, *rec, u"User1"_s);
    EXPECT_EQ(user.Name, u"User1"_s);
    EXPECT_EQ(user.LearnCnt, 0) << "questions since the rest reminder start again";
    EXPECT_FLOAT_EQ(user.SpellLevel, 0.8f);
    EXPECT_FLOAT_EQ(user.UseTime, 0.0f);
    EXPECT_TRUE(user.OpenSpeak);
    EXPECT_TRUE(user.NullLogin) << "User1 logs in without a password";
    EXPECT_FALSE(user.UpperShow);
    EXPECT_EQ(user.TTSKind, u"0"_s);
    EXPECT_EQ(user.LearnMeanCnt, 0);
    EXPECT_EQ(user.LearnWordCnt, 0);
    EXPECT_EQ(user.LearnDictCnt, 0);
    EXPECT_EQ(user.YuxiCnt, 0);
    EXPECT_FLOAT_EQ(user.Jiyilu, 0.0f);
    EXPECT_FLOAT_EQ(user.Jiyili, 0.0f);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(UserProfileTest, LoadsTheStoredLevelOptionsAndCounts) {
    // The stored level is read back as SpellLevel.
    rec->SaveFinger(u"User1"_s, 0.55f);
    rec->SaveUseTime(u"User1"_s, 12.5f);
    rec->SetOptValue(u"OpenSpeak"_s, u"False"_s);
    rec->SetOptValue(u"UpperShow"_s, u"True"_s);
    rec->SetOptValue(u"TTSKind"_s, u"2"_s);
    // Meaning items: answered (2), deleted without an answer (1), never answered (1); three of
    // them come from a book, one from the notebook.
    addRecords(u"MeanRec"_s, 3, false, 2, 2);
    addRecords(u"MeanRec"_s, 0, true, 2);
    addRecords(u"MeanRec"_s, 0, false, 0);
    addRecords(u"WordRec"_s, 1, false, 2);
    addRecords(u"DictRec"_s, 0, false, 2);

    User user;
    SetNewUser(user, *rec, u"User1"_s);
    EXPECT_FLOAT_EQ(user.SpellLevel, 0.55f);
    EXPECT_FLOAT_EQ(user.UseTime, 12.5f);
    EXPECT_FALSE(user.OpenSpeak);
    EXPECT_TRUE(user.UpperShow);
    EXPECT_EQ(user.TTSKind, u"2"_s);
    // The expected counts follow from the rows added above. The DictRec row with Cs 0 gives
    // LearnDictCnt 0.
    EXPECT_EQ(user.LearnMeanCnt, 3);
    EXPECT_EQ(user.LearnWordCnt, 1);
    EXPECT_EQ(user.LearnDictCnt, 0);
    EXPECT_EQ(user.YuxiCnt, 3);

    // UpdateLearnCnt recounts from the records. Four DictRec rows with Cs 2 raise LearnDictCnt
    // from 0 to 4, one more MeanRec row with Cs 1 raises LearnMeanCnt from 3 to 4, and WordRec
    // stays at 1.
    addRecords(u"DictRec"_s, 2, false, 2, 4);
    addRecords(u"MeanRec"_s, 1, false, 2);
    UpdateLearnCnt(user, *rec);
    EXPECT_EQ(user.LearnMeanCnt, 4);
    EXPECT_EQ(user.LearnWordCnt, 1);
    EXPECT_EQ(user.LearnDictCnt, 4);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(UserProfileTest, AUserWithoutARowKeepsLevelAndUseTime) {
    User user;
    user.SpellLevel = 0.6f;
    user.UseTime = 3.0f;
    // "Somebody" has no user row, so the level and use time set above are kept; the name is still
    // taken.
    SetNewUser(user, *rec, u"Somebody"_s);
    EXPECT_FLOAT_EQ(user.SpellLevel, 0.6f);
    EXPECT_FLOAT_EQ(user.UseTime, 3.0f);
    EXPECT_EQ(user.Name, u"Somebody"_s);
}
