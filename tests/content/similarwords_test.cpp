// SPDX-License-Identifier: GPL-3.0-or-later

// Similar words offered as the wrong choices of a meaning test.
#include "contenttestsupport.h"
#include "similarwords.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Marks the first sense of `word` as having an example, so that it gets a list.
void giveExample(ContentModel& model, const QString& word) {
    ExampleText text;
    text.english = word;
    model.examples.append(text);
    Link link;
    link.example = int(model.examples.size()) - 1;
    link.headword = model.find(word);
    link.sense = 0;
    link.isExample = true;
    model.links.append(link);
}

TEST(SimilarWordsTest, WhatLooksAlike) {
    struct Case {
        QString a;
        QString b;
        bool alike;
    };
    const Case cases[] = {
        {u"adapt"_s, u"adopt"_s, true},          // one edit
        {u"affect"_s, u"effect"_s, true},        // one edit
        {u"attendant"_s, u"attendance"_s, true}, // the same first letters
        {u"attention"_s, u"invention"_s, true},  // the same last letters
        {u"safety"_s, u"worth"_s, false},        // frequency neighbours, nothing alike
        {u"attendant"_s, u"virgin"_s, false},     {u"safety"_s, u"somebody"_s, false},
        {u"look after"_s, u"look into"_s, true},  // phrases sharing their first word
        {u"look after"_s, u"take after"_s, true}, // … or their last
        {u"look after"_s, u"give up"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.a + u" / "_s + c.b).toStdString());
        EXPECT_EQ(LooksAlike(c.a, c.b), c.alike);
        EXPECT_EQ(LooksAlike(c.b, c.a), c.alike);
    }
}

// Without look-alikes or a resemble group a word gets no list: words of similar frequency
// ("napkin", "pencil" for "handwriting") would be a padded list, no test of telling similar
// words apart. A word with look-alikes and a group gets those, and only those.
TEST(SimilarWordsTest, APaddedListIsRefused) {
    ContentModel model = ModelOf({
        Entry(u"handwriting"_s, u"n. 笔迹"_s, u"gk"_s, {}, 3000),
        Entry(u"napkin"_s, u"n. 餐巾"_s, u"gk"_s, {}, 3002),
        Entry(u"pencil"_s, u"n. 铅笔"_s, u"gk"_s, {}, 2998),
        Entry(u"postcard"_s, u"n. 明信片"_s, u"gk"_s, {}, 3003),
        Entry(u"safety"_s, u"n. 安全"_s, u"gk"_s, {}, 1500),
        Entry(u"worth"_s, u"n. 价值"_s, u"gk"_s, {}, 1501),
        Entry(u"society"_s, u"n. 社会"_s, u"gk"_s, {}, 900),
        Entry(u"safeguard"_s, u"n. 保护措施"_s, u"cet4"_s, {}, 6000),
        Entry(u"security"_s, u"n. 保障"_s, u"cet4"_s, {}, 1200),
    });
    giveExample(model, u"handwriting"_s);
    giveExample(model, u"safety"_s);
    const QList<QStringList> groups = {{u"safety"_s, u"security"_s}};

    const QList<SimilarList> lists = BuildSimilarLists(model, groups, {});
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(model.headwords[lists.first().headword].text, u"safety"_s);
    QStringList words = lists.first().words;
    words.sort();
    // "society" ends in "ety" only: three letters are not enough to look alike.
    EXPECT_EQ(words, (QStringList{u"safeguard"_s, u"security"_s}));
}

} // namespace
