// SPDX-License-Identifier: GPL-3.0-or-later

// The value forms of the records database: date texts and numbers, user names as file names,
// hashed login passwords, option defaults.
#include "datetext.h"
#include "loginpassword.h"
#include "optiondefaults.h"
#include "username.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Round trips through a leap day, a year start and an older year.
TEST(DateText, OneFixedFormThatReadsBackAsTheSameDay) {
    const QDate days[] = {QDate(2024, 12, 11), QDate(2025, 1, 1), QDate(2024, 2, 29), QDate(1999, 9, 9)};
    for (const QDate day : days) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(DateFromText(DateText(day)), day);
    }
    // The fixed form pads month and day to two digits.
    EXPECT_EQ(DateText(QDate(2025, 1, 2)), u"2025-01-02"_s);
}

TEST(DateText, TextsThatAreNoDateReadAsInvalid) {
    // Empty text, a bare number, slashes, month 13, February 30 and the long form with a weekday
    // all read as invalid.
    for (const QString& text :
         {QString(), u"0"_s, u"2024/12/11"_s, u"2024-13-01"_s, u"2024-02-30"_s, u"2024年12月11日 星期三"_s}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(DateFromText(text).isValid());
    }
}

TEST(DateText, DateAndDayNumbersOrderLikeTime) {
    // yyyyMMddhhmm numbers, so numeric order follows time order even across a year end.
    EXPECT_EQ(DateNumber(QDateTime(QDate(2024, 12, 11), QTime(15, 7))), 202412111507);
    EXPECT_EQ(DateNumber(QDateTime(QDate(2025, 1, 2), QTime(0, 0))), 202501020000);
    EXPECT_LT(DateNumber(QDateTime(QDate(2024, 12, 31), QTime(23, 59))),
              DateNumber(QDateTime(QDate(2025, 1, 1), QTime(0, 0))));
    // Day numbers are yyyyMMdd.
    EXPECT_EQ(DayNumber(QDate(2024, 12, 11)), 20241211);
    EXPECT_EQ(DayNumber(QDate(2025, 1, 2)), 20250102);
}

TEST(UserName, OnlyNamesThatStayAFileNameInTheProgramFolder) {
    // Quotes, single dots and blanks pass. Empty, "..", ".." inside a name, either slash, NUL,
    // line breaks, U+0085 and DEL fail.
    const struct {
        QString name;
        bool usable;
    } cases[] = {
        {u"User1"_s, true},       {u"张三"_s, true},  {u"O'Brien"_s, true},       {u"a.b"_s, true},
        {u"with blank"_s, true},  {QString(), false}, {u"."_s + u"."_s, false},   {u"a..b"_s, false},
        {u"a/b"_s, false},        {u"a\\b"_s, false}, {QString(u"a\0"_s), false}, {u"line\r\n"_s, false},
        {u"\u0085next"_s, false}, {u"\x7f"_s, false},
    };
    for (const auto& c : cases) {
        // Traced as UTF-8 hex, since some names hold control characters.
        SCOPED_TRACE(c.name.toUtf8().toHex().toStdString());
        EXPECT_EQ(IsUsableUserName(c.name), c.usable);
    }
    EXPECT_EQ(RecordsFileName(u"User1"_s), u"User1学习记录7.dat"_s);
}

TEST(UserName, ANameFromAnImportedFileMustBeAPlainFileNamePart) {
    // Stricter than usable. Letters of any script, dots, blanks, underscore and hyphen pass, while
    // quotes, the semicolon and the characters Windows refuses fail, as does every name that is
    // not usable.
    const struct {
        QString name;
        bool plain;
    } cases[] = {
        {u"User1"_s, true},
        {u"张三"_s, true},
        {u"a.b"_s, true},
        {u"with blank"_s, true},
        {u"阿依·买买提"_s, true},
        {u"Zoë_2-b"_s, true},
        // Usable in the program folder, but quotes and the characters Windows refuses are not plain.
        {u"a'b"_s, false},
        {u"a\"b"_s, false},
        {u"a:b"_s, false},
        {u"a*b"_s, false},
        {u"a?b"_s, false},
        {u"a<b>"_s, false},
        {u"a|b"_s, false},
        {u"a;b"_s, false},
        // Never usable at all.
        {QString(), false},
        {u"../x"_s, false},
        {u"a/b"_s, false},
        {QString(u"a\0"_s), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toUtf8().toHex().toStdString());
        EXPECT_EQ(IsPlainUserName(c.name), c.plain);
    }
}

TEST(LoginPassword, StoredSaltedSoThatEqualPasswordsLookDifferent) {
    // Two hashes of one password differ, yet both check true, and each stored text is 104
    // characters long.
    const QString first = HashLoginPassword(kDefaultLoginPassword);
    const QString second = HashLoginPassword(kDefaultLoginPassword);
    EXPECT_NE(first, second);
    EXPECT_EQ(first.size(), 104);
    EXPECT_TRUE(CheckLoginPassword(kDefaultLoginPassword, first));
    EXPECT_TRUE(CheckLoginPassword(kDefaultLoginPassword, second));
    // A password one digit off fails. An empty password matches only a hash made from the empty
    // password.
    EXPECT_FALSE(CheckLoginPassword(u"123457", first));
    EXPECT_FALSE(CheckLoginPassword(QStringView(), first));
    EXPECT_TRUE(CheckLoginPassword(QStringView(), HashLoginPassword(QStringView())));
    EXPECT_EQ(kDefaultLoginPassword.size(), 6);
}

TEST(LoginPassword, AClearOrDamagedStoredTextMatchesNothing) {
    const QString good = HashLoginPassword(u"123456");
    // Clear text, empty text, empty fields, another algorithm name, a cut-off text, an extra field
    // and an upper-case algorithm name all match nothing. The last case shows that the good text
    // holds "sha256" and that its case matters.
    const QString damaged[] = {u"123456"_s,
                               QString(),
                               u"sha256$$"_s,
                               u"md5$00$00"_s,
                               good.left(good.size() - 2),
                               QString(good + u"$x"_s),
                               QString(good).replace(u"sha256"_s, u"SHA256"_s)};
    for (const QString& stored : damaged) {
        SCOPED_TRACE(stored.toStdString());
        EXPECT_FALSE(CheckLoginPassword(u"123456", stored));
    }
}

TEST(OptionDefaults, StoredDefaultsAreTheListedOnes) {
    // These three options have stored defaults.
    EXPECT_EQ(StoredOptionDefault(u"OpenSpeak"), std::optional<QStringView>(u"1"));
    EXPECT_EQ(StoredOptionDefault(u"NullLogin"), std::optional<QStringView>(u"1"));
    EXPECT_EQ(StoredOptionDefault(u"FlashTimes"), std::optional<QStringView>(u"0"));
    // None of these has a stored default. This includes "flashtimes", which differs from
    // FlashTimes only by case, and the empty name.
    for (QStringView notStored : {u"TTSKind", u"LastBook", u"TodayRiqi", u"LastRiqi", u"InputMeans",
                                  u"ResultHint", u"LearnItems", u"StartRiqi", u"flashtimes", u""}) {
        SCOPED_TRACE(notStored.toString().toStdString());
        EXPECT_FALSE(StoredOptionDefault(notStored).has_value());
    }
}
