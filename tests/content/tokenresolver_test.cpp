// SPDX-License-Identifier: GPL-3.0-or-later

#include "contenttestsupport.h"
#include "lemmatizer.h"
#include "tokenresolver.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture owning a small dictionary, a lemma table filled from the same entries, and a resolver
// built over both; the tests read its results through resolve.
class TokenResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each entry sets up one of the cases below: "left" is both a word and a form of "leave",
        // "men" appears only as a form of "man", "may" and "May" differ only in case, and "didn't"
        // and "o'clock" both carry an apostrophe.
        const QList<EcdictEntry> entries = {
            Entry(u"leave"_s, u"vt. 离开, 剩下"_s, u"zk gk"_s, u"p:left/d:left/i:leaving/3:leaves"_s, 300),
            Entry(u"left"_s, u"a. 左边的\\nn. 左面\\nleave的过去式和过去分词"_s, u"zk gk"_s,
                  u"0:leave/1:dp"_s, 400),
            Entry(u"tom"_s, u"n. 雄性动物, 雄猫"_s, {}, {}, 1700),
            Entry(u"man"_s, u"n. 男人"_s, u"zk"_s, u"s:men"_s, 100),
            Entry(u"men"_s, u"n. 男人们"_s, {}, u"0:man/1:s"_s, 200),
            Entry(u"may"_s, u"aux. 可以, 也许"_s, u"zk"_s, {}, 50),
            Entry(u"May"_s, u"n. 五月"_s, u"zk"_s, {}, 900),
            Entry(u"do"_s, u"v. 做"_s, u"zk"_s, u"p:did/d:done"_s, 20),
            Entry(u"didn't"_s, u"abbr. did not 没有"_s),
            Entry(u"I"_s, u"pron. 我"_s, u"zk"_s, {}, 10),
            Entry(u"the"_s, u"art. 那"_s, u"zk"_s, {}, 1),
            Entry(u"book"_s, u"n. 书"_s, u"zk"_s, {}, 500),
            Entry(u"o'clock"_s, u"adv. 点钟"_s, u"zk"_s, {}, 3000),
        };
        // Each entry goes into both tables, so a form named in an exchange string, such as "left"
        // in p:left, can be traced back to its base.
        for (const EcdictEntry& e : entries) {
            m_dict.add(e);
            m_lemmas.addExchange(e.word, e.exchange);
        }
        // The resolver is built only after the loop, once both tables hold every entry; learnNames
        // then reads whole sentences in which "Tom" stands capitalised away from the start.
        m_resolver = std::make_unique<TokenResolver>(m_dict, m_lemmas);
        // Tom stands capitalised inside sentences: a name.
        m_resolver->learnNames({Tokens(u"I gave Tom the book."_s), Tokens(u"Ask Tom."_s)});
    }

    // Only the headword is kept. An empty QString is a token that resolves to no dictionary word,
    // which is what the name and number cases expect.
    QString resolve(const QString& sentence, int token) const {
        return m_resolver->resolve(Tokens(sentence), token).headword;
    }

    Ecdict m_dict;
    Lemmatizer m_lemmas;
    // Declared after m_dict and m_lemmas, so the resolver is destroyed before the tables it was
    // built from.
    std::unique_ptr<TokenResolver> m_resolver;
};

TEST_F(TokenResolverTest, ChoosesBetweenAWordAndAnInflectedForm) {
    struct Case {
        const char* why;
        QString sentence;
        int token;
        QString word;
    };
    const Case cases[] = {
        {"after a subject: the past of leave", u"I left the book."_s, 1, u"leave"_s},
        {"after an article: the word itself", u"The book is on the left."_s, 5, u"left"_s},
        {"a form ECDICT lists only as a form", u"The men."_s, 1, u"man"_s},
        {"a name at the start is no common word", u"Tom left."_s, 0, QString()},
        {"a name inside a sentence", u"I gave Tom the book."_s, 2, QString()},
        {"the verb at the start of a question", u"May I go?"_s, 0, u"may"_s},
        {"the month inside a sentence", u"It is May."_s, 2, u"May"_s},
        {"a contraction stands for its first word", u"I didn't."_s, 1, u"do"_s},
        {"I'm is I", u"I'm here."_s, 0, u"I"_s},
        {"an apostrophe inside a word is no contraction", u"At six o'clock."_s, 2, u"o'clock"_s},
        {"numbers are no words", u"At 6."_s, 1, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(resolve(c.sentence, c.token), c.word);
    }
}

TEST_F(TokenResolverTest, ReportsHowTheFormIsMade) {
    const ResolvedToken left = m_resolver->resolve(Tokens(u"I left."_s), 1);
    EXPECT_EQ(left.headword, u"leave"_s);
    // The exchange string of "leave" lists "left" both as p and as d, so either form type is
    // accepted.
    EXPECT_TRUE(left.formType == u'p' || left.formType == u'd');
    const ResolvedToken book = m_resolver->resolve(Tokens(u"The book."_s), 1);
    // A word that is its own headword reports a null QChar as its form type.
    EXPECT_EQ(book.formType, QChar());
}

TEST(LemmatizerTest, KeepsEveryKindOfAForm) {
    Lemmatizer lemmas;
    lemmas.addExchange(u"get"_s, u"d:got/p:got/i:getting/3:gets"_s);
    // "got" is both past and past participle of get.
    EXPECT_EQ(lemmas.formsOfType(u"get"_s, u'p'), QStringList{u"got"_s});
    EXPECT_EQ(lemmas.formsOfType(u"get"_s, u'd'), QStringList{u"got"_s});
    // "got" is listed under both p and d, yet basesOf returns a single entry for it. A base word
    // itself has no bases.
    ASSERT_EQ(lemmas.basesOf(u"got"_s).size(), 1);
    EXPECT_EQ(lemmas.basesOf(u"got"_s).first().base, u"get"_s);
    EXPECT_TRUE(lemmas.basesOf(u"get"_s).isEmpty());
}

} // namespace
