// SPDX-License-Identifier: GPL-3.0-or-later

#include "contenttestsupport.h"
#include "ecdict.h"
#include "headwordfactory.h"
#include "meaningparser.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TranslationCase {
    const char* why;
    QString translation;
    QStringList classes;            // word class of each line
    QList<QStringList> firstGroups; // groups of the first line
    QString domain;                 // of the last line
};

TEST(ParseTranslationTest, SplitsLinesClassesGroupsAndPieces) {
    const TranslationCase cases[] = {
        {"one class, commas separate pieces",
         u"n. 环境, 状况, 事件"_s,
         {u"n."_s},
         {{u"环境"_s, u"状况"_s, u"事件"_s}},
         {}},
        {"lines are separated by a written \\n",
         u"a. 快乐的\\nadv. 快乐地"_s,
         {u"adj."_s, u"adv."_s},
         {{u"快乐的"_s}},
         {}},
        {"；separates groups", u"n. 罩；风帽, 兜帽"_s, {u"n."_s}, {{u"罩"_s}, {u"风帽"_s, u"兜帽"_s}}, {}},
        {"a second class mark is dropped",
         u"vt. vi. 窃取, 偷偷地行动"_s,
         {u"vt."_s},
         {{u"窃取"_s, u"偷偷地行动"_s}},
         {}},
        {"a subject field after the class", u"art. [计] 累加器"_s, {u"art."_s}, {{u"累加器"_s}}, u"计"_s},
        {"separators inside a note stay in the piece",
         u"v. 使(马,鹰等)戴头罩"_s,
         {u"v."_s},
         {{u"使(马、鹰等)戴头罩"_s}},
         {}},
        {"a written \\r is no text", u"pron. 他\\r\\n[计] 电流"_s, {u"pron."_s, u""_s}, {{u"他"_s}}, u"计"_s},
        {"an unknown mark leaves the class empty", u"un. 片状闪电"_s, {u""_s}, {{u"片状闪电"_s}}, {}},
        {"an inflection note is no meaning",
         u"a. 左边的\\nleave的过去式和过去分词"_s,
         {u"adj."_s},
         {{u"左边的"_s}},
         {}},
        {"pieces without Chinese are dropped", u"prep. [诗歌用语] = between"_s, {}, {}, {}},
    };
    for (const TranslationCase& c : cases) {
        SCOPED_TRACE(c.why);
        const QList<MeaningLine> lines = ParseTranslation(c.translation);
        ASSERT_EQ(lines.size(), c.classes.size());
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].wordClass, c.classes[i]);
        if (!lines.isEmpty()) {
            EXPECT_EQ(lines.first().groups, c.firstGroups);
            EXPECT_EQ(lines.last().domain, c.domain);
        }
    }
}

TEST(ParseTranslationTest, MarksWebLines) {
    const QList<MeaningLine> lines = ParseTranslation(u"[网络] 胡德；兜帽"_s);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().network);
    EXPECT_TRUE(lines.first().domain.isEmpty());
}

TEST(MeaningTextTest, ClassesPiecesAndCharacters) {
    const std::pair<QString, QString> classes[] = {
        {u"a."_s, u"adj."_s},      {u"ad."_s, u"adv."_s}, {u"pl."_s, u"n."_s},
        {u"interj."_s, u"int."_s}, {u"vt."_s, u"vt."_s},  {u"xyz."_s, u""_s},
    };
    for (const auto& [mark, label] : classes) {
        SCOPED_TRACE(mark.toStdString());
        EXPECT_EQ(NormalizeWordClass(mark), label);
    }
    EXPECT_EQ(WordClassFamily(u"vi."_s), u"v"_s);
    EXPECT_EQ(WordClassFamily(u"prep."_s), u"prep."_s);
    EXPECT_EQ(PieceCore(u"美丽的"_s), u"美丽"_s);
    EXPECT_EQ(PieceCore(u"(使)平静"_s), u"平静"_s);
    EXPECT_EQ(PieceCore(u"的"_s), u"的"_s); // never emptied
    // A compatibility ideograph becomes its unified character; a character GBK lacks goes.
    EXPECT_EQ(KeepGbk(QString(QChar(0xF96E))), QString(QChar(0x8449)));
    EXPECT_EQ(KeepGbk(u"虫"_s + QChar(0x45AC) + u"子"_s), u"虫子"_s);
}

TEST(NormalizePhoneticTest, WritesIpaLetters) {
    const std::pair<QString, QString> cases[] = {
        {u"ә'bændәn"_s, u"əˈbændən"_s},                // Cyrillic schwa, ASCII stress
        {u".æktju'єәriәl"_s, u"ˌæktjʊˈeərɪəl"_s},      // Cyrillic ie, dot as secondary stress
        {u"bɔnɔ'mi:; (?@) bɔnә'mi:"_s, u"bɒnɒˈmiː"_s}, // the first of two transcriptions
        {u"'ælɒi. ә'lɒi"_s, u"ˈælɔɪ"_s},               // … also when a dot and a blank part them
        {u"'bai,pedəl,bai'pe-"_s, u"ˈbaɪˌpedəl"_s},    // … or a comma before a partial one
        {u"'kɔnv\\\\:sli"_s, u"ˈkɒnvɜːsli"_s},         // backslashes where a long schwa was
        {u"æb'nɒ:mәl"_s, u"æbˈnɔːməl"_s},              // the long open o written with the short-o letter
        {u"ә'kɒ:diŋli"_s, u"əˈkɔːdɪŋli"_s},
        {u"әk'nɒlidʒ"_s, u"əkˈnɒlɪdʒ"_s}, // a short o stays
        {u"'senti,mi:tә(r)"_s, u"ˈsentɪˌmiːtə(r)"_s},
        {u"'^rændtʃaild"_s, u"ˈgrændtʃaɪld"_s}, // a caret where a script g was
        {u",si^ә'ret,'si-"_s, u"ˌsɪgəˈret"_s},
    };
    for (const auto& [ecdict, ipa] : cases) {
        SCOPED_TRACE(ecdict.toStdString());
        EXPECT_EQ(NormalizePhonetic(ecdict), ipa);
    }
}

