// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoryformtables.h"
#include "reducers.h"
#include "textprinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each case holds the input form, the base the reducer must return, and a note that SCOPED_TRACE
// shows when the check fails.
struct BaseCase {
    const char* form;
    const char* base;
    const char* why;
};

class ReducersTest : public ::testing::Test {
protected:
    // Each test starts from a fresh copy of the sample tables, and whether a candidate stem is a
    // headword decides which rule a case reaches.
    MemoryFormTables tables = SampleFormTables();

    // This runs any callable that takes the tables and a form over every case. The array reference
    // keeps the case count N at compile time, and the raw form is streamed into each failure
    // message.
    template <class Reducer, size_t N> void check(Reducer reducer, const BaseCase (&cases)[N]) {
        for (const BaseCase& c : cases) {
            SCOPED_TRACE(c.why);
            EXPECT_EQ(reducer(tables, QString::fromUtf8(c.form)), QString::fromUtf8(c.base)) << c.form;
        }
    }
};

TEST_F(ReducersTest, SingularOf) {
    // "knives" becomes "knife" because "knif" is no headword and "knife" is. "children" has no
    // handled ending and is found among the irregular plurals. "zebras" stays as given because
    // "zebra" is unknown. The padded " books " shows that the input is trimmed.
    const BaseCase cases[] = {
        {"cities", "city", "-ies → y"},
        {"knives", "knife", "knif is not known, knife is"},
        {"leaves", "leaf", "-ves → f"},
        {"boxes", "box", "-es dropped"},
        {"books", "book", "-s dropped"},
        {"children", "child", "no ending: the irregular plurals"},
        {"analyses", "analysis", "analys and analyse unknown: the irregular plurals"},
        {"hypotheses", "hypothesis", "the irregular plurals"},
        {" books ", "book", "trimmed"},
        {"zebras", "zebras", "zebra unknown: the word unchanged"},
        {"ox", "ox", "two characters stay"},
    };
    check(SingularOf, cases);
}

TEST_F(ReducersTest, BaseOfIng) {
    // "making" restores the e to give "make". "seeing" keeps "see" because the stem with an added
    // e is unknown. "running" undoes the doubled consonant. "sing" and the empty string come back
    // unchanged.
    const BaseCase cases[] = {
        {"being", "be", "fixed"},
        {"lying", "lie", "fixed"},
        {"making", "make", "e restored"},
        {"seeing", "see", "see+e unknown, see known"},
        {"looking", "look", "ing dropped"},
        {"running", "run", "doubled consonant, six characters"},
        {"beginning", "begin", "doubled consonant"},
        {"travelling", "travel", "doubled l"},
        {"sing", "sing", "neither se nor s known, shorter than six"},
        {"", "", "empty"},
    };
    check(BaseOfIng, cases);
}

TEST_F(ReducersTest, BaseOfCompared) {
    // The irregular forms come first. Regular forms try their stems in turn: for "larger", "larg"
    // is unknown, so "large" is taken. "after" stays as it is because neither "aft" nor "afte" is
    // a headword.
    const BaseCase cases[] = {
        {"less", "little", "irregular"},
        {"least", "little", "irregular"},
        {"farther", "far", "irregular"},
        {"further", "far", "irregular"},
        {"elder", "old", "irregular"},
        {"oldest", "old", "irregular"},
        {"happier", "happy", "-ier → y"},
        {"happiest", "happy", "-iest → y"},
        {"larger", "large", "larg unknown: r dropped"},
        {"largest", "large", "larg unknown: st dropped"},
        {"bigger", "big", "doubled consonant"},
        {"biggest", "big", "doubled consonant"},
        {"her", "her", "three characters stay"},
        {"after", "after", "aft and afte unknown: unchanged"},
    };
    check(BaseOfCompared, cases);
}

TEST_F(ReducersTest, BaseOfPast) {
    // "fled" ends in -ed, but its endings give no headword, so it is found in the irregular table
    // as the past of "flee". "were" checks the second of two comma-joined forms.
    const BaseCase cases[] = {
        {"studied", "study", "-ied → y"},
        {"liked", "like", "d dropped"},
        {"played", "play", "ed dropped"},
        {"stopped", "stop", "doubled consonant"},
        {"travelled", "travel", "doubled l"},
        {"went", "go", "irregular past"},
        {"ran", "run", "irregular past"},
        {"were", "be", "second of two irregular forms"},
        {"gone", "go", "irregular participle"},
        {"fled", "flee", "looks regular, the endings give nothing known: the irregular verbs"},
        {"red", "red", "no base found"},
        {"ox", "ox", "two characters stay"},
    };
    check(BaseOfPast, cases);
}

// BeBase needs no tables. Every form of be, whatever its case, gives "be", other words come back
// lower-cased, and "been" is left as it is.
TEST(BeBaseTest, FormsOfBeAndLowerCase) {
    for (QStringView be : {u"is", u"are", u"am", u"was", u"were", u"Were"})
        EXPECT_EQ(BeBase(be.toString()), u"be"_s) << be.toString().toStdString();
    EXPECT_EQ(BeBase(u"Apple"_s), u"apple"_s);
    EXPECT_EQ(BeBase(u"been"_s), u"been"_s);
}

TEST(StripCliticTest, CutsBeforeTheApostropheExceptKeptWords) {
    // A word is cut at its first apostrophe, except for the kept words. A word that begins with an
    // apostrophe stays whole because nothing would remain before the cut.
    const BaseCase cases[] = {
        {"he's", "he", "cut"},
        {"don't", "don", "cut at the first apostrophe"},
        {"students'", "students", "cut"},
        {"o'clock", "o'clock", "kept"},
        {"one's", "one's", "kept"},
        {"Alzheimer's", "Alzheimer's", "kept"},
        {"'tis", "'tis", "nothing would be left"},
        {"apple", "apple", "no apostrophe"},
    };
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(StripClitic(QString::fromUtf8(c.form)), QString::fromUtf8(c.base));
    }
}

} // namespace
