// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsave.h"
#include "schedulingfixture.h"
#include "sql.h"
#include "vocabulary.h"

using namespace Qt::StringLiterals;

namespace {

using ModelFiguresTest = SchedulingFixture;

} // namespace

// ModelFiguresFor passes the given 0.8 through as Jiyili. For spelling and dictation it counts the
// headword's senses and checks the active vocabulary; for meaning it leaves WordUseCnt at 0 and
// ActiveWord true.
TEST_F(ModelFiguresTest, SpellingAndDictationLookUpTheHeadwordsSensesAndActiveVocabulary) {
    struct Case {
        const char* word;
        LearningItem learnKind;
        qint32 senses;
        bool active;
    };
    const Case cases[] = {
        {"report", LearningItem::Spelling, 3, false},
        {"apple", LearningItem::Dictation, 1, true},
        {"report", LearningItem::Meaning, 0, true}, // meanings need neither: nothing is looked up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Ask ask;
        ask.Word = QString::fromUtf8(c.word);
        ask.Kind = EntryKind::Word;
        // Both Word and IndexID are filled, as a question would carry them; the ID is taken from
        // WordPhone for the case's word.
        ask.IndexID =
            QueryValue(wordConnection(), u"SELECT ID FROM WordPhone WHERE Word = ?"_s, {ask.Word}).toInt();
        const ModelFigures figures = ModelFiguresFor(*words, 0.8f, c.learnKind, ask);
        EXPECT_FLOAT_EQ(figures.Jiyili, 0.8f);
        EXPECT_EQ(figures.WordUseCnt, c.senses);
        EXPECT_EQ(figures.ActiveWord, c.active);
    }
}
