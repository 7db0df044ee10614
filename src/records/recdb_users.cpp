// SPDX-License-Identifier: GPL-3.0-or-later

// RecDB: the user row, use times, options, and the user list of the word database.
#include "clock.h"
#include "datetext.h"
#include "failure.h"
#include "guarded.h"
#include "loginpassword.h"
#include "optiondefaults.h"
#include "recdb.h"
#include "recordhelpers_p.h"
#include "reporter.h"
#include "sql.h"
#include "storagefault.h"
#include "username.h"
#include "vocabulary.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Typing level of a new user: seconds per key.
constexpr double kInitialTypingLevel = 0.8;
// Cnt of a new user row; never read.
constexpr QStringView kNewUserCnt = u"S";
// A learning mode's time grows by at least this many minutes per save.
constexpr double kMinimumModeMinutes = 0.1;
// Decimals kept by the minute columns (sysj, Lastsj, Times) and by the typing level (zfsp).
constexpr int kMinuteDecimals = 2;
constexpr int kLevelDecimals = 3;
// Scales up by 10^decimals, rounds half away from zero, then scales back; for example,
// roundTo(12.347, 2) gives 1234.7, then 1235, then 12.35.
double roundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

// ---- Options ----

QString RecDB::storedOptValue(const QString& optName) const {
    // Not guarded: a failure reaches the caller. This lets GetOptValue report it through guarded
    // and lets RollDayOver catch it one step at a time.
    return ReadOption(records(), optName);
}

void RecDB::storeOptValue(const QString& optName, const QString& optValue) const {
    WriteOption(records(), optName, optValue);
}

QString RecDB::GetOptValue(const QString& optName) {
    // Any stored text other than "" is returned as it is. If guarded sees a failure, its result is
    // the empty QString it is given here. That differs from kUnsetOptionValue, which is returned
    // for an option that has no value and no default.
    return guarded(u"6040 ", u"OptName:"_s + optName, QString(), [&] {
        const QString value = storedOptValue(optName);
        if (!value.isEmpty())
            return value;
        if (optName == kLastRiqiOption) {
            // The first reading of the last day of use takes today, and today as the day of use.
            const QString today = todayText();
            // Both days are set to today, so a RollDayOver later on the same day finds TodayRiqi
            // current and leaves both alone.
            storeOptValue(optName, today);
            storeOptValue(kTodayRiqiOption.toString(), today);
            return today;
        }
        // The default is written back, so the next read finds a row and skips this lookup.
        if (const auto stored = StoredOptionDefault(optName)) {
            storeOptValue(optName, stored->toString());
            return stored->toString();
        }
        // No default: nothing is stored, and the next read comes here again.
        return kUnsetOptionValue.toString();
    });
}

void RecDB::SetOptValue(const QString& optName, const QString& optValue) {
    guarded(u"6045 ", u"OptName:"_s + optName + u",OptValue:"_s + optValue,
            [&] { storeOptValue(optName, optValue); });
}

void RecDB::writeInitialOptions(const QSqlDatabase& db, const QString& userName, const QString& today) {
    // Only the user named kFirstUserName starts with NullLogin "1"; every other user starts with
    // "0".
    const QString nullLogin = userName == kFirstUserName ? u"1"_s : u"0"_s;
    const std::pair<QString, QString> options[] = {
        {u"LearnItems"_s, u"1"_s},  {u"FlashTimes"_s, u"0"_s}, {u"StartRiqi"_s, today},
        {u"LearnWays"_s, u"23"_s},  {u"OpenSpeak"_s, u"1"_s},  {u"NullLogin"_s, nullLogin},
        {u"HegeXisu"_s, u"一般"_s},
    };
    // These are plain INSERTs with no update, so they are meant for an Options table that does not
    // yet hold these names. StartRiqi records the day the options were created.
    for (const auto& [name, value] : options)
        Execute(db, u"INSERT INTO Options(OptName, OptValue) VALUES (?, ?)"_s, {name, value});
}

void RecDB::InitOptions(const QString& userName) {
    guarded(u"6020 ", QString(), [&] { writeInitialOptions(records(), userName, todayText()); });
}

