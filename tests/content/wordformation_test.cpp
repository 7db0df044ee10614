// SPDX-License-Identifier: GPL-3.0-or-later

#include "contenttestsupport.h"
#include "wordformation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WordFormationTest : public ::testing::Test {
protected:
    // m_model is declared before m_formation, so it is initialised first and is complete when
    // m_formation's constructor receives it. The second argument pairs a root line with the words
    // it applies to, here only "decision".
    WordFormationTest()
        : m_model(ModelOf({
              Entry(u"happy"_s, u"a. 快乐的, 幸福的"_s, u"zk"_s, {}, 800),
              Entry(u"unhappy"_s, u"a. 不快乐的, 不幸福的"_s, u"gk"_s, {}, 5000),
              Entry(u"happiness"_s, u"n. 幸福, 快乐"_s, u"gk"_s, {}, 4000),
              Entry(u"unhappiness"_s, u"n. 不幸福, 不快乐"_s, u"cet6"_s, {}, 15000),
              Entry(u"happily"_s, u"adv. 快乐地, 幸福地"_s, u"gk"_s, {}, 4000),
              Entry(u"care"_s, u"n. 小心, 照料"_s, u"zk"_s, {}, 600),
              Entry(u"careful"_s, u"a. 小心的, 谨慎的"_s, u"zk"_s, {}, 2000),
              Entry(u"swim"_s, u"vi. 游泳"_s, u"zk"_s, {}, 3000),
              Entry(u"swimmer"_s, u"n. 游泳者"_s, u"gk"_s, {}, 9000),
              Entry(u"create"_s, u"vt. 创造, 创作"_s, u"gk"_s, {}, 1500),
              Entry(u"creation"_s, u"n. 创造, 创作物"_s, u"cet4"_s, {}, 3000),
              Entry(u"class"_s, u"n. 班级, 种类"_s, u"zk"_s, {}, 700),
              Entry(u"room"_s, u"n. 房间, 室"_s, u"zk"_s, {}, 500),
              Entry(u"classroom"_s, u"n. 教室"_s, u"zk"_s, {}, 6000),
              Entry(u"busy"_s, u"a. 忙碌的"_s, u"zk"_s, {}, 2000),
              Entry(u"business"_s, u"n. 生意, 商业"_s, u"zk"_s, {}, 300),
              Entry(u"car"_s, u"n. 汽车"_s, u"zk"_s, {}, 400),
              Entry(u"pet"_s, u"n. 宠物"_s, u"zk"_s, {}, 5000),
              Entry(u"carpet"_s, u"n. 地毯"_s, u"gk"_s, {}, 6000),
              Entry(u"decision"_s, u"n. 决定, 决心"_s, u"zk"_s, {}, 900),
          }))
        , m_formation(m_model, {{u"cis, cid1, -cide"_s, {u"decision"_s}}}) {}

    // Looks the word up in the model and returns what analyse makes of it. An empty optional means
    // the word gets no note.
    std::optional<Etymon> note(const QString& word) const { return m_formation.analyse(m_model.find(word)); }

    ContentModel m_model;
    WordFormation m_formation;
};

TEST_F(WordFormationTest, CutsWordsIntoTheirParts) {
    struct Case {
        QString word;
        QString parts;
        QString rule;
        QString explanationStart;
    };
    // The parts keep the stem as it is spelled inside the word (happi, swimm, creat). The
    // explanation instead begins with the base the stem comes from (happy, swim, create). The rule
    // names the kind of change made between the two.
    const Case cases[] = {
        {u"unhappy"_s, u"un happy"_s, u"派生"_s, u"un-（不，非"_s},
        {u"unhappiness"_s, u"un happi ness"_s, u"派生"_s, u"un-（"_s},
        {u"happily"_s, u"happi ly"_s, u"yly"_s, u"happy（"_s},
        {u"careful"_s, u"care ful"_s, u"派生"_s, u"care（小心）"_s},
        {u"swimmer"_s, u"swimm er"_s, u"双写"_s, u"swim（游泳）"_s},
        {u"creation"_s, u"creat ion"_s, u"e元音"_s, u"create（创造）"_s},
        {u"classroom"_s, u"class room"_s, u"合成"_s, u"class（"_s},
        {u"decision"_s, u"de cis ion"_s, u"派生"_s, u"de-（"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        const std::optional<Etymon> e = note(c.word);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->parts, c.parts);
        // Removing the blanks must give back the headword exactly. Any change of spelling
        // therefore shows in the part itself, never as a restored base.
        EXPECT_EQ(QString(e->parts).remove(u' '), c.word); // the parts cut the headword exactly
        EXPECT_EQ(e->rule, c.rule);
        EXPECT_TRUE(e->explanation.startsWith(c.explanationStart)) << e->explanation.toStdString();
        EXPECT_TRUE(e->explanation.endsWith(u"→"_s));
    }
}

// A cut is refused unless the meanings of the parts agree with the meaning of the word. "business"
// would read as busy plus ness, but its 生意 shares nothing with 忙碌. "happy" has no part to cut off.
TEST_F(WordFormationTest, NoNoteWhereTheMeaningsDoNotAgree) {
    EXPECT_FALSE(note(u"business"_s)); // busy + ness: 生意 is not 忙碌
    EXPECT_FALSE(note(u"carpet"_s));   // car + pet
    EXPECT_FALSE(note(u"happy"_s));    // nothing to cut
}

} // namespace
