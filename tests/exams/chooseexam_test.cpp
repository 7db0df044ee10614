// SPDX-License-Identifier: GPL-3.0-or-later

// The draw of a test's questions: the familiarity threshold of the tests of learned meanings, the
// minimum they need, the book tests, and the questions' sense IDs.
#include "chooseexam.h"
#include "randomint.h"

#include <gtest/gtest.h>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Learned items with their familiarity, and a book; records the thresholds asked for.
class MemorySource final : public ExamSource {
public:
    // Returns the book rows as given and records no threshold, which is how the book-test case
    // proves that no learned rows were read.
    QList<ExamSourceRow> bookRows() override { return book; }
    // Each call appends its threshold, so `thresholds` keeps the order in which the draw tried
    // them. It returns only rows whose familiarity is at least the threshold. For example, items
    // at 2.5 and 2.0 asked for at 2.0 come back together.
    QList<ExamSourceRow> learnedRows(float minFamiliarity) override {
        thresholds.append(minFamiliarity);
        QList<ExamSourceRow> rows;
        for (const auto& [familiarity, row] : learned)
            if (familiarity >= minFamiliarity)
                rows.append(row);
        return rows;
    }
    // `count` items of familiarity `familiarity`, IDs numbered on from the ones there are.
    void addLearned(int count, float familiarity) {
        for (int i = 0; i < count; ++i) {
            // IDs continue from the number of items already held, so successive calls never repeat
            // an ID. For example, 100 items at 2.5 get 1 to 100, and 200 more at 2 get 101 to 300.
            const int id = int(learned.size()) + 1;
            // The ID list is wrapped in commas, as ",7,", like the stored rows.
            learned.append({familiarity, {u","_s + QString::number(id) + u","_s, EntryKind::Word}});
            // Lets each test look up a drawn item's familiarity by the `WordID` of its question.
            familiarityOfId[id] = familiarity;
        }
    }

    QList<std::pair<float, ExamSourceRow>> learned;
    QHash<int, float> familiarityOfId;
    QList<ExamSourceRow> book;
    QList<float> thresholds;
};

// The draw tries thresholds from 2.5 down in steps of 0.5. It stops at the first one whose rows
// outnumber kExamMinQuestions + kExamSpareQuestions, or at 0, which is taken whatever it gives.
TEST(ChooseExam, TakesTheHighestThresholdThatGivesEnoughItems) {
    struct Case {
        const char* why;
        int atTwoAndAHalf, atTwo, atZero;
        QList<float> thresholds;
        float lowestDrawn;
    };
    const Case cases[] = {
        {"100 items at 2.5 are more than 70: those alone", 100, 0, 0, {2.5f}, 2.5f},
        {"60 at 2.5 are too few, with 200 at 2 threshold 2", 60, 200, 0, {2.5f, 2.0f}, 2.0f},
        {"exactly 70 at 2.5 is not more than 70: down to 0",
         70,
         0,
         0,
         {2.5f, 2.0f, 1.5f, 1.0f, 0.5f, 0.0f},
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fixed seed makes the shuffle, and so the drawn IDs, the same on every run.
        SeedRandom(7);
        MemorySource source;
        source.addLearned(c.atTwoAndAHalf, 2.5f);
        source.addLearned(c.atTwo, 2.0f);
        source.addLearned(c.atZero, 0.0f);
        const QList<Ask> asks = ChooseExam(ExamKind::Meaning, kExamMinQuestions, source);
        EXPECT_EQ(source.thresholds, c.thresholds);
        ASSERT_EQ(asks.size(), kExamMinQuestions + kExamSpareQuestions);
        QSet<int> ids;
        for (const Ask& ask : asks) {
            ids.insert(ask.WordID);
            // No drawn item may lie below the threshold the draw stopped at.
            EXPECT_GE(source.familiarityOfId.value(ask.WordID), c.lowestDrawn);
        }
        EXPECT_EQ(ids.size(), asks.size()) << "every item is drawn once";
    }
}

TEST(ChooseExam, SixtyNineLearnedItemsAreTooFewAndSeventyAreEnough) {
    // 69 learned items give no question at all, and 70 give exactly 70, the questions plus the
    // spares, even at familiarity 0.3.
    for (const int learned : {69, 70}) {
        SCOPED_TRACE(learned);
        MemorySource source;
        source.addLearned(learned, 0.3f);
        const QList<Ask> asks = ChooseExam(ExamKind::Spelling, kExamMinQuestions, source);
        EXPECT_EQ(asks.size(), learned < 70 ? 0 : 70);
    }
}

// Three entries give three questions, so a book smaller than 70 questions yields all of it. The
// leading and trailing commas of an entry's ID list are trimmed.
TEST(ChooseExam, BookTestsDrawFromTheWholeBookAndTakeOneOfTheSenses) {
    SeedRandom(11);
    MemorySource source;
    source.book = {
        {u",12,34,"_s, EntryKind::Word}, {u"56"_s, EntryKind::Phrase}, {u",78,"_s, EntryKind::Word}};
    const QList<Ask> asks = ChooseExam(ExamKind::Level, kExamMinQuestions, source);
    ASSERT_EQ(asks.size(), 3) << "a small book gives all it has";
    EXPECT_TRUE(source.thresholds.isEmpty()) << "the learned items are not read";
    QSet<QString> lists;
    for (const Ask& ask : asks) {
        lists.insert(ask.WordIDs);
        EXPECT_TRUE(ask.WordIDs.split(u',').contains(QString::number(ask.WordID)))
            << ask.WordIDs.toStdString();
        // The phrase entry "56" keeps its Phrase kind, and the two word entries keep Word.
        EXPECT_EQ(ask.Kind, ask.WordIDs == u"56"_s ? EntryKind::Phrase : EntryKind::Word);
    }
    EXPECT_EQ(lists, (QSet<QString>{u"12,34"_s, u"56"_s, u"78"_s}));
}

TEST(ChooseExam, TheSenseOfAnEntryWithSeveralIsDrawn) {
    MemorySource source;
    source.book = {{u",12,34,"_s, EntryKind::Word}};
    QSet<int> seen;
    // Over 40 seeds, both senses 12 and 34 of the single entry turn up, so the sense is chosen at
    // random and not always the first one.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        // The minimum of 1200 does not stop a Contest draw from a one-entry book; `value(0)` is
        // that entry's question.
        seen.insert(ChooseExam(ExamKind::Contest, 1200, source).value(0).WordID);
    }
    EXPECT_EQ(seen, (QSet<int>{12, 34}));
}

} // namespace