// One notation on every card: the older one turns into today's, the modern one stays.
TEST(NormalizePhoneticTest, WritesTheModernNotation) {
    const std::pair<QString, QString> cases[] = {
        {u"mait"_s, u"maɪt"_s},
        {u"pa:t"_s, u"pɑːt"_s},
        {u"'hæpәn"_s, u"ˈhæpən"_s},
        {u"ә'biliti"_s, u"əˈbɪlɪti"_s},
        {u"'eibl"_s, u"ˈeɪbl"_s},
        {u"'isju:"_s, u"ˈɪsjuː"_s},
        {u"bɔi"_s, u"bɔɪ"_s},
        {u"hau"_s, u"haʊ"_s},
        {u"gәu"_s, u"gəʊ"_s},
        {u"hiә"_s, u"hɪə"_s},
        {u"puә"_s, u"pʊə"_s},
        {u"ðєә"_s, u"ðeə"_s},
        {u"bә:d"_s, u"bɜːd"_s},
        {u"buk"_s, u"bʊk"_s},
        {u"tu:"_s, u"tuː"_s},
        {u"hɔt"_s, u"hɒt"_s},
        {u"'fiŋgә"_s, u"ˈfɪŋgə"_s},
        {u"tu"_s, u"tu"_s},
        {u"ə'kleɪmd"_s, u"əˈkleɪmd"_s},
        {u"kә'mɜ:ʃlz"_s, u"kəˈmɜːʃlz"_s},
        {u"'krɒsbri:dɪŋ"_s, u"ˈkrɒsbriːdɪŋ"_s},
    };
    for (const auto& [ecdict, ipa] : cases) {
        SCOPED_TRACE(ecdict.toStdString());
        EXPECT_EQ(NormalizePhonetic(ecdict), ipa);
    }
}

TEST(HeadwordFactoryTest, SensesAndItemsOfAWord) {
    EcdictEntry spare;
    spare.word = u"spare"_s;
    spare.translation = u"n. 剩余, 备用品, 备件, 备用零件, 备用轮胎\\na. 多余的, 备用的, 空闲的\\n"
                        u"vi. 节约, 省掉\\nvt. 节约, 省用, 剩下"_s;
    const std::optional<Headword> hw = MakeWordHeadword(spare);
    ASSERT_TRUE(hw);
    // A long line gives two senses; vt. repeats 节约 of vi. and keeps only its new pieces.
    ASSERT_EQ(hw->senses.size(), 5);
    EXPECT_EQ(hw->senses[0].pieces, (QStringList{u"剩余"_s, u"备用品"_s, u"备件"_s}));
    EXPECT_EQ(hw->senses[1].pieces, (QStringList{u"备用零件"_s, u"备用轮胎"_s}));
    EXPECT_EQ(hw->senses[4].pieces, (QStringList{u"省用"_s, u"剩下"_s}));
    // One item per word-class family: nouns, adjectives, verbs (vi. and vt. together).
    ASSERT_EQ(hw->items.size(), 3);
    EXPECT_EQ(hw->items[2].senses, (QList<int>{3, 4}));
    for (const Sense& s : hw->senses)
        EXPECT_GE(s.cnt, 1);
}

TEST(HeadwordFactoryTest, NoMeaningNoHeadword) {
    EcdictEntry are;
    are.word = u"are"_s;
    are.translation = u"be的现在时复数或第二人称单数"_s;
    EXPECT_FALSE(MakeWordHeadword(are));
    // A name is no meaning: a word that is only a name has none, another keeps its real ones.
    EcdictEntry cance;
    cance.word = u"cance"_s;
    cance.translation = u" [人名] 坎斯"_s;
    EXPECT_FALSE(MakeWordHeadword(cance));
    EcdictEntry jack;
    jack.word = u"jack"_s;
    jack.translation = u"n. 千斤顶, 插座\\n[人名] 杰克"_s;
    const std::optional<Headword> withName = MakeWordHeadword(jack);
    ASSERT_TRUE(withName);
    ASSERT_EQ(withName->senses.size(), 1);
    EXPECT_EQ(withName->senses[0].pieces, (QStringList{u"千斤顶"_s, u"插座"_s}));
}

TEST(HeadwordFactoryTest, PhraseKeepsPlaceholdersAsTheProgramExpandsThem) {
    EcdictEntry help;
    help.word = u"help sb. to"_s;
    help.translation = u"帮助某人做"_s;
    const std::optional<Headword> hw = MakePhraseHeadword(help);
    ASSERT_TRUE(hw);
    EXPECT_EQ(hw->text, u"help sb to"_s);
    EXPECT_EQ(hw->kind, 2);
    ASSERT_EQ(hw->items.size(), 1);
}

// A slang line is not learned: "curtains" keeps 窗帘, not [俚]灾难.
TEST(HeadwordFactoryTest, SlangLinesAreLeftOut) {
    const std::optional<Headword> word =
        MakeWordHeadword(Entry(u"curtains"_s, u"n. [俚]灾难\\nn. 窗帘"_s, u"gk"_s));
    ASSERT_TRUE(word.has_value());
    QStringList pieces;
    for (const Sense& sense : word->senses)
        pieces += sense.pieces;
    EXPECT_EQ(pieces, QStringList{u"窗帘"_s});
}

} // namespace
