// SPDX-License-Identifier: GPL-3.0-or-later

// Ordering and pruning the senses of a learning item by their use in the examples.
#include "contenttestsupport.h"
#include "headwordfactory.h"
#include "itemplanner.h"

#include <gtest/gtest.h>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

TEST(OrderSensesOfItemTest, UsedSensesFirstUnusedOnesLeaveAWellUsedItem) {
    struct Case {
        const char* name;
        QList<int> senses;
        QHash<int, int> sentences; // sense → example sentences
        QHash<int, int> anyUse;    // sense → examples of any kind (sentences included)
        QList<int> expected;
    };
    const Case cases[] = {
        {"most used first, ties keep ECDICT's order",
         {0, 1, 2},
         {{1, 5}, {2, 1}, {0, 1}},
         {{1, 5}, {2, 1}, {0, 1}},
         {1, 0, 2}},
        {"a sense without any example leaves a well-used item",
         {0, 1, 2},
         {{2, 3}},
         {{2, 3}, {0, 1}},
         {2, 0}},
        {"… but stays when the first sense is barely used", {0, 1, 2}, {{2, 2}}, {{2, 2}}, {2, 0, 1}},
        {"a sense with only a collocation stays", {0, 1}, {{0, 4}}, {{0, 4}, {1, 1}}, {0, 1}},
        {"one sense stays as it is", {3}, {}, {}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item item{c.senses};
        OrderSensesOfItem(
            item, [&](int s) { return c.sentences.value(s); }, [&](int s) { return c.anyUse.value(s); });
        EXPECT_EQ(item.senses, c.expected);
    }
}

// Pieces after the first two leave a sense that three sentences use, unless a translation shows them.
TEST(DropUnwitnessedPiecesTest, KeepsWhatTheSentencesShow) {
    ContentModel model = ModelOf({Entry(u"fog"_s, u"n. 雾, 迷惑, (割后的)最生草, 苔藓"_s, u"gk"_s),
                                  Entry(u"smog"_s, u"n. 烟雾, 雾霾, 浓烟, 尘雾"_s, u"gk"_s)});
    ASSERT_EQ(model.headwords[0].senses.size(), 1);
    auto addSentence = [&](int headword, const QString& chinese) {
        ExampleText text;
        text.kind = 1;
        text.chinese = chinese;
        model.examples.append(text);
        Link link;
        link.example = int(model.examples.size()) - 1;
        link.headword = headword;
        link.sense = 0;
        model.links.append(link);
    };
    addSentence(0, u"我们在雾中迷了路。"_s);
    addSentence(0, u"伦敦以雾著名。"_s);
    addSentence(0, u"石头上长满了苔藓。"_s);
    addSentence(1, u"城市里全是烟雾。"_s); // two sentences are too few to judge
    addSentence(1, u"烟雾很浓。"_s);
    DropUnwitnessedPieces(model);
    EXPECT_EQ(model.headwords[0].senses[0].pieces, (QStringList{u"雾"_s, u"迷惑"_s, u"苔藓"_s}));
    EXPECT_EQ(model.headwords[1].senses[0].pieces.size(), 4);
}

} // namespace

namespace {

// "safety" is a noun in nearly every sentence: ECDICT's verb 保护 is not asked; a word whose
// classes are not known from the sentences keeps them all, and a headword keeps its last item.
TEST(LeaveOutRareClassesTest, RareClassesAreNotAsked) {
    ContentModel model = ModelOf({
        Entry(u"safety"_s, u"n. 安全, 保险\\nvt. 保护, 防护"_s, u"zk"_s, {}, 1500),
        Entry(u"hug"_s, u"n. 拥抱\\nvt. 紧抱"_s, u"gk"_s, {}, 4000),
        Entry(u"tractor"_s, u"n. 拖拉机"_s, u"gk"_s, {}, 6000),
    });
    const QHash<QString, QHash<QString, double>> shares = {
        {u"safety"_s, {{u"n"_s, 0.97}, {u"v"_s, 0.03}}},
        {u"tractor"_s, {{u"n"_s, 0.05}}}, // a tagger's slip cannot take the word's only class
    };
    LeaveOutRareClasses(
        model,
        [&](int h, const QString& family) {
            const QString& word = model.headwords[h].text;
            return shares.contains(word) ? shares[word].value(family, 0.0) : -1.0;
        },
        0.10);
    struct Case {
        QString word;
        QStringList classes; // of the senses asked, in item order
    };
    const Case cases[] = {
        {u"safety"_s, {u"n."_s}},
        {u"hug"_s, {u"n."_s, u"vt."_s}},
        {u"tractor"_s, {u"n."_s}},
    };
    for (const Case& c : cases) {
        const Headword& hw = model.headwords[model.find(c.word)];
        QStringList classes;
        for (const Item& item : hw.items) {
            for (int s : item.senses) {
                if (!classes.contains(hw.senses[s].wordClass))
                    classes.append(hw.senses[s].wordClass);
            }
        }
        EXPECT_EQ(classes, c.classes) << c.word.toStdString();
    }
}

} // namespace

