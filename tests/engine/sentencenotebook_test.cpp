// SPDX-License-Identifier: GPL-3.0-or-later

// Collecting a word of an example into the sentence notebook, on the fixture word database and a
// records file of its own: the notebook row, the three learning rows of book 0, a second
// collecting, a word a book already teaches, phrases, apostrophes and a failure half-way.
#include "failure.h"
#include "schedulingfixture.h"
#include "sentencenotebook.h"
#include "sql.h"
#include "vocabulary.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SentenceNotebookTest : public SchedulingFixture {
protected:
    // The sense linked at `position` of fixture sentence `sentId`.
    qint32 linkedSense(qint32 sentId, int position) const {
        return QueryValue(wordConnection(), u"SELECT DCBH FROM DCJZ WHERE JZBH = ? AND DCSX = ?"_s,
                          {sentId, position})
            .toInt();
    }

    bool collect(const CollectedWord& word) const {
        return AddWordFromSent(*words, *rec, word, dateNumber());
    }

    int rows(const QString& table) const {
        return value(u"SELECT count(*) FROM "_s + QuoteIdentifier(table)).toInt();
    }
    int allRows() const {
        return rows(u"例句生词笔记本"_s) + rows(u"MeanRec"_s) + rows(u"WordRec"_s) + rows(u"DictRec"_s);
    }

    // "went" in "Yesterday we went to the park." (sentence 20, position 3) stands for go.
    CollectedWord go() const { return {u"go"_s, u"v.去，走"_s, linkedSense(20, 3), EntryKind::Word, 20, 1}; }
};

TEST_F(SentenceNotebookTest, TheWordBecomesANotebookRowAndALearningEntryOfBookZeroDueNow) {
    const CollectedWord word = go();
    ASSERT_GT(word.wordId, 0);
    EXPECT_FALSE(collect(word));
    const QVariantList note = {value(u"SELECT NoteTitleID FROM 例句生词笔记本 WHERE Word = 'go'"_s)};
    ASSERT_GT(note[0].toInt(), 0);
    EXPECT_EQ(
        value(u"SELECT CnMean || '|' || PY || '|' || DY || '|' || WordID || '|' || Kind || '|' || SentID"
              u" || '|' || SentKind || '|' || Yuxi || '|' || CAST(Suxi AS INTEGER) FROM 例句生词笔记本"_s)
            .toString()
            .toStdString(),
        QString(u"v.去，走|q,z|g|"_s + QString::number(word.wordId) + u"|1|20|1|1|0"_s).toStdString())
        << "the pinyin's ';' become ','; the unit is the first letter";
    // 15:07 on the clock: due on the hour.
    const qint64 due = dateNumber() / 100 * 100;
    for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s}) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(
            value(u"SELECT count(*) FROM "_s + table +
                      u" WHERE TitleID = ? AND BookID = 0 AND ZL = 1 AND Suxi = 0 AND Cs = 0 AND Sc = 0"_s,
                  note)
                .toInt(),
            1);
        EXPECT_EQ(value(u"SELECT WordIDs FROM "_s + table + u" WHERE TitleID = ? AND BookID = 0"_s, note)
                      .toString(),
                  u","_s + QString::number(word.wordId) + u","_s);
        EXPECT_EQ(qint64(value(u"SELECT Riqi2 FROM "_s + table + u" WHERE TitleID = ? AND BookID = 0"_s, note)
                             .toDouble()),
                  due);
        EXPECT_GT(
            value(u"SELECT PXBH FROM "_s + table + u" WHERE TitleID = ? AND BookID = 0"_s, note).toInt(), 0)
            << "ordered by the word's index number";
    }
    EXPECT_EQ(value(u"SELECT Stage FROM MeanRec WHERE BookID = 0"_s).toInt(), 1);
}

TEST_F(SentenceNotebookTest, AWordNotebookOrBookHasAlreadyIsARepeatAndWritesNothing) {
    struct Case {
        const char* why;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"collected before", [this] { ASSERT_FALSE(collect(go())); }},
        {"one of the senses of a book's entry",
         [this] {
             addRecord(
                 u"MeanRec"_s,
                 QVariantMap{{u"ZL"_s, 1},
                             {u"WordIDs"_s, QString(u",7,"_s + QString::number(go().wordId) + u",9,"_s)}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Execute(records(), u"DELETE FROM 例句生词笔记本"_s);
        Execute(records(), u"DELETE FROM MeanRec"_s);
        Execute(records(), u"DELETE FROM WordRec"_s);
        Execute(records(), u"DELETE FROM DictRec"_s);
        c.before();
        const int before = allRows();
        EXPECT_TRUE(collect(go()));
        EXPECT_EQ(allRows(), before);
    }
    // The same sense number as a phrase is another entry.
    CollectedWord phrase = go();
    phrase.kind = EntryKind::Phrase;
    phrase.word = u"go on"_s;
    EXPECT_FALSE(collect(phrase));
}

TEST_F(SentenceNotebookTest, PhrasesAndApostrophesAreStoredAsCollected) {
    struct Case {
        const char* why;
        CollectedWord word;
        int kind;
    };
    const Case cases[] = {
        {"a phrase", {u"look after"_s, u"v.照顾"_s, 4001, EntryKind::Phrase, 1, 1}, 2},
        {"a word with an apostrophe", {u"don't"_s, u"aux.不"_s, 4002, EntryKind::Word, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(collect(c.word));
        EXPECT_EQ(value(u"SELECT Kind FROM 例句生词笔记本 WHERE Word = ?"_s, {c.word.word}).toInt(), c.kind);
        EXPECT_EQ(value(u"SELECT count(*) FROM MeanRec WHERE ZL = ? AND WordIDs = ?"_s,
                        {c.kind, QString(u","_s + QString::number(c.word.wordId) + u","_s)})
                      .toInt(),
                  1);
    }
}

TEST_F(SentenceNotebookTest, AFailureAtAnyStatementLeavesNoHalfEntry) {
    // Fail the 1st, 2nd, 3rd … statement until collecting gets through: each failure leaves the
    // records as they were, so the word can be collected afterwards.
    const int before = allRows();
    bool done = false;
    for (int successes = 0; successes < 20 && !done; ++successes) {
        SCOPED_TRACE(successes);
        SetSqlFaultCountdown(successes);
        try {
            EXPECT_FALSE(collect(go()));
            done = true;
        } catch (const Failure&) {
            EXPECT_EQ(allRows(), before);
        }
        SetSqlFaultCountdown(-1);
        // A failing read of the word's index number is reported by the word database itself.
        for (const QString& report : takeReports())
            EXPECT_TRUE(report.contains(u"7070 Word:go,"_s)) << report.toStdString();
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(allRows(), before + 4);
}

} // namespace
