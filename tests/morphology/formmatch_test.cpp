// SPDX-License-Identifier: GPL-3.0-or-later

#include "formkind.h"
#include "formmatch.h"
#include "generators.h"
#include "memoryformtables.h"
#include "recordingreporter.h"
#include "tablelookups.h"
#include "textprinters.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own in-memory tables from SampleFormTables, so setting failing in one test
// does not reach the others.
class FormMatchTest : public ::testing::Test {
protected:
    MemoryFormTables tables = SampleFormTables();
};

// IsFormOf takes the headword first and the word second; the cases check both orders, since
// "went"/"go" is false while "go"/"went" is true. Phrases are compared part by part: a form of the
// first word passes, a different number of parts fails, and "took care of" fails only because took
// is missing from the sample tables.
TEST_F(FormMatchTest, IsFormOfBothWays) {
    struct Case {
        const char* headword;
        const char* word;
        bool isForm;
        const char* why;
    };
    const Case cases[] = {
        {"go", "go", true, "the headword itself"},
        {"go", "went", true, "irregular past, other first letter"},
        {"eat", "ate", true, "irregular past, other first letter"},
        {"be", "were", true, "a form of be"},
        {"be", "is", true, "a form of be"},
        {"go", "gone", true, "irregular participle"},
        {"run", "ran", true, "irregular past"},
        {"run", "running", true, "-ing with a doubled consonant"},
        {"stop", "stopped", true, "past with a doubled consonant"},
        {"study", "studied", true, "-ied"},
        {"city", "cities", true, "plural"},
        {"child", "children", true, "irregular plural"},
        {"children", "child", true, "the singular of the headword"},
        {"analysis", "analyses", true, "irregular plural"},
        {"big", "bigger", true, "comparative"},
        {"happy", "happiest", true, "superlative"},
        {"colour", "color", true, "the other spelling"},
        {"color", "colour", true, "the other spelling, the other way"},
        {"look after", "looked after", true, "a form of the first word of a phrase"},
        {"take care of", "took care of", false, "took is not in the tables: no form of take"},
        {"look after", "looked", false, "a different number of parts"},
        {"he", "her", false, "her is no form of he"},
        {"her", "he", false, "he is no form of her"},
        {"went", "go", false, "the base is no form of its past"},
        {"care", "careful", false, "a derived word is no inflected form"},
        {"go", "goodness", false, "lengths differ by more than four"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The literals are char*, so they pass through fromUtf8 to reach the QString parameters.
        EXPECT_EQ(IsFormOf(tables, QString::fromUtf8(c.headword), QString::fromUtf8(c.word)), c.isForm)
            << c.headword << " / " << c.word;
    }
}

// FormKind returns an int, so each expected FormKindValue is cast before comparing; a one-letter
// word is TooShort.
TEST_F(FormMatchTest, FormKind) {
    struct Case {
        const char* word;
        FormKindValue kind;
    };
    const Case cases[] = {
        {"a", FormKindValue::TooShort},
        {"Tom's", FormKindValue::Possessive},
        {"running", FormKindValue::IngForm},
        {"looked", FormKindValue::PastForm},
        {"bigger", FormKindValue::Comparative},
        {"biggest", FormKindValue::Superlative},
        {"worse", FormKindValue::Comparative},
        {"has", FormKindValue::ThirdPersonOrPlural},
        {"is", FormKindValue::ThirdPersonOrPlural},
        {"had", FormKindValue::PastForm},
        {"was", FormKindValue::PastForm},
        {"am", FormKindValue::PastForm},
        {"books", FormKindValue::ThirdPersonOrPlural},
        {"children", FormKindValue::IrregularPlural},
        {"went", FormKindValue::PastForm},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormKind(tables, QString::fromUtf8(c.word)), int(c.kind)) << c.word;
}

TEST_F(FormMatchTest, TableLookups) {
    // A verb with two past forms comes back comma-joined as the table holds it.
    EXPECT_EQ(hTesuGoqu(tables, u"be"_s), u"was,were"_s);
    // The spaces around " get " do not stop the lookup.
    EXPECT_EQ(hTesuGoqu2(tables, u" get "_s), u"got,gotten"_s);
    EXPECT_EQ(hTesuGoqu(tables, u"look"_s), QString());
    EXPECT_EQ(hTesuGoqu(tables, u"be's"_s), QString()) << "an apostrophe is never looked up";
    EXPECT_EQ(hTesuVerb(tables, u"went"_s), u"go"_s);
    EXPECT_EQ(hTesuVerb(tables, u"gotten"_s), u"get"_s) << "from the participles";
    // A partial string such as "ot" finds nothing; only a whole stored form matches.
    EXPECT_EQ(hTesuVerb(tables, u"ot"_s), QString()) << "only whole forms";
    EXPECT_EQ(hTesuNoun(tables, u"children"_s), u"child"_s);
    EXPECT_TRUE(hIsTesuFusu(tables, u"knives"_s));
    EXPECT_FALSE(hIsTesuFusu(tables, u"books"_s));

    // Both outputs start as "keep" so the test can see whether GetTesuVerb wrote them.
    QString past = u"keep"_s;
    QString participle = u"keep"_s;
    GetTesuVerb(tables, u"look"_s, past, participle);
    EXPECT_EQ(past, u"keep"_s) << "no row: outputs keep their values";
    GetTesuVerb(tables, u"get"_s, past, participle);
    EXPECT_EQ(past, u"got"_s);
    // The participle for get is returned as both forms joined by 或.
    EXPECT_EQ(participle, u"got 或 gotten"_s);

    // hZidinWord picks the word of a phrase that fits the part of speech: the noun "decision", the
    // verb "make", and for v. only the first word is tried, so "a good look" gives nothing.
    EXPECT_EQ(hZidinWord(tables, u"make a decision"_s, u"n."_s), u"decision"_s);
    EXPECT_EQ(hZidinWord(tables, u"make a decision"_s, u"v."_s), u"make"_s);
    EXPECT_EQ(hZidinWord(tables, u"a good look"_s, u"v."_s), QString()) << "v.: only the first word";
    EXPECT_EQ(hZidinWord(tables, u"a good look"_s, u"adj."_s), u"good"_s);

    // The empty string, a space, placeholders such as sb and "...", and punctuation are all
    // accepted as right words, as is a real word; the misspelt plural "citys" is not.
    for (QStringView known : {u"", u"sb", u"sb.", u"...", u"3rd", u"?", u" ", u"city"})
        EXPECT_TRUE(hIsRightWord(tables, known.toString())) << known.toString().toStdString();
    EXPECT_FALSE(hIsRightWord(tables, u"citys"_s));
}

// With the tables failing, each lookup reports once: its operation code, the argument it was given
// and the table's error text. The result then depends on the caller: PastOf still builds "stopped"
// from the rules, while PluralOf and hTesuNoun return empty and hIsRightWord returns false.
TEST_F(FormMatchTest, FailingTablesAreReportedWithTheOperationsCode) {
    RecordingReporter reporter;
    tables.failing = true;
    struct Case {
        // std::function lets lambdas that capture tables by reference sit in one array of cases.
        std::function<QString()> run;
        QString result;
        QString report;
        const char* why;
    };
    const Case cases[] = {
        {[&] { return PluralOf(tables, u"box"_s); }, QString(), u"3160 Noun:box,\r\n"_s,
         "the plural lookup has no handler of its own"},
        {[&] { return PastOf(tables, u"stop"_s); }, u"stopped"_s, u"7185 Word:stop,\r\n"_s,
         "the irregular lookup reports and the rules go on"},
        {[&] { return hTesuNoun(tables, u"men"_s); }, QString(), u"7195 Word:men,\r\n"_s, "own handler"},
        {[&] { return QString::number(hIsRightWord(tables, u"cat"_s)); }, u"0"_s, u"7225  Word:cat,\r\n"_s,
         "own handler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The reporter is shared across cases, so it is cleared before each one to keep the count
        // at one.
        reporter.messages.clear();
        EXPECT_EQ(c.run(), c.result);
        ASSERT_EQ(reporter.messages.size(), 1) << c.report.toStdString();
        EXPECT_TRUE(reporter.messages[0].text.contains(c.report + u"disk I/O error"_s))
            << reporter.messages[0].text.toStdString();
    }
}

} // namespace
