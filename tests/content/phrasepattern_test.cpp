// SPDX-License-Identifier: GPL-3.0-or-later

#include "contenttestsupport.h"
#include "phrasepattern.h"

#include <gtest/gtest.h>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// The inflected forms these cases use.
bool isForm(const QString& key, const QString& literal) {
    // Serves as the form check handed to matchAt: a token key matches a literal when it equals it
    // or when this table gives the literal as its base.
    static const QHash<QString, QString> bases = {
        {u"looking"_s, u"look"_s},  {u"made"_s, u"make"_s}, {u"took"_s, u"take"_s},
        {u"thanked"_s, u"thank"_s}, {u"gave"_s, u"give"_s},
    };
    // value yields an empty string for an unlisted key, so such a key matches only an identical
    // literal.
    return key == literal || bases.value(key) == literal;
}

struct MatchCase {
    const char* why;
    QString phrase;
    QString sentence;
    int start;    // token of the first fixed word
    QString form; // empty: no match
};

// Each case names the token where matching begins; formOf writes the matched words with "..."
// where a placeholder or one's filled the gap, and a trailing placeholder is left out of the form
// though it must still be filled.
TEST(PhrasePatternTest, FindsPhrasesInSentences) {
    const MatchCase cases[] = {
        {"inflected first word", u"look forward to"_s, u"I'm looking forward to it."_s, 1,
         u"looking forward to"_s},
        {"one's stands for a possessive", u"make up one's mind"_s, u"He made up his mind."_s, 1,
         u"made up ... mind"_s},
        {"sb and sth stand for words", u"thank sb for sth"_s, u"Thank you for your help."_s, 0,
         u"Thank ... for"_s},
        {"a placeholder at the end needs a word", u"thank sb for sth"_s, u"Thank you for."_s, 0, {}},
        {"the fixed words stand together", u"take care of"_s, u"Tom took good care of it."_s, 1, {}},
        {"a clause break ends a phrase", u"give up"_s, u"I gave, up to now, nothing."_s, 1, {}},
        {"function words match only exactly", u"look after"_s, u"Look afters."_s, 0, {}},
        {"be stands for its forms", u"be good at"_s, u"She is good at it."_s, 1, u"is good at"_s},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.why);
        // A pattern is parsed once from the phrase text and must be valid before matchAt is
        // called.
        const PhrasePattern pattern(c.phrase);
        ASSERT_TRUE(pattern.isValid());
        const QList<SentenceToken> tokens = Tokens(c.sentence);
        const auto matched = pattern.matchAt(tokens, c.start, isForm);
        if (c.form.isEmpty()) {
            EXPECT_FALSE(matched);
        } else {
            ASSERT_TRUE(matched);
            EXPECT_EQ(PhrasePattern::formOf(tokens, *matched), c.form);
        }
    }
}

TEST(PhrasePatternTest, RefusesWhatIsNoPhrase) {
    EXPECT_FALSE(PhrasePattern(u"abandon sb"_s).isValid());  // one fixed word
    EXPECT_FALSE(PhrasePattern(u"catch 22"_s).isValid());    // a digit
    EXPECT_FALSE(PhrasePattern(u"and/or else"_s).isValid()); // a symbol
    // sb and sth do not count as fixed words, so this pattern has two, take and to, and literals
    // lists only those, in order.
    const PhrasePattern pattern(u"take sb to sth"_s);
    EXPECT_TRUE(pattern.isValid());
    EXPECT_TRUE(pattern.hasPlaceholder());
    EXPECT_EQ(pattern.literals(), (QStringList{u"take"_s, u"to"_s}));
    EXPECT_EQ(pattern.secondLiteral(), QString()); // a placeholder follows "take"
    EXPECT_EQ(PhrasePattern(u"look after"_s).secondLiteral(), u"after"_s);
}

} // namespace