namespace {

// The first term of a sense becomes the one its example translations use.
TEST(TermShownByExamplesTest, TheTermTheTranslationsUseComesFirst) {
    struct Case {
        const char* name;
        QStringList pieces;
        QStringList chinese;
        int expected;
    };
    const Case cases[] = {
        {"the translations use the second term", {u"牵引器"_s, u"拖拉机"_s}, {u"他开着拖拉机去田里。"_s}, 1},
        {"the first term is used: it stays",
         {u"雾"_s, u"迷惑"_s},
         {u"我们在雾中迷了路。"_s, u"他很迷惑。"_s},
         0},
        {"no term is used", {u"牵引器"_s, u"拖拉机"_s}, {u"他在田里干活。"_s}, 0},
        {"a one-character term is no witness", {u"牵引器"_s, u"拉"_s}, {u"他拉着车。"_s}, 0},
        {"the term most translations use",
         {u"打扫"_s, u"驱逐"_s, u"结果是"_s},
         {u"结果是他对了。"_s, u"结果是个好人。"_s, u"他被驱逐了。"_s},
         2},
        {"a term in brackets counts without them", {u"牵引器"_s, u"(农用)拖拉机"_s}, {u"拖拉机坏了。"_s}, 1},
        {"a single term stays", {u"拖拉机"_s}, {u"牵引器坏了。"_s}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TermShownByExamples(c.pieces, c.chinese), c.expected);
    }
}

// Only the translations of a sense's examples count: a sentence that merely contains the word
// does not move its meaning.
TEST(MoveFirstTermToExamplesTest, ExamplesDecide) {
    ContentModel model = ModelOf({Entry(u"tractor"_s, u"n. 牵引器, 拖拉机"_s, u"gk"_s),
                                  Entry(u"gradual"_s, u"a. 逐渐的, 平缓的"_s, u"gk"_s)});
    auto add = [&](const QString& word, const QString& chinese, bool isExample) {
        ExampleText text;
        text.kind = 1;
        text.chinese = chinese;
        model.examples.append(text);
        Link link;
        link.example = int(model.examples.size()) - 1;
        link.headword = model.find(word);
        link.sense = 0;
        link.isExample = isExample;
        model.links.append(link);
    };
    add(u"tractor"_s, u"他开着拖拉机。"_s, true);
    add(u"gradual"_s, u"坡度很平缓。"_s, false); // not an example of the sense
    add(u"gradual"_s, u"他的进步是逐渐的。"_s, true);
    MoveFirstTermToExamples(model);
    EXPECT_EQ(model.headwords[model.find(u"tractor"_s)].senses[0].pieces,
              (QStringList{u"拖拉机"_s, u"牵引器"_s}));
    EXPECT_EQ(model.headwords[model.find(u"gradual"_s)].senses[0].pieces,
              (QStringList{u"逐渐的"_s, u"平缓的"_s}));
}

// An item without any example keeps its place: it is offered to the finder of real examples, and
// when that finds none it stays without one. Nothing is made up from the headword.
TEST(MakeItemsAskableTest, AnItemWithoutExampleStaysWithoutAPlaceholder) {
    ContentModel model = ModelOf({Entry(u"cathedral"_s, u"n. 大教堂"_s, u"gk"_s),
                                  Entry(u"contemplate"_s, u"vt. 沉思, 注视"_s, u"ky"_s),
                                  Entry(u"hug"_s, u"n. 拥抱\\nvt. 紧抱"_s, u"gk"_s)});
    // "hug" has a sentence for its verb: the noun is learned with it, not offered.
    ExampleText text;
    text.kind = 1;
    text.english = u"Hug Tom."_s;
    text.chinese = u"拥抱汤姆。"_s;
    model.examples.append(text);
    const Headword& hug = model.headwords[model.find(u"hug"_s)];
    ASSERT_EQ(hug.items.size(), 2);
    Link link;
    link.example = 0;
    link.headword = model.find(u"hug"_s);
    link.sense = hug.items[1].senses.first();
    link.isExample = true;
    model.links.append(link);

    QStringList offered;
    const int bare = MakeItemsAskable(model, [&](int headword, const Item&) {
        offered.append(model.headwords[headword].text);
        return model.headwords[headword].text == u"contemplate"_s; // the finder finds one for it
    });
    EXPECT_EQ(offered, (QStringList{u"cathedral"_s, u"contemplate"_s}));
    EXPECT_EQ(bare, 1);
    EXPECT_EQ(model.examples.size(), 1) << "no placeholder text";
    for (const QString& word : {u"cathedral"_s, u"contemplate"_s})
        EXPECT_EQ(model.headwords[model.find(word)].items.size(), 1) << word.toStdString();
    EXPECT_EQ(model.headwords[model.find(u"hug"_s)].items.size(), 1);
    EXPECT_EQ(model.headwords[model.find(u"hug"_s)].items.first().senses.size(), 2);
}

} // namespace

