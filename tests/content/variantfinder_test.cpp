// SPDX-License-Identifier: GPL-3.0-or-later

#include "contenttestsupport.h"
#include "variantfinder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(VariantFinderTest, BritishSpellingsGiveTheirAmericanCandidates) {
    // The test only requires the American form to be among the candidates, so a list that also
    // holds other spellings still passes.
    const std::pair<QString, QString> cases[] = {
        {u"colour"_s, u"color"_s},    {u"favourite"_s, u"favorite"_s}, {u"centre"_s, u"center"_s},
        {u"realise"_s, u"realize"_s}, {u"analyse"_s, u"analyze"_s},    {u"catalogue"_s, u"catalog"_s},
        {u"defence"_s, u"defense"_s}, {u"traveller"_s, u"traveler"_s}, {u"programme"_s, u"program"_s},
        {u"plough"_s, u"plow"_s},     {u"grey"_s, u"gray"_s},          {u"judgement"_s, u"judgment"_s},
    };
    for (const auto& [british, american] : cases) {
        SCOPED_TRACE(british.toStdString());
        EXPECT_TRUE(SpellingCandidates(british).contains(american));
    }
}

TEST(VariantFinderTest, KeepsOnlyPairsWithAMeaningInCommon) {
    // Of the six entries, only colour/color is kept. four/for share no meaning, and theater has
    // frequency 0. The pair comes back British spelling first.
    const QList<EcdictEntry> entries = {
        Entry(u"colour"_s, u"n. 颜色, 面色"_s, u"zk"_s, {}, 3000),
        Entry(u"color"_s, u"n. 颜色, 肤色"_s, u"cet4"_s, {}, 1000),
        Entry(u"four"_s, u"num. 四"_s, u"zk"_s, {}, 300),
        Entry(u"for"_s, u"prep. 为了, 因为"_s, u"zk"_s, {}, 10),
        Entry(u"theatre"_s, u"n. 剧院"_s, u"zk"_s, {}, 4000),
        Entry(u"theater"_s, u"n. 剧院"_s, {}, {}, 0), // no frequency: not a common word
    };
    Ecdict dict;
    for (const EcdictEntry& e : entries)
        dict.add(e);
    // The model and the dictionary are built from the same entries, so every candidate spelling
    // that is looked up has its own entry.
    const auto variants = FindSpellingVariants(ModelOf(entries), dict);
    ASSERT_EQ(variants.size(), 1);
    EXPECT_EQ(variants.first(), (std::pair<QString, QString>{u"colour"_s, u"color"_s}));
}

} // namespace
