// SPDX-License-Identifier: GPL-3.0-or-later

// Which sentences may show a sense, and how many of them.
#include "contenttestsupport.h"
#include "examplelinker.h"
#include "examplequality.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ExampleQualityTest, NearDuplicatesAndTypos) {
    struct Pair {
        QString a;
        QString b;
        bool near;
    };
    const Pair pairs[] = {
        {u"I'm accustomed to the climate."_s, u"I'm accustomed to the cold."_s, true},
        {u"Tom is accustomed to getting up early."_s, u"I'm accustomed to getting up early."_s, true},
        {u"He runs in the park every day."_s, u"My uncle runs a small hotel near the sea."_s, false},
        {u"The house I bought is pretty far from downtown."_s, u"It's a modern house."_s, false},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.a.toStdString());
        // SentenceWords lowercases and drops punctuation, as the "Run, Tom!" check shows.
        EXPECT_EQ(NearDuplicates(SentenceWords(p.a), SentenceWords(p.b)), p.near);
    }
    EXPECT_EQ(SentenceWords(u"Run, Tom!"_s), (QStringList{u"run"_s, u"tom"_s}));

    struct Chinese {
        QString text;
        bool typo;
    };
    const Chinese texts[] = {
        {u"他是个咄咄逼人的的人。"_s, true}, {u"昨晚我领居家着火了。"_s, true},
        {u"他的的确确来过。"_s, false},      {u"汤姆问我我是不是累了。"_s, false},
        {u"我的邻居很友好。"_s, false},
    };
    // A doubled 的的 or the miswritten 领居 is flagged, while the reduplicated 的的确确 and 我我 across two
    // clauses are not.
    for (const Chinese& c : texts)
        EXPECT_EQ(HasEvidentChineseTypo(c.text), c.typo) << c.text.toStdString();
}

// A placeholder made from the headword is no example; a real collocation or sentence is.
TEST(ExampleQualityTest, PlaceholdersAreRecognised) {
    struct Case {
        QString english;
        QString word;
        bool placeholder;
    };
    // A bare headword, alone or with only "the", "to" or "be", is a placeholder; any further word,
    // even a repeated "the", makes a real example.
    const Case cases[] = {
        {u"the cathedral"_s, u"cathedral"_s, true},
        {u"to contemplate"_s, u"contemplate"_s, true},
        {u"be accustomed"_s, u"accustomed"_s, true},
        {u"The melody."_s, u"melody"_s, true},
        {u"enormous"_s, u"enormous"_s, true},
        {u"look after"_s, u"look after"_s, true},
        {u"an enormous house"_s, u"enormous"_s, false},
        {u"be accustomed to"_s, u"accustomed"_s, false},
        {u"the cathedral town"_s, u"cathedral"_s, false},
        {u"I'm accustomed to the climate."_s, u"accustomed"_s, false},
        {u"the the cathedral"_s, u"cathedral"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPlaceholderExample(c.english, c.word), c.placeholder) << c.english.toStdString();
}

// Existential "there" is no occurrence of the adverb 在那里; "there" of a place is.
TEST(ExampleLinkerTest, ExistentialThereIsNoPlace) {
    // Both entries carry a zk tag and a common rank, so each becomes a headword.
    ContentModel model = ModelOf({Entry(u"there"_s, u"adv. 在那里, 那里"_s, u"zk"_s, {}, 50),
                                  Entry(u"dog"_s, u"n. 狗"_s, u"zk"_s, {}, 800)});
    ExampleLinker linker(model);
    struct Case {
        QString english;
        QString chinese;
        QStringList tags;
        QStringList linked; // headwords linked, in sentence order
    };
    // The tags are Penn Treebank tags; EX marks existential "there" and RB the adverb.
    const Case cases[] = {
        {u"There's a dog in the yard."_s,
         u"院子里有一只狗。"_s,
         {u"EX"_s, u"DT"_s, u"NN"_s, u"IN"_s, u"DT"_s, u"NN"_s},
         {u"dog"_s}},
        {u"The dog is there."_s,
         u"狗在那里。"_s,
         {u"DT"_s, u"NN"_s, u"VBZ"_s, u"RB"_s},
         {u"dog"_s, u"there"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english.toStdString());
        ExampleText text;
        text.english = c.english;
        text.chinese = c.chinese;
        text.tokens = Tokens(c.english);
        text.tags = c.tags;
        model.examples.append(text);
        const int example = int(model.examples.size()) - 1;
        QList<ResolvedToken> resolved;
        for (const SentenceToken& token : text.tokens) {
            // The contraction "there's" is mapped to "there" by hand; tokens that are not
            // headwords resolve to an empty word.
            const QString word = token.key == u"there's"_s ? u"there"_s : token.key;
            resolved.append({model.find(word) >= 0 ? word : QString(), QChar()});
        }
        // Only links added after this count are read, so each case sees its own links, not those
        // of earlier cases.
        const qsizetype before = model.links.size();
        linker.linkWords(example, resolved);
        QStringList linked;
        for (qsizetype l = before; l < model.links.size(); ++l)
            linked.append(model.headwords[model.links[l].headword].text);
        EXPECT_EQ(linked, c.linked);
    }
}

// Of seven sentences that contain a sense, the chosen examples are at most three, none too short,
// none with a typo, none a near copy of another; sentences of a comfortable length come first.
TEST(ExampleQualityTest, ChosenExamplesKeepTheLimits) {
    // A single headword, so every link below points at sense 0 of "climate".
    ContentModel model = ModelOf({Entry(u"climate"_s, u"n. 气候"_s, u"gk"_s, {}, 3000)});
    const QList<std::pair<QString, QString>> sentences = {
        {u"Climate matters."_s, u"气候很重要。"_s},                            // too short
        {u"I'm accustomed to the climate."_s, u"我对这气候习惯了。"_s},        // chosen
        {u"I'm accustomed to the climate here."_s, u"我习惯了这里的气候。"_s}, // near copy
        {u"The climate here is mild."_s, u"这里的的气候温和。"_s},             // typo
        {u"Japan has a mild climate."_s, u"日本气候温和。"_s},                 // chosen
        {u"The climate of this island is very pleasant in winter."_s, u"这个岛冬天的气候很宜人。"_s},
        {u"Scientists who study the climate of the whole planet have warned for many years that it "
         u"is getting warmer than it has ever been."_s,
         u"研究整个地球气候的科学家多年来一直警告说气候正在变暖。"_s}, // long: only when needed
    };
    const int climate = model.find(u"climate"_s);
    ExampleLinker linker(model);
    for (const auto& [english, chinese] : sentences) {
        ExampleText text;
        // Example ids start at 1 while link indexes start at 0.
        text.id = int(model.examples.size()) + 1;
        text.english = english;
        text.chinese = chinese;
        text.tokens = Tokens(english);
        model.examples.append(text);
        // Every sentence is linked to the sense; chooseExamples then decides which links become
        // examples.
        linker.addLink({int(model.examples.size()) - 1, climate, 0, u"climate"_s, 0});
    }
    linker.chooseExamples();
    QStringList chosen;
    for (const Link& link : model.links) {
        if (link.isExample)
            chosen.append(model.examples[link.example].english);
    }
    // Sorting makes the check ignore the order in which examples were chosen.
    chosen.sort();
    EXPECT_EQ(chosen, (QStringList{u"I'm accustomed to the climate."_s, u"Japan has a mild climate."_s,
                                   u"The climate of this island is very pleasant in winter."_s}));
}

} // namespace
