// SPDX-License-Identifier: GPL-3.0-or-later

#include "entrywriter.h"
#include "textprinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Part = EntryText::Part;

namespace {

// Senses are numbered afresh under each word class: n. 1), then v. 1) and 2). The WordClass part
// holds the classes joined by '|', n. and v. once each.
TEST(EntryWriterTest, ShortEnglishEntryNumbersSensesWithinTheirClass) {
    EntryLookup::ShortEntry entry;
    entry.phonetic = u"rʌn"_s;
    entry.senseIds = {1, 2, 3};
    entry.wordClasses = {u"n."_s, u"v."_s, u"v."_s};
    entry.meanings = {u"跑步"_s, u"跑，奔跑"_s, u"经营"_s};
    const EntryText text = ShortEnglishEntry(u"run"_s, entry);
    EXPECT_EQ(text.plainText(),
              u" run: [rʌn]\nn.\n 1)跑步\nv.\n 1)跑，奔跑\n 2)经营\n\n (回车查询详细解释)"_s);
    EXPECT_EQ(text.textOf(Part::Headword), u"run"_s);
    EXPECT_EQ(text.textOf(Part::Phonetic), u"rʌn"_s);
    EXPECT_EQ(text.textOf(Part::WordClass), u"n.|v."_s);
}

// An entry with no senses writes nothing. A null word class writes no class line, and without a
// phonetic the header has no brackets, ending right after the colon.
TEST(EntryWriterTest, ShortEntryWithoutPhoneticAndWithoutSenses) {
    EntryLookup::ShortEntry entry;
    EXPECT_TRUE(ShortEnglishEntry(u"ran"_s, entry).isEmpty()) << "no sense: nothing to write";
    entry.senseIds = {7};
    entry.wordClasses = {QString()};
    entry.meanings = {u"照顾"_s};
    EXPECT_EQ(ShortEnglishEntry(u"look after"_s, entry).plainText(),
              u" look after:\n 1)照顾\n\n (回车查询详细解释)"_s);
}

// The header has a bracketed phonetic only when one is set. The irregular forms appear in
// parentheses, joined by a full-width semicolon, only when a past form is given. The test passes
// "gone" only together with a past form.
TEST(EntryWriterTest, FullEnglishEntryHeaderWithIrregularForms) {
    EntryLookup::FullEntry entry;
    entry.senseIds = {1};
    entry.wordClasses = {u"v."_s};
    entry.meanings = {u"去"_s};
    entry.enSents = {u"I go to school."_s};
    entry.cnSents = {u"我去上学。"_s};
    struct Case {
        QString phonetic;
        QString past;
        QString header;
    };
    const Case cases[] = {
        {u"ɡəʊ"_s, u"went"_s, u" go: [ɡəʊ] (went；gone)"_s},
        {QString(), u"went"_s, u" go: (went；gone)"_s},
        {u"ɡəʊ"_s, QString(), u" go: [ɡəʊ]"_s},
        {QString(), QString(), u" go:"_s},
    };
    // One entry is reused, and only its phonetic changes from case to case.
    for (const Case& c : cases) {
        entry.phonetic = c.phonetic;
        const EntryText text =
            FullEnglishEntry(u"go"_s, entry, c.past, c.past.isEmpty() ? QString() : u"gone"_s);
        EXPECT_EQ(text.plainText(), c.header + u"\nv.\n 1)去\nI go to school.\n我去上学。\n"_s);
        EXPECT_EQ(text.textOf(Part::EnglishExample), u"I go to school."_s);
    }
}

// The third argument chooses the form. false gives the sense lines and the Enter hint; true adds
// the example pair and ends with a blank line instead of the hint. No matches give the not-found
// line with the query in Chinese quotation marks.
TEST(EntryWriterTest, ChineseEntries) {
    ChineseMatches matches;
    matches.headwords = {u"apple"_s};
    matches.senseLines = {u"n. 苹果"_s};
    matches.enSents = {u"An apple a day."_s};
    matches.cnSents = {u"一天一个苹果。"_s};
    EXPECT_EQ(ChineseEntry(u"苹果"_s, matches, false).plainText(),
              u"苹果: \n\napple: n. 苹果\n\n (回车查询详细解释)"_s);
    EXPECT_EQ(ChineseEntry(u"苹果"_s, matches, true).plainText(),
              u"苹果: \n\napple: n. 苹果\nAn apple a day.\n一天一个苹果。\n\n"_s);
    EXPECT_EQ(ChineseEntry(u"苹果"_s, matches, true).textOf(Part::FoundWord), u"apple"_s);
    EXPECT_EQ(ChineseEntry(u"梨"_s, {}, false).plainText(), u"没有找到“梨”。"_s);
}

// Each nearest headword follows the not-found line on its own line, indented by two spaces, and
// that indented text is what the FoundWord part holds.
TEST(EntryWriterTest, NotFoundWithAndWithoutNearestHeadwords) {
    EXPECT_EQ(NotFoundEntry(u"xyz"_s, {}).plainText(), u"没有找到 xyz"_s);
    const EntryText text = NotFoundEntry(u"appel"_s, {u"apple"_s});
    EXPECT_TRUE(text.plainText().startsWith(u"没有找到 appel\n"_s));
    EXPECT_EQ(text.textOf(Part::FoundWord), u"  apple"_s);
}

} // namespace
