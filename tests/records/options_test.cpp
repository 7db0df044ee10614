// SPDX-License-Identifier: GPL-3.0-or-later

// Users and options: defaults stored and not stored, the day roll-over, use times, the user row
// and the user list of the word database.
#include "failure.h"
#include "recordsfixture.h"
#include "sql.h"
#include "storagefault.h"

#include <chrono>
#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Every test starts with User1's records file; userValue reads from Users without a WHERE, which
// relies on that single user row, and nextDay moves the fixture clock forward in 24-hour steps.
class OptionsTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        createFirstUser();
    }
    int optionRows(const QString& name) const {
        return count(rec->records(), u"Options"_s, u"OptName = ?"_s, {name});
    }
    QVariant userValue(const QString& column) const {
        return QueryValue(rec->records(), u"SELECT "_s + column + u" FROM Users"_s);
    }
    void nextDay(int days = 1) { clock.advance(std::chrono::hours(24 * days)); }
};

} // namespace

// For a missing name GetOptValue returns the listed default and stores it only for the five names
// marked stored; names built from a value, or that differ only in case, read "0" and write
// nothing.
TEST_F(OptionsTest, ListedDefaultsAreStoredWhenReadAndOthersReadZeroWithoutARow) {
    const struct {
        QString name;
        QString value;
        bool stored;
    } cases[] = {
        {u"OpenSpeak"_s, u"1"_s, true},     // one of the seven initial rows: read, nothing added
        {u"LearnWays"_s, u"23"_s, true},    // likewise
        {u"ShowNoVoice"_s, u"0"_s, true},   // stored default
        {u"UpperShow"_s, u"0"_s, true},     //
        {u"EnterAdjs"_s, u"0"_s, true},     //
        {u"SuxiduHints"_s, u"0"_s, true},   //
        {u"CihuiHint"_s, u"0"_s, true},     //
        {u"TTSKind"_s, u"0"_s, false},      // listed, default not stored
        {u"LastBook"_s, u"0"_s, false},     //
        {u"TodayRiqi"_s, u"0"_s, false},    //
        {u"InputMeans"_s, u"0"_s, false},   //
        {u"HintSuxidu"_s, u"0"_s, false},   //
        {u"YuxiLastID_2"_s, u"0"_s, false}, // names built from a value
        {u"20241211Gesu"_s, u"0"_s, false}, //
        {u"openspeak"_s, u"0"_s, false},    // names match exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Each name is read twice, and at most one row may appear across both readings, so the
        // second reading never adds a row.
        const int totalBefore = count(rec->records(), u"Options"_s);
        EXPECT_EQ(rec->GetOptValue(c.name), c.value);
        EXPECT_EQ(optionRows(c.name), c.stored ? 1 : 0);
        EXPECT_EQ(rec->GetOptValue(c.name), c.value); // a second reading adds nothing
        EXPECT_LE(count(rec->records(), u"Options"_s), totalBefore + 1);
    }
    // The seven initial rows plus ShowNoVoice, UpperShow, EnterAdjs, SuxiduHints and CihuiHint,
    // stored on their first reading, give 12.
    EXPECT_EQ(count(rec->records(), u"Options"_s), 7 + 5);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// A row holding an empty value counts as missing: UpperShow, a stored default, gets "0" written
// into its existing row, while TTSKind reads "0" but its row keeps the empty value.
TEST_F(OptionsTest, AnEmptyRowTakesTheDefaultInPlace) {
    rec->SetOptValue(u"UpperShow"_s, QString());
    rec->SetOptValue(u"TTSKind"_s, QString());
    EXPECT_EQ(rec->GetOptValue(u"UpperShow"_s), u"0"_s);
    EXPECT_EQ(optionRows(u"UpperShow"_s), 1);
    EXPECT_EQ(
        QueryValue(rec->records(), u"SELECT OptValue FROM Options WHERE OptName = 'UpperShow'"_s).toString(),
        u"0"_s);
    EXPECT_EQ(rec->GetOptValue(u"TTSKind"_s), u"0"_s);
    EXPECT_EQ(
        QueryValue(rec->records(), u"SELECT OptValue FROM Options WHERE OptName = 'TTSKind'"_s).toString(),
        QString());
}

// The first LastRiqi reading stores both LastRiqi and TodayRiqi as today, giving 7 + 2 = 9 rows;
// options().mid(7) skips the seven initial rows. A day later the stored value comes back unchanged
// and no row is added, so GetOptValue does no roll-over of its own.
TEST_F(OptionsTest, FirstReadingOfLastRiqiStoresTodayTwice) {
    EXPECT_EQ(rec->GetOptValue(u"LastRiqi"_s), u"2024-12-11"_s);
    EXPECT_EQ(count(rec->records(), u"Options"_s), 9);
    EXPECT_EQ(options().mid(7), (QStringList{u"LastRiqi=2024-12-11"_s, u"TodayRiqi=2024-12-11"_s}));

    nextDay();
    EXPECT_EQ(rec->GetOptValue(u"LastRiqi"_s), u"2024-12-11"_s);
    EXPECT_EQ(count(rec->records(), u"Options"_s), 9);
}

// SetOptValue adds a row once and then updates it, and the quoted text comes back verbatim. The
// total of 8 is the seven initial rows plus YuxiLastID_2, because FlashTimes is one of the seven
// and is updated in place.
TEST_F(OptionsTest, SetOptValueAddsOneRowAndThenUpdatesIt) {
    const QString name = u"YuxiLastID_2"_s;
    rec->SetOptValue(name, u"15"_s);
    EXPECT_EQ(optionRows(name), 1);
    rec->SetOptValue(name, u"O'Brien\"; DROP TABLE Options; --"_s);
    EXPECT_EQ(optionRows(name), 1);
    EXPECT_EQ(rec->GetOptValue(name), u"O'Brien\"; DROP TABLE Options; --"_s);
    rec->SetOptValue(u"FlashTimes"_s, u"3"_s);
    EXPECT_EQ(optionRows(u"FlashTimes"_s), 1);
    EXPECT_EQ(rec->GetOptValue(u"FlashTimes"_s), u"3"_s);
    EXPECT_EQ(count(rec->records(), u"Options"_s), 8);
}

// After restart, a new user file for Alice holds the seven initial options in this order, with
// NullLogin 0; hCheckPassword needs both the name and its password to match.
TEST_F(OptionsTest, InitialOptionsNameOnlyUser1AsTheLoginFreeUser) {
    restart();
    ASSERT_TRUE(rec->CreateUserMDB(u"Alice"_s, u"246810"_s));
    EXPECT_EQ(options(),
              (QStringList{u"LearnItems=1"_s, u"FlashTimes=0"_s, u"StartRiqi=2024-12-11"_s, u"LearnWays=23"_s,
                           u"OpenSpeak=1"_s, u"NullLogin=0"_s, u"HegeXisu=一般"_s}));
    EXPECT_TRUE(rec->hCheckPassword(u"Alice"_s, u"246810"_s));
    EXPECT_FALSE(rec->hCheckPassword(u"Alice"_s, u"123456"_s));
    EXPECT_FALSE(rec->hCheckPassword(u"Nobody"_s, u"246810"_s));
}

// When today differs from TodayRiqi, RollDayOver moves the old TodayRiqi into LastRiqi and sets
// TodayRiqi to today; with no valid TodayRiqi both become today, and each name keeps a single row.
TEST_F(OptionsTest, DayRollOverRemembersTheLastDayOfUse) {
    const auto riqi = [&] {
        return std::pair{rec->GetOptValue(u"LastRiqi"_s), rec->GetOptValue(u"TodayRiqi"_s)};
    };
    // No day of use recorded yet: both become today.
    rec->RollDayOver();
    EXPECT_EQ(riqi(), std::pair(u"2024-12-11"_s, u"2024-12-11"_s));
    // Same day again: nothing moves.
    rec->RollDayOver();
    EXPECT_EQ(riqi(), std::pair(u"2024-12-11"_s, u"2024-12-11"_s));
    // Next day.
    nextDay();
    rec->RollDayOver();
    EXPECT_EQ(riqi(), std::pair(u"2024-12-11"_s, u"2024-12-12"_s));
    // Three days off: the last day of use is the 12th, not the day before today.
    nextDay(3);
    rec->RollDayOver();
    EXPECT_EQ(riqi(), std::pair(u"2024-12-12"_s, u"2024-12-15"_s));
    // A TodayRiqi that is no date counts as no day.
    rec->SetOptValue(u"TodayRiqi"_s, u"星期三"_s);
    rec->RollDayOver();
    EXPECT_EQ(riqi(), std::pair(u"2024-12-15"_s, u"2024-12-15"_s));
    EXPECT_EQ(optionRows(u"LastRiqi"_s), 1);
    EXPECT_EQ(optionRows(u"TodayRiqi"_s), 1);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// With the records database closed, RollDayOver stays silent instead of reporting, unlike the
// operations checked in EachOperationReportsItsOwnFailureAndGivesItsNeutralResult.
TEST_F(OptionsTest, DayRollOverReportsNothingAndDoesNothingWhenClosed) {
    rec->CloseRecDB();
    rec->RollDayOver();
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// SaveUseTime adds the minutes to sysj, the total, and to Lastsj for the day in LastRiqi: 2.5 +
// 1.25 gives 3.75 in both, and hUseTime reads the total.
TEST_F(OptionsTest, UseTimeAddsUpPerDayAndInTotal) {
    rec->SaveUseTime(u"User1"_s, 2.5f);
    rec->SaveUseTime(u"User1"_s, 1.25f);
    EXPECT_DOUBLE_EQ(userValue(u"sysj"_s).toDouble(), 3.75);
    EXPECT_DOUBLE_EQ(userValue(u"Lastsj"_s).toDouble(), 3.75);
    EXPECT_EQ(userValue(u"LastRiqi"_s).toString(), u"2024-12-11"_s);
    EXPECT_FLOAT_EQ(rec->hUseTime(), 3.75f);

    // A little before midnight, then past it: the new day starts from its own minutes.
    clock.set(QDateTime(QDate(2024, 12, 11), QTime(23, 59)));
    rec->SaveUseTime(u"User1"_s, 0.1f);
    clock.set(QDateTime(QDate(2024, 12, 12), QTime(0, 1)));
    rec->SaveUseTime(u"User1"_s, 4.0f);
    EXPECT_DOUBLE_EQ(userValue(u"sysj"_s).toDouble(), 7.85);
    EXPECT_DOUBLE_EQ(userValue(u"Lastsj"_s).toDouble(), 4.0);
    EXPECT_EQ(userValue(u"LastRiqi"_s).toString(), u"2024-12-12"_s);

    float today = -1;
    float total = -1;
    // GetUseTime fills today only when LastRiqi is today, and in both cases here it fills the
    // total.
    rec->GetUseTime(today, total);
    EXPECT_FLOAT_EQ(today, 4.0f);
    EXPECT_FLOAT_EQ(total, 7.85f);
    // Another day without use: today's minutes stay as the caller had them.
    nextDay();
    today = -1;
    rec->GetUseTime(today, total);
    EXPECT_FLOAT_EQ(today, -1.0f);
    EXPECT_FLOAT_EQ(total, 7.85f);

    // Minutes of another user name touch nothing.
    rec->SaveUseTime(u"Nobody"_s, 9.0f);
    EXPECT_FLOAT_EQ(rec->hUseTime(), 7.85f);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// The inner loop lets successes statements pass before the fault, counting up from 0, until a run
// books without any message; every run that fails must leave one message, unchanged times and no
// open transaction. The cap of 20 stops the loop if the booking never completes.
TEST_F(OptionsTest, AQuestionsTimeIsBookedWholeOrNotAtAllWithOneMessage) {
    // A fault at any statement of the booking (or at its commit): one message, and the user's
    // time and the mode's time stay as they were; never a second report about a transaction
    // that SQLite has already ended.
    const struct {
        const char* what;
        QStringView description;
        QString expected;
    } faults[] = {
        {"a refused statement", kInjectedFault,
         u"6140 UserName:User1,UseTime:1.5\r\ninjected database fault"_s},
        {"a full disk", kInjectedDiskFull, kDiskFullMessage.toString()},
    };
    const auto booked = [&] {
        const QVariant modeTime =
            QueryValue(rec->records(), u"SELECT Times FROM UseTime WHERE LearnMode = 'Fuxi'"_s, {}, 0);
        return QStringList{userValue(u"sysj"_s).toString(), userValue(u"Lastsj"_s).toString(),
                           modeTime.toString()};
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        for (int successes = 0;; ++successes) {
            ASSERT_LT(successes, 20) << "the booking never completed";
            SCOPED_TRACE(testing::Message() << "fault after " << successes << " statements");
            const QStringList before = booked();
            reporter.messages.clear();
            SetSqlFaultCountdown(successes, fault.description);
            rec->SaveQuestionTime(u"User1"_s, u"Fuxi"_s, 1.5f);
            // The countdown is set to -1 right after the call, so the reads in booked() are not
            // the statements that fail.
            SetSqlFaultCountdown(-1);
            if (reporter.messages.isEmpty()) {
                // On success only sysj and the mode's Times are checked for the added 1.5; Lastsj
                // is compared only in the failure branch.
                EXPECT_DOUBLE_EQ(booked()[0].toDouble(), before[0].toDouble() + 1.5);
                EXPECT_DOUBLE_EQ(booked()[2].toDouble(), before[2].toDouble() + 1.5);
                break;
            }
            ASSERT_EQ(reporter.messages.size(), 1);
            EXPECT_TRUE(reporter.messages[0].text.contains(fault.expected))
                << reporter.messages[0].text.toStdString();
            EXPECT_EQ(booked(), before);
            // The connection is left without an open transaction: the next write works.
            EXPECT_TRUE(rec->records().transaction());
            EXPECT_TRUE(rec->records().rollback());
        }
    }
}

// The first save of 0.0 minutes and 0 words stores them as given; the second identical save gives
// 1 and 0.1, and the third, 1.5 minutes and 3 words, gives 4 and 1.6, all in the one Fuxi row.
TEST_F(OptionsTest, ModeTimeCountsEverySaveButStartsAtWhatWasGiven) {
    const auto row = [&] {
        Records r =
            QueryRows(rec->records(), u"SELECT WordCnt, Times FROM UseTime WHERE LearnMode = 'Fuxi'"_s);
        EXPECT_EQ(r.count(), 1);
        return std::pair(r.value(0).toInt(), r.value(1).toDouble());
    };
    rec->SaveUseTime2(u"Fuxi"_s, 0.0f, 0);
    EXPECT_EQ(row(), std::pair(0, 0.0));
    rec->SaveUseTime2(u"Fuxi"_s, 0.0f, 0);
    EXPECT_EQ(row(), std::pair(1, 0.1));
    rec->SaveUseTime2(u"Fuxi"_s, 1.5f, 3);
    EXPECT_EQ(row(), std::pair(4, 1.6));
    EXPECT_EQ(count(rec->records(), u"UseTime"_s), 1);
}

// SaveDate starts as 2024-12-11, so moving the clock to 2024-12-21 gives 10 days, and SaveSaveDate
// writes today, which brings it back to 0. A SaveDate that is not a date yields 0 and a 6255
// report quoting the stored text.
TEST_F(OptionsTest, DaysSinceTheLastBackup) {
    EXPECT_EQ(rec->hSaveDays(), 0);
    clock.set(QDateTime(QDate(2024, 12, 21), QTime(0, 0)));
    EXPECT_EQ(rec->hSaveDays(), 10);
    rec->SaveSaveDate();
    EXPECT_EQ(userValue(u"SaveDate"_s).toString(), u"2024-12-21"_s);
    EXPECT_EQ(rec->hSaveDays(), 0);

    Execute(rec->records(), u"UPDATE Users SET SaveDate = 'someday'"_s);
    EXPECT_EQ(rec->hSaveDays(), 0);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"6255 SaveDate 不是日期：“someday”"_s));
}

// A new user row gives 0 minutes and a typing grade of 0.8; SaveFinger stores into zfsp, and an
// unknown user name leaves both outputs as the caller set them.
TEST_F(OptionsTest, TypingLevelAndUseTimeOfTheUserRow) {
    float useTime = -1;
    float finger = -1;
    rec->GetUserInfo(u"User1"_s, useTime, finger);
    EXPECT_FLOAT_EQ(useTime, 0.0f);
    EXPECT_FLOAT_EQ(finger, 0.8f);

    rec->SaveFinger(u"User1"_s, 0.65f);
    rec->SaveUseTime(u"User1"_s, 12.5f);
    rec->GetUserInfo(u"User1"_s, useTime, finger);
    EXPECT_FLOAT_EQ(useTime, 12.5f);
    EXPECT_FLOAT_EQ(finger, 0.65f);
    EXPECT_DOUBLE_EQ(userValue(u"zfsp"_s).toDouble(), 0.65);

    useTime = -1;
    finger = -1;
    rec->GetUserInfo(u"Nobody"_s, useTime, finger);
    EXPECT_FLOAT_EQ(useTime, -1.0f);
    EXPECT_FLOAT_EQ(finger, -1.0f);
}

// GetLearnedCnt counts rows of every book that were answered or carry Sc: for MeanRec that is 3 of
// 4, the never-answered book row being the one left out; WordRec gives 1 and DictRec none.
TEST_F(OptionsTest, LearnedCountsCountAnsweredOrDeletedItems) {
    const QSqlDatabase db = rec->records();
    // Meaning items: never answered, answered twice, deleted unanswered (notebook), answered in
    // another book.
    Execute(db, u"INSERT INTO MeanRec(Cs, Sc, BookID) VALUES (0, 0, 2), (2, 0, 2), (0, 1, 0), (1, 0, 1)"_s);
    Execute(db, u"INSERT INTO WordRec(Cs, BookID) VALUES (1, 2), (0, 2)"_s);
    EXPECT_EQ(rec->GetLearnedCnt(LearningItem::Meaning), 3);
    EXPECT_EQ(rec->GetLearnedCnt(LearningItem::Spelling), 1);
    EXPECT_EQ(rec->GetLearnedCnt(LearningItem::Dictation), 0);
    EXPECT_EQ(rec->GetYuxiCnt(), 3);
    EXPECT_TRUE(reporter.messages.isEmpty());

    // A number outside the set of learning items has no table: reported, counted as none.
    const auto unknownItem = static_cast<LearningItem>(4);
    EXPECT_EQ(rec->GetLearnedCnt(unknownItem), 0);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"6055 LearnItem:4\r\n"_s));
}

