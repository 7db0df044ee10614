// SPDX-License-Identifier: GPL-3.0-or-later

#include "schedulingfixture.h"

#include "datetext.h"
#include "sql.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

// The order matters: the word database copy must exist before WordDb opens the folder, and RecDB
// is built on the WordDb's connection. Any ASSERT failing here ends SetUp, and googletest then
// skips the test body.
void SchedulingFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    folder = dir.path();
    const QString wordFile = QDir(folder).filePath(u"Words7.dat"_s);
    // QFile::copy does not overwrite an existing file, so the copy succeeds here because the
    // temporary folder starts empty.
    ASSERT_TRUE(QFile::copy(QStringLiteral(YH_BINARY_DIR "/fixture/Words7.dat"), wordFile))
        << "the fixture word database is built by the target fixture_worddb";
    // Gives the owner read and write on the copy, whatever permissions came with it from the build
    // folder, so that tests can write to it.
    QFile::setPermissions(wordFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    words = std::make_unique<WordDb>(folder);
    words->ConnWordDB();
    // RecDB gets the WordDb's connection, so `words` must outlive `rec`; TearDown resets them in
    // that order.
    rec = std::make_unique<RecDB>(folder, words->connection());
    ASSERT_TRUE(rec->CreateUserMDB(u"User1"_s, u"123456"_s));
    ASSERT_TRUE(rec->AddSiftWord(kZhongkao));
    // The tests write many single rows; none of them needs to survive a power cut.
    Execute(records(), u"PRAGMA synchronous = OFF"_s);
    // The word connection gets the same setting because executeOnWords writes through it.
    Execute(wordConnection(), u"PRAGMA synchronous = OFF"_s);
    // Setup must leave no reports; any it left would also fail the test in TearDown.
    ASSERT_TRUE(reporter.messages.isEmpty());
}

void SchedulingFixture::TearDown() {
    // Each message a test did not take with takeReports becomes its own failure, with its text.
    for (const auto& m : reporter.messages)
        ADD_FAILURE() << "unexpected report: " << m.text.toStdString();
    // `rec` goes first because it uses the connection owned by `words`.
    rec.reset();
    words.reset();
}

qint64 SchedulingFixture::dateNumber(qint64 minutes) {
    // The minutes are turned into seconds. With the clock at 15:07, -10 gives the number for 14:57
    // of the same day, and -24 * 60 gives 15:07 one day earlier.
    return DateNumber(kNow.addSecs(minutes * 60));
}

qint32 SchedulingFixture::addRecord(const QString& table, const QVariantMap& fields) {
    // By default the row was first learned a day ago and is due since ten minutes ago (Riqi2 = now
    // - 10), so it counts as due at the clock's time.
    QVariantMap row{{u"TitleID"_s, 0},
                    {u"WordIDs"_s, u",1,"_s},
                    {u"ItemID"_s, 1},
                    {u"Riqi1"_s, dateNumber(-24 * 60)},
                    {u"Riqi2"_s, dateNumber(-10)},
                    {u"Jg"_s, 60},
                    {u"Pjg"_s, 0},
                    {u"Cs"_s, 1},
                    {u"Suxi"_s, 1.0},
                    {u"Jfs"_s, 1.0},
                    {u"Ljf"_s, 1.0},
                    {u"Pjf"_s, 1.0},
                    {u"Sk"_s, 3.0},
                    {u"PXBH"_s, 1},
                    {u"ZL"_s, 1},
                    {u"Hg"_s, 0},
                    {u"Sc"_s, 0},
                    {u"Cf"_s, 0},
                    {u"BookID"_s, kZhongkaoId},
                    {u"DY"_s, u"a"_s}};
    if (table == u"MeanRec"_s)
        row.insert(u"Stage"_s, 1);
    // QVariantMap::insert replaces an existing key, so `fields` overrides a default. A key absent
    // from the defaults adds a column.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        row.insert(it.key(), it.value());
    QStringList names;
    QStringList marks;
    QVariantList values;
    // The names, placeholders and values are filled in the same pass over the map, in its key
    // order, so the i-th "?" binds the i-th value. Only the values are bound; the table and column
    // names go into the SQL text as given.
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        names.append(it.key());
        marks.append(u"?"_s);
        values.append(it.value());
    }
    Execute(records(),
            u"INSERT INTO "_s + table + u" ("_s + names.join(u", "_s) + u") VALUES ("_s +
                marks.join(u", "_s) + u")"_s,
            values);
    // The row's RecID is read back as the table's highest RecID.
    return QueryValue(records(), u"SELECT max(RecID) FROM "_s + table).toInt();
}

QList<qint32> SchedulingFixture::recIds(const Job& job) {
    QList<qint32> ids;
    // The IDs come in the order that Job::Asks::forEach visits the asks.
    job.Asks.forEach([&](const Job::AskPtr& ask) { ids.append(ask->RecID); });
    return ids;
}

QList<Job::AskPtr> SchedulingFixture::asks(const Job& job) {
    QList<Job::AskPtr> list;
    job.Asks.forEach([&](const Job::AskPtr& ask) { list.append(ask); });
    return list;
}

QList<qint32> SchedulingFixture::column(const QString& sql, const QVariantList& params) const {
    QList<qint32> values;
    for (Records rows = QueryRows(records(), sql, params); !rows.eof(); rows.next())
        values.append(rows[0].toInt());
    return values;
}

QVariant SchedulingFixture::value(const QString& sql, const QVariantList& params) const {
    return QueryValue(records(), sql, params);
}

void SchedulingFixture::executeOnWords(const QString& sql, const QVariantList& params) const {
    Execute(wordConnection(), sql, params);
}

QStringList SchedulingFixture::takeReports() {
    QStringList texts;
    for (const auto& m : reporter.messages)
        texts.append(m.text);
    // Clearing the list is what keeps TearDown from failing on these reports.
    reporter.messages.clear();
    return texts;
}

// Spelling and Dictation map to their own ways. Meaning and None both fall through to the Meaning
// way.
LearningWay WayAsking(LearningItem item) {
    switch (item) {
    case LearningItem::Spelling:
        return LearningWay::Spelling;
    case LearningItem::Dictation:
        return LearningWay::Dictation;
    case LearningItem::Meaning:
    case LearningItem::None:
        break;
    }
    return LearningWay::Meaning;
}