void RecDB::RollDayOver() {
    // With no open file there are no options to update. This check comes before any read, so the
    // method does not throw on a closed database.
    if (!isOpen())
        return;
    const QDate today = CurrentClock().now().date();
    QDate lastDay;
    try {
        lastDay = DateFromText(storedOptValue(kTodayRiqiOption.toString()));
    } catch (const Failure&) {
        // Unreadable: counts as no day, like a missing TodayRiqi.
    }
    // Only the first call on a new day writes anything. For example, if TodayRiqi holds day D and
    // the clock says D+1, LastRiqi becomes D and TodayRiqi becomes D+1; a second call on D+1
    // returns here.
    if (lastDay == today)
        return;
    // Without a recorded day of use there is no earlier day to remember; today stands in for it,
    // as when LastRiqi is first read.
    const QString lastText = DateText(lastDay.isValid() ? lastDay : today);
    // Each write has its own try, so a failed LastRiqi write still lets TodayRiqi move on.
    try {
        storeOptValue(kLastRiqiOption.toString(), lastText);
    } catch (const Failure&) {
        // Ignored at exit; the next step runs.
    }
    try {
        storeOptValue(kTodayRiqiOption.toString(), DateText(today));
    } catch (const Failure&) {
        // Ignored at exit.
    }
}

// ---- The user row ----

void RecDB::writeNewUserRow(const QSqlDatabase& db, const QString& name, const QString& pwd,
                            const QString& today) {
    // The counters start at 0, zfsp starts at kInitialTypingLevel, and LastRiqi and SaveDate are
    // both today. Only the hash of the password is stored, never the clear text. ID is left to the
    // engine's AUTOINCREMENT.
    Execute(db,
            u"INSERT INTO Users(Name, sysj, css, cds, cwcs, zfsp, Cnt, Pwd, LastRiqi, Lastsj, SaveDate)"
            u" VALUES (?, 0, 0, 0, 0, ?, ?, ?, ?, 0, ?)"_s,
            {name, kInitialTypingLevel, kNewUserCnt.toString(), HashLoginPassword(pwd), today, today});
}

void RecDB::AddNewUser(const QString& name, const QString& pwd) {
    guarded(u"6015 ", QString(), [&] { writeNewUserRow(records(), name, pwd, todayText()); });
}

bool RecDB::hCheckPassword(const QString& userName, const QString& pwd) {
    return guarded(u"6030 ", u"UserName:"_s + userName, false, [&] {
        const Records rows = QueryRows(records(), u"SELECT Pwd FROM Users WHERE Name = ?"_s, {userName});
        // If no row has the name, the result is false without CheckLoginPassword being called.
        // Only the first row with the name is checked.
        return !rows.eof() && CheckLoginPassword(pwd, rows.value(0).toString());
    });
}

void RecDB::GetUserInfo(const QString& userName, float& useTime, float& finger) {
    guarded(u"6050 ", QString(), [&] {
        const Records rows =
            QueryRows(records(), u"SELECT sysj, zfsp FROM Users WHERE Name = ?"_s, {userName});
        // The out parameters keep the caller's values when the name has no row or the query fails,
        // so those values act as the defaults.
        if (rows.eof())
            return;
        useTime = rows.value(0).toFloat();
        finger = rows.value(1).toFloat();
    });
}

void RecDB::SaveUseTime(const QString& userName, float useTime) {
    guarded(u"6125 ", u"UserName:"_s + userName + u",UseTime:"_s + NumberText(useTime),
            [&] { addUseTime(userName, useTime); });
}

void RecDB::addUseTime(const QString& userName, float useTime) const {
    // One statement: the total and the day's time change together, and the total is added to in
    // place, so a failed read can never reset it.
    const QString today = todayText();
    // The float is widened to a double, so 1.1f arrives as 1.10000002…; the round to
    // kMinuteDecimals in the statement trims this to 1.1.
    const double minutes = useTime;
    // If LastRiqi is already today, Lastsj adds to the day's total; otherwise it restarts at this
    // save's minutes. For example, with sysj 10.5, Lastsj 2 and useTime 1.25 the row becomes sysj
    // 11.75 and Lastsj 3.25; if LastRiqi was yesterday, Lastsj becomes 1.25.
    Execute(records(),
            u"UPDATE Users SET sysj = round(coalesce(sysj, 0) + ?, ?),"
            u" Lastsj = round(CASE WHEN LastRiqi = ? THEN coalesce(Lastsj, 0) + ? ELSE ? END, ?),"
            u" LastRiqi = ? WHERE Name = ?"_s,
            {minutes, kMinuteDecimals, today, minutes, minutes, kMinuteDecimals, today, userName});
}

float RecDB::hUseTime() {
    return guarded(u"6128 ", QString(), 0.0f, [&] {
        // There is no WHERE clause: this reads sysj from whichever row LIMIT 1 returns.
        return QueryValue(records(), u"SELECT sysj FROM Users LIMIT 1"_s, {}, 0).toFloat();
    });
}

