// SPDX-License-Identifier: GPL-3.0-or-later

#include "generators.h"
#include "memoryformtables.h"
#include "textprinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Shared by the PluralOf, PastOf and IngOf tables: a base, its expected form and the reason shown
// by SCOPED_TRACE on failure.
struct FormCase {
    const char* base;
    const char* form;
    const char* why;
};

// Only PluralOf and PastOf take the tables; IngOf, ComparativeOf and SuperlativeOf are called on
// the word alone.
class GeneratorsTest : public ::testing::Test {
protected:
    MemoryFormTables tables = SampleFormTables();
};

// Irregular plurals come from the table before the spelling rules, which is why knife gives knives
// and not knifes. One character or an empty word gives an empty result.
TEST_F(GeneratorsTest, PluralOf) {
    const FormCase cases[] = {
        {"box", "boxes", "-es after x"},
        {"bus", "buses", "-es after s"},
        {"boy", "boys", "-s after a vowel and y"},
        {"city", "cities", "-ies after a consonant and y"},
        {"wolf", "wolves", "-ves for a final f"},
        {"church", "churches", "-es after ch"},
        {"brush", "brushes", "-es after sh"},
        {"book", "books", "-s otherwise"},
        {"child", "children", "irregular plural from the table"},
        {"knife", "knives", "irregular plural from the table, not knifes"},
        {"analysis", "analyses", "irregular plural from the table, not analysises"},
        {"sheep", "sheep", "listed as its own plural"},
        {"a", "", "a single character has no plural"},
        {"", "", "empty"},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(PluralOf(tables, QString::fromUtf8(c.base)), QString::fromUtf8(c.form)) << c.base;
    }
}

// For stop there is one syllable with a single vowel between consonants, so p is doubled before
// -ed to give stopped. Look, with two vowel letters, just takes -ed. Unlike PluralOf, a single
// character comes back unchanged here and not empty.
TEST_F(GeneratorsTest, PastOf) {
    const FormCase cases[] = {
        {"like", "liked", "-d after e"},
        {"stop", "stopped", "one syllable, single vowel, single consonant: doubled"},
        {"plan", "planned", "doubled"},
        {"look", "looked", "two vowel letters: never doubled"},
        {"rain", "rained", "two vowel letters: never doubled"},
        {"fix", "fixed", "x never doubles"},
        {"snow", "snowed", "w never doubles"},
        {"visit", "visited", "stress on the first syllable: not doubled"},
        {"open", "opened", "stress on the first syllable: not doubled"},
        {"prefer", "preferred", "stress on the last syllable: doubled"},
        {"admit", "admitted", "stress on the last syllable: doubled"},
        {"travel", "travelled", "final l after a single vowel doubles (British spelling)"},
        {"quit", "quitted", "u after q is no vowel: one vowel, doubled"},
        {"play", "played", "-ed after a vowel and y"},
        {"study", "studied", "-ied after a consonant and y"},
        {"ski", "skied", "final vowel: -ed"},
        {"go", "went", "irregular"},
        {"be", "was,were", "irregular with two forms, as the table holds them"},
        {"a", "a", "a single character comes back unchanged"},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(PastOf(tables, QString::fromUtf8(c.base)), QString::fromUtf8(c.form)) << c.base;
    }
}

// IngOf has no table, so every case follows the spelling rules: a final e after a consonant is
// dropped (make → making), a final ie becomes y (die → dying), and one character gives an empty
// result.
TEST_F(GeneratorsTest, IngOf) {
    const FormCase cases[] = {
        {"make", "making", "final e after a consonant dropped"},
        {"see", "seeing", "final e after a vowel kept"},
        {"run", "running", "doubled"},
        {"stop", "stopping", "doubled"},
        {"begin", "beginning", "stress on the last syllable: doubled"},
        {"look", "looking", "two vowel letters: not lookking"},
        {"play", "playing", "y never doubles: not playying"},
        {"fix", "fixing", "x never doubles"},
        {"go", "going", "final vowel"},
        {"visit", "visiting", "stress on the first syllable"},
        {"travel", "travelling", "final l doubles (British spelling)"},
        {"die", "dying", "ie → y"},
        {"tie", "tying", "ie → y"},
        {"lie", "lying", "ie → y"},
        {"a", "", "a single character"},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(IngOf(QString::fromUtf8(c.base)), QString::fromUtf8(c.form)) << c.base;
    }
}

// Each base is checked for both degrees in one pass. The irregular pairs such as good/better/best
// come back even though no tables are passed in.
TEST_F(GeneratorsTest, ComparativeAndSuperlative) {
    struct Case {
        const char* base;
        const char* comparative;
        const char* superlative;
        const char* why;
    };
    const Case cases[] = {
        {"good", "better", "best", "irregular"},
        {"well", "better", "best", "irregular"},
        {"bad", "worse", "worst", "irregular"},
        {"ill", "worse", "worst", "irregular"},
        {"little", "less", "least", "irregular"},
        {"few", "less", "least", "irregular"},
        {"far", "farther", "farthest", "irregular"},
        {"happy", "happier", "happiest", "consonant and y"},
        {"grey", "greyer", "greyest", "vowel and y"},
        {"large", "larger", "largest", "final e"},
        {"big", "bigger", "biggest", "doubled: not biger"},
        {"hot", "hotter", "hottest", "doubled"},
        {"small", "smaller", "smallest", "two consonants"},
        {"cheap", "cheaper", "cheapest", "two vowel letters"},
        {"new", "newer", "newest", "w never doubles"},
        {"a", "a", "a", "a single character comes back unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ComparativeOf(QString::fromUtf8(c.base)), QString::fromUtf8(c.comparative)) << c.base;
        EXPECT_EQ(SuperlativeOf(QString::fromUtf8(c.base)), QString::fromUtf8(c.superlative)) << c.base;
    }
}

// DoublesFinalConsonant is the check behind stopped, running and bigger in the tests above.
// Capitals are ignored, u after q does not count as a vowel, two final consonants or two vowels
// block doubling, and a final l doubles only after a single vowel.
TEST(DoublingTest, StandardRule) {
    struct Case {
        const char* word;
        bool doubles;
        const char* why;
    };
    const Case cases[] = {
        {"stop", true, "consonant, single vowel, consonant"},
        {"Stop", true, "capitals do not matter"},
        {"look", false, "two vowel letters"},
        {"rain", false, "two vowel letters"},
        {"play", false, "y"},
        {"fix", false, "x"},
        {"snow", false, "w"},
        {"help", false, "two final consonants"},
        {"go", false, "final vowel"},
        {"up", false, "too short to show a consonant before the vowel"},
        {"equip", true, "u after q is no vowel, stressed last syllable"},
        {"visit", false, "unstressed last syllable"},
        {"begin", true, "listed: stressed last syllable"},
        {"cancel", true, "final l (British)"},
        {"feel", false, "final l after two vowels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DoublesFinalConsonant(QString::fromUtf8(c.word)), c.doubles) << c.word;
    }
}

// Only a one-letter, lower-case a, e, i, o or u counts as a vowel; y, a capital, the empty string
// and two letters do not.
TEST(VowelLetterTest, OnlyTheFiveLowerCaseLetters) {
    for (QStringView v : {u"a", u"e", u"i", u"o", u"u"})
        EXPECT_TRUE(IsVowelLetter(v));
    for (QStringView other : {u"y", u"A", u"", u"ae", u"b"})
        EXPECT_FALSE(IsVowelLetter(other)) << other.toString().toStdString();
}

} // namespace
