// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixturelexicon.h"
#include "formmatch.h"
#include "generators.h"
#include "recordingreporter.h"
#include "reducers.h"
#include "tablelookups.h"
#include "textprinters.h"
#include "worddb.h"
#include "wordformtables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The rules on the irregular tables of the fixture word database.
class WordDbFormTablesTest : public ::testing::Test {
protected:
    // The connection is opened before any lookup. Members are initialized in declaration order, so
    // words exists before tables is built from it.
    void SetUp() override { words.ConnWordDB(); }
    // Any message the reporter recorded means a lookup failed, so every test ends by checking that
    // none was recorded.
    void TearDown() override { EXPECT_TRUE(reporter.messages.isEmpty()) << "no failure reported"; }

    RecordingReporter reporter;
    WordDb words{CopyOfFixtureProgramFolder()};
    WordDbFormTables tables{words};
};

// These expectations rest on the fixture database's contents rather than on the sample tables, for
// example "gotten" reducing to "get" and "phenomena" passing hIsTesuFusu.
TEST_F(WordDbFormTablesTest, IrregularTablesOfTheWordDatabase) {
    EXPECT_EQ(BaseOfPast(tables, u"went"_s), u"go"_s);
    EXPECT_EQ(BaseOfPast(tables, u"ran"_s), u"run"_s);
    EXPECT_EQ(BaseOfPast(tables, u"gotten"_s), u"get"_s);
    EXPECT_EQ(SingularOf(tables, u"children"_s), u"child"_s);
    EXPECT_EQ(SingularOf(tables, u"knives"_s), u"knife"_s);
    EXPECT_EQ(SingularOf(tables, u"cities"_s), u"city"_s);
    EXPECT_EQ(SingularOf(tables, u"hypotheses"_s), u"hypothesis"_s);
    EXPECT_EQ(PluralOf(tables, u"child"_s), u"children"_s);
    EXPECT_EQ(PluralOf(tables, u"sheep"_s), u"sheep"_s);
    EXPECT_EQ(PastOf(tables, u"be"_s), u"was,were"_s);
    EXPECT_EQ(PastOf(tables, u"look"_s), u"looked"_s);
    EXPECT_EQ(PastOf(tables, u"stop"_s), u"stopped"_s);
    // The result keeps the participle text exactly as stored, comma-joined.
    EXPECT_EQ(hTesuGoqu2(tables, u"get"_s), u"got,gotten"_s);
    EXPECT_TRUE(hIsTesuFusu(tables, u"phenomena"_s));
    EXPECT_EQ(hZidinWord(tables, u"make a decision"_s, u"n."_s), u"decision"_s);
    EXPECT_EQ(tables.otherSpelling(u"color"_s), u"colour"_s);
    // Here headwords match regardless of case, unlike the exact match of MemoryFormTables.
    EXPECT_TRUE(hIsRightWord(tables, u"Apple"_s)) << "headwords compare without regard to case";
    EXPECT_FALSE(hIsRightWord(tables, u"appel"_s));
}

TEST_F(WordDbFormTablesTest, MatcherOnTheWordDatabase) {
    // The phrase cases show that a form must cover the whole phrase: "looked after" counts as a
    // form of "look after", while "looked" alone does not.
    EXPECT_TRUE(IsFormOf(tables, u"be"_s, u"were"_s));
    EXPECT_TRUE(IsFormOf(tables, u"look after"_s, u"looked after"_s));
    EXPECT_FALSE(IsFormOf(tables, u"look after"_s, u"looked"_s));
    EXPECT_TRUE(IsFormOf(tables, u"colour"_s, u"color"_s));
    EXPECT_TRUE(IsFormOf(tables, u"child"_s, u"children"_s));
    EXPECT_TRUE(IsFormOf(tables, u"analyse"_s, u"analyses"_s));
    // "her" begins with "he" yet is not counted as its form.
    EXPECT_FALSE(IsFormOf(tables, u"he"_s, u"her"_s));
}

} // namespace