namespace {

// A noun's adjective use (willow: a. 柳树的) is learned with the noun, not as an item of its own;
// a real adjective (safe: a. 安全的) stays apart.
TEST(JoinNounAdjunctsTest, ANounUsedBeforeANounIsLearnedWithIt) {
    ContentModel model = ModelOf({
        Entry(u"willow"_s, u"n. 柳树, 柳木制品\\na. 柳树的, 柳木制的"_s, u"cet6"_s),
        Entry(u"crystal"_s, u"a. 水晶的, 透明的\\nn. 水晶, 结晶"_s, u"cet4"_s),
        Entry(u"safe"_s, u"n. 保险箱\\na. 安全的, 可靠的"_s, u"zk"_s),
        Entry(u"chamber"_s, u"n. 室, 房间\\na. 室内的"_s, u"cet4"_s),
        Entry(u"gold"_s, u"n. 金子, 黄金\\na. 金黄色的"_s, u"zk"_s), // 金黄色的 is no 金子 + 的
    });
    for (const QString& word : {u"willow"_s, u"crystal"_s, u"safe"_s, u"chamber"_s, u"gold"_s})
        ASSERT_EQ(model.headwords[model.find(word)].items.size(), 2) << word.toStdString();
    JoinNounAdjuncts(model);
    struct Case {
        QString word;
        QList<QStringList> items; // word classes of each item's senses
    };
    const Case cases[] = {
        {u"willow"_s, {{u"n."_s, u"adj."_s}}},
        {u"crystal"_s, {{u"n."_s, u"adj."_s}}}, // the noun first, where the adjective item stood
        {u"safe"_s, {{u"n."_s}, {u"adj."_s}}},
        {u"chamber"_s, {{u"n."_s, u"adj."_s}}},
        {u"gold"_s, {{u"n."_s}, {u"adj."_s}}},
    };
    for (const Case& c : cases) {
        const Headword& hw = model.headwords[model.find(c.word)];
        QList<QStringList> items;
        for (const Item& item : hw.items) {
            QStringList classes;
            for (int s : item.senses)
                classes.append(hw.senses[s].wordClass);
            items.append(classes);
        }
        EXPECT_EQ(items, c.items) << c.word.toStdString();
    }
}

} // namespace

namespace {

// A phrase is learned in the meaning its sentences show; one whose meaning none of them shows keeps
// its meaning and its place in the books.
TEST(ChoosePhraseMeaningsTest, TheSentencesChooseThePhrasesMeaning) {
    ContentModel model;
    auto phrase = [&](const QString& text, const QString& translation) {
        std::optional<Headword> hw = MakePhraseHeadword(Entry(text, translation, u"gk"_s));
        EXPECT_TRUE(hw.has_value());
        return model.add(std::move(*hw));
    };
    const int turnOut = phrase(u"turn out"_s, u"打扫, 驱逐, 使外歪, 生产, 制造, 关掉, 结果是"_s);
    const int runningOut = phrase(u"running out"_s, u"漏炉, 超差"_s);
    const int lookAfter = phrase(u"look after"_s, u"照顾, 照料, 关心, 留意"_s);
    auto sentence = [&](int headword, const QString& chinese) {
        ExampleText text;
        text.kind = 1;
        text.chinese = chinese;
        model.examples.append(text);
        model.links.append({int(model.examples.size()) - 1, headword, 0, {}, 0, false, 0});
    };
    for (const QString& chinese : {u"结果证明我是对的。"_s, u"结果他赢了。"_s, u"请关灯。"_s})
        sentence(turnOut, chinese);
    for (const QString& chinese : {u"我没主意了。"_s, u"你的时间快用完了。"_s, u"世界上的石油快用完了。"_s})
        sentence(runningOut, chinese);
    sentence(lookAfter, u"她照料病人。"_s); // the clearer witness first
    ChoosePhraseMeanings(model);
    EXPECT_EQ(model.headwords[turnOut].senses[0].pieces, (QStringList{u"结果是"_s, u"关掉"_s, u"打扫"_s}));
    EXPECT_NE(model.headwords[turnOut].exams, 0);
    EXPECT_EQ(model.headwords[runningOut].senses[0].pieces, (QStringList{u"漏炉"_s, u"超差"_s}));
    EXPECT_NE(model.headwords[runningOut].exams, 0);
    EXPECT_EQ(model.headwords[lookAfter].senses[0].pieces, (QStringList{u"照料"_s, u"照顾"_s, u"关心"_s}));
    EXPECT_NE(model.headwords[lookAfter].exams, 0);
}

} // namespace
