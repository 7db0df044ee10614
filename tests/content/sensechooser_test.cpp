// SPDX-License-Identifier: GPL-3.0-or-later

#include "contenttestsupport.h"
#include "sensechooser.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(GuessFamilyTest, ReadsTheWordsAroundAToken) {
    struct Case {
        const char* why;
        QString sentence;
        int token;
        QChar formType;
        QString family;
    };
    const Case cases[] = {
        {"after a subject pronoun", u"I like it."_s, 1, QChar(), u"v"_s},
        {"after an article, at the end", u"Read the book."_s, 2, QChar(), u"n"_s},
        {"after an article, before another word", u"The old man."_s, 1, QChar(), QString()},
        {"an inverted question asks for a predicate", u"Is Tom sick?"_s, 2, QChar(), u"adj"_s},
        {"after a form of be", u"I'm cool."_s, 1, QChar(), u"adj"_s},
        {"an -ing form after be is a verb", u"You're driving too fast."_s, 1, u'i', u"v"_s},
        {"a past form is a verb", u"He stole it."_s, 1, u'p', u"v"_s},
        {"a comparative is an adjective", u"It is bigger."_s, 2, u'r', u"adj"_s},
        {"after very", u"Very happy."_s, 1, QChar(), u"adj"_s},
        {"before an object pronoun", u"Many people envy him."_s, 2, QChar(), u"v"_s},
        {"an -s form decides nothing by itself", u"Wood burns."_s, 1, u's', QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GuessFamily(Tokens(c.sentence), c.token, c.formType), c.family);
    }
}

TEST(ChooseSenseTest, TranslationFirstThenWordClass) {
    const ContentModel model =
        ModelOf({Entry(u"spare"_s, u"n. 剩余, 备用品\\na. 多余的, 空闲的\\nvt. 节约, 饶恕"_s)});
    const Headword& spare = model.headwords.first();
    ASSERT_EQ(spare.senses.size(), 3);
    // The translation contains a piece of the adjective sense.
    EXPECT_EQ(ChooseSense(spare, u"你空闲的时候做什么？"_s, QString()), 1);
    // Nothing in the translation: the word class decides.
    EXPECT_EQ(ChooseSense(spare, u"你能抽出一点时间吗？"_s, u"v"_s), 2);
    // Neither: the first sense.
    EXPECT_EQ(ChooseSense(spare, u"好的。"_s, QString()), 0);
    // A contained piece outweighs the guessed class.
    EXPECT_EQ(ChooseSense(spare, u"这是备用品。"_s, u"v"_s), 0);
    // The tagger's class outweighs shared characters, and the translation chooses among that class's
    // senses; a longer meaning piece of another class overrules it.
    EXPECT_EQ(ChooseSense(spare, u"余下的时间要节省。"_s, u"n"_s, kTaggedFamilyWeight), 0);
    EXPECT_EQ(ChooseSense(spare, u"你空闲的时候做什么？"_s, u"adj"_s, kTaggedFamilyWeight), 1);
    EXPECT_EQ(ChooseSense(spare, u"这是备用品。"_s, u"v"_s, kTaggedFamilyWeight), 0);
    // A tagged class the word lacks leaves the choice to the translation.
    EXPECT_EQ(ChooseSense(spare, u"你空闲的时候做什么？"_s, u"adv"_s, kTaggedFamilyWeight), 1);
    // "spared" is no noun: among the other senses the translation and the class choose.
    EXPECT_EQ(ChooseSense(spare, u"这是备用品。"_s, u"v"_s, kTaggedFamilyWeight, u"n"), 2);
    EXPECT_EQ(ChooseSense(spare, u"你空闲的时候做什么？"_s, u"v"_s, kGuessedFamilyWeight, u"n"), 1);
}

TEST(ChooseSenseTest, EvidenceGrowsWithTheMatch) {
    const QStringList pieces{u"照顾"_s, u"小心"_s};
    EXPECT_EQ(ChineseEvidence(pieces, u"天气很好"_s), 0);
    const int oneChar = ChineseEvidence(pieces, u"小孩"_s);
    const int whole = ChineseEvidence(pieces, u"她照顾孩子"_s);
    EXPECT_GT(oneChar, 0);
    EXPECT_GT(whole, oneChar);
    // Characters too common to tell meanings apart count for nothing.
    EXPECT_EQ(ChineseEvidence({u"我的"_s}, u"的"_s), 0);
}

} // namespace