void RecDB::SaveUseTime2(const QString& learnMode, float times, int wordCnt) {
    guarded(u"6140 ",
            u"LearnMode:"_s + learnMode + u",Times:"_s + NumberText(times) + u",WordCnt:"_s +
                QString::number(wordCnt),
            [&] { addModeTime(learnMode, times, wordCnt); });
}

void RecDB::addModeTime(const QString& learnMode, float times, int wordCnt) const {
    const QSqlDatabase db = records();
    const Records rows =
        QueryRows(db, u"SELECT WordCnt, Times FROM UseTime WHERE LearnMode = ?"_s, {learnMode});
    // The first save of a mode stores times and wordCnt as given, so 0 stays 0. The minimums below
    // apply only to later saves.
    if (rows.eof()) {
        Execute(db, u"INSERT INTO UseTime(LearnMode, WordCnt, Times) VALUES (?, ?, ?)"_s,
                {learnMode, wordCnt, roundTo(times, kMinuteDecimals)});
        return;
    }
    // A save always counts: no minutes count as a tenth, no count as one.
    const double added = times == 0 ? kMinimumModeMinutes : double(times);
    // For example, a row with WordCnt 5 and Times 3.4, saved with times 0 and wordCnt 0, becomes
    // WordCnt 6 and Times 3.5.
    const int count = rows.value(0).toInt() + (wordCnt == 0 ? 1 : wordCnt);
    const double total = roundTo(rows.value(1).toDouble() + added, kMinuteDecimals);
    Execute(db, u"UPDATE UseTime SET WordCnt = ?, Times = ? WHERE LearnMode = ?"_s,
            {count, total, learnMode});
}

// Not guarded: a failure reaches the caller. todayTime keeps the caller's value unless some row's
// LastRiqi is today.
void RecDB::GetUseTime(float& todayTime, float& totalTime) {
    const QSqlDatabase db = records();
    const Records today = QueryRows(db, u"SELECT Lastsj FROM Users WHERE LastRiqi = ?"_s, {todayText()});
    if (!today.eof())
        todayTime = today.value(0).toFloat();
    totalTime = QueryRows(db, u"SELECT sysj FROM Users LIMIT 1"_s).value(0).toFloat();
}

void RecDB::SaveSaveDate() {
    // The UPDATE has no WHERE clause, so every user row gets today's date.
    guarded(u"6260 ", QString(),
            [&] { Execute(records(), u"UPDATE Users SET SaveDate = ?"_s, {todayText()}); });
}

int RecDB::hSaveDays() {
    return guarded(u"6255 ", QString(), 0, [&] {
        const QString text =
            QueryRows(records(), u"SELECT SaveDate FROM Users LIMIT 1"_s).value(0).toString();
        // The result counts days from SaveDate to today and is positive when the save lies in the
        // past; a save three days ago gives 3. Text that is not a date throws, and guarded is then
        // given 0.
        const QDate saved = DateFromText(text);
        if (!saved.isValid())
            throw Failure(u"SaveDate 不是日期：“"_s + text + u"”"_s);
        return int(saved.daysTo(CurrentClock().now().date()));
    });
}

void RecDB::SaveFinger(const QString& userName, float fingerGrade) {
    guarded(u"6145 ", u"FingerGrade:"_s + NumberText(fingerGrade), [&] {
        // The level is rounded to kLevelDecimals before it is stored; for example, 0.84567 is
        // stored as 0.846.
        Execute(records(), u"UPDATE Users SET zfsp = ? WHERE Name = ?"_s,
                {roundTo(fingerGrade, kLevelDecimals), userName});
    });
}

int RecDB::GetLearnedCnt(LearningItem learnItem) {
    return guarded(u"6055 ", u"LearnItem:"_s + QString::number(StoredNumber(learnItem)), 0, [&] {
        // A row counts as learned if it was practised (Cs > 0) or has its Sc flag set. Unset flags
        // read 0, so they do not count.
        return QueryValue(records(),
                          u"SELECT count(*) FROM "_s + LearnRecTable(learnItem) +
                              u" WHERE Cs > 0 OR Sc <> 0"_s,
                          {}, 0)
            .toInt();
    });
}

int RecDB::GetYuxiCnt() {
    return guarded(u"6053 ", QString(), 0, [&] {
        return QueryValue(records(), u"SELECT count(*) FROM MeanRec WHERE BookID > 0"_s, {}, 0).toInt();
    });
}