// hLastUser is empty until SetLastUser writes the single LastUser row of the word database, which
// later calls overwrite; RecoverOldUser adds a missing name to the word database's Users and makes
// it the last user, without duplicating a name already there.
TEST_F(OptionsTest, LastUserAndTheUserList) {
    EXPECT_EQ(rec->hLastUser(), QString());
    rec->SetLastUser(u"User1"_s);
    EXPECT_EQ(rec->hLastUser(), u"User1"_s);
    rec->SetLastUser(u"O'Brien"_s);
    EXPECT_EQ(rec->hLastUser(), u"O'Brien"_s);
    EXPECT_EQ(count(word, u"LastUser"_s), 1);

    EXPECT_TRUE(rec->hExistUser(u"User1"_s));
    EXPECT_FALSE(rec->hExistUser(u"Carol"_s));
    rec->RecoverOldUser(u"Carol"_s);
    EXPECT_TRUE(rec->hExistUser(u"Carol"_s));
    EXPECT_EQ(rec->hLastUser(), u"Carol"_s);
    rec->RecoverOldUser(u"User1"_s);
    EXPECT_EQ(count(word, u"Users"_s, u"Name = 'User1'"_s), 1);
    EXPECT_EQ(rec->hLastUser(), u"User1"_s);
    EXPECT_EQ(count(word, u"LastUser"_s), 1);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// With no LastBook option the name becomes empty, the ID keeps the caller's -1 and no row is
// written; a known book name yields its ID (2 for kGaokao), while an unknown one leaves the ID as
// it was.
TEST_F(OptionsTest, LastBookWithItsNumber) {
    int bookID = -1;
    QString bookName = u"unchanged"_s;
    rec->GetLastBook(bookID, bookName);
    EXPECT_EQ(bookName, QString());
    EXPECT_EQ(bookID, -1);
    EXPECT_EQ(optionRows(u"LastBook"_s), 0);

    rec->SetOptValue(u"LastBook"_s, kGaokao);
    rec->GetLastBook(bookID, bookName);
    EXPECT_EQ(bookName, kGaokao);
    EXPECT_EQ(bookID, 2);

    bookID = -1;
    rec->SetOptValue(u"LastBook"_s, u"已删除的书"_s);
    rec->GetLastBook(bookID, bookName);
    EXPECT_EQ(bookName, u"已删除的书"_s);
    EXPECT_EQ(bookID, -1);
}

// With the records database closed, each case's call must report exactly one message whose code
// follows a blank line, and give its neutral result: an empty value, zero, false or untouched
// outputs. GetUseTime and hExistTable throw Failure instead of reporting.
TEST_F(OptionsTest, EachOperationReportsItsOwnFailureAndGivesItsNeutralResult) {
    rec->CloseRecDB();
    float a = -1;
    float b = -1;
    const struct {
        QString code;
        std::function<bool()> neutral;
    } cases[] = {
        {u"6040 OptName:FlashTimes\r\n"_s, [&] { return rec->GetOptValue(u"FlashTimes"_s).isEmpty(); }},
        {u"6045 OptName:LastBook,OptValue:高考\r\n"_s,
         [&] {
             rec->SetOptValue(u"LastBook"_s, u"高考"_s);
             return true;
         }},
        {u"6020 "_s,
         [&] {
             rec->InitOptions(u"User1"_s);
             return true;
         }},
        {u"6015 "_s,
         [&] {
             rec->AddNewUser(u"User1"_s, u"1"_s);
             return true;
         }},
        {u"6050 "_s,
         [&] {
             rec->GetUserInfo(u"User1"_s, a, b);
             return a == -1 && b == -1;
         }},
        {u"6125 UserName:User1,UseTime:2.5\r\n"_s,
         [&] {
             rec->SaveUseTime(u"User1"_s, 2.5f);
             return true;
         }},
        {u"6128 "_s, [&] { return rec->hUseTime() == 0; }},
        {u"6140 LearnMode:Fuxi,Times:0.3,WordCnt:0\r\n"_s,
         [&] {
             rec->SaveUseTime2(u"Fuxi"_s, 0.3f, 0);
             return true;
         }},
        {u"6260 "_s,
         [&] {
             rec->SaveSaveDate();
             return true;
         }},
        {u"6255 "_s, [&] { return rec->hSaveDays() == 0; }},
        {u"6145 FingerGrade:0.65\r\n"_s,
         [&] {
             rec->SaveFinger(u"User1"_s, 0.65f);
             return true;
         }},
        {u"6055 LearnItem:1\r\n"_s, [&] { return rec->GetLearnedCnt(LearningItem::Meaning) == 0; }},
        {u"6053 "_s, [&] { return rec->GetYuxiCnt() == 0; }},
        {u"6005 "_s,
         [&] {
             rec->CreateUserBook(u"User1"_s);
             return true;
         }},
        {u"6010 "_s,
         [&] {
             rec->CreateLearnRecTable();
             return true;
         }},
        {u"6030 UserName:User1\r\n"_s, [&] { return !rec->hCheckPassword(u"User1"_s, u"123456"_s); }},
        {u"6110 "_s, [&] { return !rec->AddSiftWord(kGaokao); }},
    };
    // Messages are cleared for each case, so each call's single report is checked on its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        reporter.messages.clear();
        EXPECT_TRUE(c.neutral());
        ASSERT_EQ(reporter.messages.size(), 1);
        const QString text = reporter.messages[0].text;
        EXPECT_TRUE(text.contains(u"\n\n"_s + c.code)) << text.toStdString();
    }
    // The operations that pass their failure on to the caller.
    EXPECT_THROW(rec->GetUseTime(a, b), Failure);
    EXPECT_THROW(rec->hExistTable(u"Users"_s), Failure);
}

// Dropping Users and LastUser in the word database makes each user-list call report its own code
// with the user name, with CreateUserMDB also returning false, while hLastUser throws.
TEST_F(OptionsTest, UserListFailuresCarryTheirCodes) {
    Execute(word, u"DROP TABLE Users"_s);
    Execute(word, u"DROP TABLE LastUser"_s);
    const struct {
        QString code;
        std::function<void()> call;
    } cases[] = {
        {u"7160 UserName:Bob\r\n"_s, [&] { EXPECT_FALSE(rec->hExistUser(u"Bob"_s)); }},
        {u"7005 UserName:Bob\r\n"_s, [&] { rec->SetLastUser(u"Bob"_s); }},
        {u"7155 UserName:Bob\r\n"_s, [&] { rec->RecoverOldUser(u"Bob"_s); }},
        {u"6000 UserName:Bob\r\n"_s, [&] { EXPECT_FALSE(rec->CreateUserMDB(u"Bob"_s, u"1"_s)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        reporter.messages.clear();
        c.call();
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_TRUE(reporter.messages[0].text.contains(u"\n\n"_s + c.code));
    }
    EXPECT_THROW(rec->hLastUser(), Failure);
}
