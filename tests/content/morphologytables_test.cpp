// SPDX-License-Identifier: GPL-3.0-or-later

#include "contenttestsupport.h"
#include "lemmatizer.h"
#include "morphologytables.h"

#include <gtest/gtest.h>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace {

// The cases expect the spelling rules of regular forms: a final e takes only d, a short last
// consonant doubles (stop, stopped), a consonant before y turns it into ied while a vowel keeps it
// (played, never plaied), and c takes ked.
TEST(IrregularFormsTest, RegularSpellings) {
    struct Case {
        QString base;
        QString form;
        bool regular;
    };
    const Case past[] = {
        {u"like"_s, u"liked"_s, true},    {u"stop"_s, u"stopped"_s, true},   {u"study"_s, u"studied"_s, true},
        {u"play"_s, u"played"_s, true},   {u"panic"_s, u"panicked"_s, true}, {u"go"_s, u"went"_s, false},
        {u"learn"_s, u"learnt"_s, false}, {u"play"_s, u"plaied"_s, false},
    };
    for (const Case& c : past) {
        SCOPED_TRACE(QString(c.base + u' ' + c.form).toStdString());
        EXPECT_EQ(IsRegularPast(c.base, c.form), c.regular);
    }
    // Plurals follow the same idea: es after x or o, ies after a consonant and y, a bare s after a
    // vowel and y; knife to knives counts as irregular.
    const Case plural[] = {
        {u"box"_s, u"boxes"_s, true},       {u"city"_s, u"cities"_s, true}, {u"boy"_s, u"boys"_s, true},
        {u"potato"_s, u"potatoes"_s, true}, {u"man"_s, u"men"_s, false},    {u"knife"_s, u"knives"_s, false},
        {u"boy"_s, u"boies"_s, false},
    };
    for (const Case& c : plural) {
        SCOPED_TRACE(QString(c.base + u' ' + c.form).toStdString());
        EXPECT_EQ(IsRegularPlural(c.base, c.form), c.regular);
    }
}

// Each entry goes both into the dictionary and, through its exchange field, into the lemmatizer,
// so both sources hold the same words before the tables are derived from the model.
TEST(IrregularFormsTest, TablesOfTheModel) {
    const QList<EcdictEntry> entries = {
        Entry(u"go"_s, u"vi. 去"_s, u"zk"_s, u"p:went/d:gone/i:going/3:goes"_s),
        Entry(u"get"_s, u"vt. 得到"_s, u"zk"_s, u"d:got/p:got/i:getting/3:gets"_s),
        Entry(u"like"_s, u"vt. 喜欢"_s, u"zk"_s, u"p:liked/d:liked"_s),
        Entry(u"learn"_s, u"vt. 学习"_s, u"zk"_s, u"p:learned/d:learned"_s),
        Entry(u"man"_s, u"n. 男人"_s, u"zk"_s, u"s:men"_s),
        Entry(u"sheep"_s, u"n. 羊"_s, u"zk"_s, u"s:sheeps"_s),
        Entry(u"book"_s, u"n. 书"_s, u"zk"_s, u"s:books"_s),
    };
    Ecdict dict;
    Lemmatizer lemmas;
    for (const EcdictEntry& e : entries) {
        dict.add(e);
        lemmas.addExchange(e.word, e.exchange);
    }
    // The lemma list knows the second past form of learn and confirms men, not "sheeps".
    QTemporaryFile lemmaList;
    ASSERT_TRUE(lemmaList.open());
    lemmaList.write("learn/10 -> learned,learnt,learning\nman/5 -> men\n");
    lemmaList.close();
    lemmas.loadLemmaList(lemmaList.fileName());
    const ContentModel model = ModelOf(entries);

    // The verb table is looked up by word, so the expectations below do not depend on the order
    // FindIrregularVerbs returns.
    const QList<IrregularVerb> verbs = FindIrregularVerbs(model, lemmas);
    QHash<QString, IrregularVerb> byWord;
    for (const IrregularVerb& v : verbs)
        byWord.insert(v.word, v);
    // go, get and learn are found; like is not, since liked is a regular past. learn counts only
    // because the lemma list adds learnt, and both past forms come back comma-joined, learned
    // first.
    EXPECT_EQ(byWord.size(), 3);
    EXPECT_EQ(byWord.value(u"go"_s).past, u"went"_s);
    EXPECT_EQ(byWord.value(u"go"_s).participle, u"gone"_s);
    EXPECT_EQ(byWord.value(u"get"_s).past, u"got"_s);
    EXPECT_EQ(byWord.value(u"get"_s).participle, u"got"_s);
    EXPECT_EQ(byWord.value(u"learn"_s).past, u"learned,learnt"_s);
    EXPECT_FALSE(byWord.contains(u"like"_s));

    // book is dropped because books is a regular plural, leaving man with men as the one pair.
    const auto plurals = FindIrregularPlurals(model, dict, lemmas);
    ASSERT_EQ(plurals.size(), 1);
    EXPECT_EQ(plurals.first(), (std::pair<QString, QString>{u"man"_s, u"men"_s}));
}

} // namespace