// ---- The user list of the word database ----

bool RecDB::isListedUser(const QString& userName) const {
    // This queries the user list of the word database, not the records file. It is not guarded, so
    // callers report its failures.
    return QueryValue(m_wordDb, u"SELECT count(*) FROM Users WHERE Name = ?"_s, {userName}, 0).toInt() > 0;
}

QString RecDB::hLastUser() {
    // Not guarded. It returns the name in the first row of LastUser.
    return QueryValue(m_wordDb, u"SELECT UserName FROM LastUser LIMIT 1"_s).toString();
}

void RecDB::SetLastUser(const QString& userName) {
    // The last user's file is opened at the next start; a name that cannot name it is not stored.
    if (!IsUsableUserName(userName)) {
        CurrentReporter().showMessage(kMessageTitle.toString(), kBadUserNameMessage.toString());
        return;
    }
    guarded(u"7005 ", u"UserName:"_s + userName, [&] {
        // The UPDATE comes first and an INSERT happens only when no row changed, so a LastUser
        // table that starts empty ends with one row.
        if (Execute(m_wordDb, u"UPDATE LastUser SET UserName = ?"_s, {userName}) == 0)
            Execute(m_wordDb, u"INSERT INTO LastUser(UserName) VALUES (?)"_s, {userName});
    });
}

bool RecDB::hExistUser(const QString& userName) {
    return guarded(u"7160 ", u"UserName:"_s + userName, false, [&] { return isListedUser(userName); });
}

void RecDB::RecoverOldUser(const QString& userName) {
    if (!IsUsableUserName(userName)) {
        CurrentReporter().showMessage(kMessageTitle.toString(), kBadUserNameMessage.toString());
        return;
    }
    guarded(u"7155 ", u"UserName:"_s + userName, [&] {
        // The name is added only when it is not listed, so repeated recoveries do not add more
        // rows. SetLastUser checks the name again and runs its own guarded step.
        if (!isListedUser(userName))
            Execute(m_wordDb, u"INSERT INTO Users(Name) VALUES (?)"_s, {userName});
        SetLastUser(userName);
    });
}

QStringList RecDB::listedUsers() {
    QStringList names;
    for (Records rows = QueryRows(m_wordDb, u"SELECT Name FROM Users ORDER BY rowid"_s); !rows.eof();
         rows.next()) {
        const QString name = rows.value(0).toString();
        // Names keep their rowid order. A repeated name keeps only its first place, and unusable
        // names are dropped.
        if (IsUsableUserName(name) && !names.contains(name))
            names.append(name);
    }
    return names;
}

void RecDB::forgetLastUser(const QString& userName) {
    // The name is blanked in place rather than deleted, so the row stays for SetLastUser's UPDATE.
    Execute(m_wordDb, u"UPDATE LastUser SET UserName = '' WHERE UserName = ?"_s, {userName});
}

void RecDB::GetLastBook(int& bookID, QString& bookName) {
    const QString last = GetOptValue(u"LastBook"_s);
    // An unset option or a failed read leaves bookName empty and bookID unchanged. A name with no
    // Books row also leaves bookID unchanged.
    bookName = last == kUnsetOptionValue ? QString() : last;
    if (bookName.isEmpty())
        return;
    const Records rows = QueryRows(m_wordDb, u"SELECT ID FROM Books WHERE BookName = ?"_s, {bookName});
    if (!rows.eof())
        bookID = rows.value(0).toInt();
}

void RecDB::SaveQuestionTime(const QString& userName, const QString& learnMode, float minutes) {
    // This operation owns the transaction; the two bookings inside throw to it, so that a failure
    // is reported once and both bookings stay as they were.
    try {
        Transaction transaction(records());
        // The unguarded helpers are used so that their failures reach the catch below. Passing
        // wordCnt 0 makes each question count as one in WordCnt for an existing mode row.
        addUseTime(userName, minutes);
        addModeTime(learnMode, minutes, 0);
        transaction.commit();
    } catch (const Failure& failure) {
        // A full disk gets its own message to the user; any other failure is reported under code
        // 6140.
        if (ClassifyStorageFailure(failure.description()) == StorageFault::DiskFull)
            CurrentReporter().showMessage(kMessageTitle.toString(), kDiskFullMessage.toString());
        else
            ReportError(FailureReportText(u"6140 ",
                                          u"UserName:"_s + userName + u",UseTime:"_s + NumberText(minutes),
                                          failure.description()));
    }
}
