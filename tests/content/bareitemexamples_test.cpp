// SPDX-License-Identifier: GPL-3.0-or-later

// Real examples for the items that the linker left without any: a sentence of the corpus once
// more, then an English usage example; never a placeholder made from the headword.
#include "bareitemexamples.h"
#include "contenttestsupport.h"
#include "examplelinker.h"
#include "examplequality.h"
#include "failure.h"
#include "itemplanner.h"
#include "lemmatizer.h"
#include "meaningparser.h"
#include "tokenresolver.h"
#include "usageexamples.h"

#include <gtest/gtest.h>
#include <memory>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class BareItemExamplesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QList<EcdictEntry> entries = {
            Entry(u"accustom"_s, u"vt. 使习惯"_s, u"ky"_s, u"p:accustomed/d:accustomed/3:accustoms"_s, 9000),
            Entry(u"accustomed"_s, u"a. 习惯的, 通常的"_s, u"gk"_s, {}, 8000),
            Entry(u"enormous"_s, u"a. 巨大的, 庞大的"_s, u"gk"_s, {}, 7000),
            Entry(u"house"_s, u"n. 房子, 住宅"_s, u"zk"_s, u"s:houses"_s, 300),
            Entry(u"boulder"_s, u"n. 巨石"_s, {}, {}, 20000),
            Entry(u"climate"_s, u"n. 气候"_s, u"gk"_s, {}, 3000),
            Entry(u"here"_s, u"adv. 这里"_s, u"zk"_s, {}, 100),
            Entry(u"was"_s, u"v. 是"_s, u"zk"_s, u"0:be/1:p"_s, 20),
            Entry(u"be"_s, u"v. 是"_s, u"zk"_s, u"p:was/d:been"_s, 10),
            Entry(u"old"_s, u"a. 老的, 旧的"_s, u"zk"_s, {}, 200),
        };
        model = ModelOf(entries);
        for (const EcdictEntry& e : entries) {
            dict.add(e);
            lemmas.addExchange(e.word, e.exchange);
        }
        resolver = std::make_unique<TokenResolver>(dict, lemmas);
        linker = std::make_unique<ExampleLinker>(model);
    }

    // Adds a tagged sentence whose token `token` the linker gave to `headword`'s first sense.
    int sentence(const QString& english, const QString& chinese, const QStringList& tags,
                 const QString& linkedTo, int token) {
        ExampleText text;
        text.id = int(model.examples.size()) + 1;
        text.english = english;
        text.chinese = chinese;
        text.tokens = TokenizeEnglish(english);
        text.tags = tags;
        model.examples.append(text);
        const int example = int(model.examples.size()) - 1;
        linker->addLink({example, model.find(linkedTo), 0, text.tokens[token].core, 0});
        return example;
    }

    // The example texts linked as examples of `word`.
    QStringList examplesOf(const QString& word) const {
        QStringList texts;
        for (const Link& link : model.links) {
            if (link.isExample && link.headword == model.find(word))
                texts.append(model.examples[link.example].english);
        }
        return texts;
    }

    Item firstItem(const QString& word) const { return model.headwords[model.find(word)].items.first(); }

    Ecdict dict;
    Lemmatizer lemmas;
    ContentModel model;
    std::unique_ptr<TokenResolver> resolver;
    std::unique_ptr<ExampleLinker> linker;
};

// "accustomed" read as a form of "accustom" everywhere: the sentences are looked at again, and
// one is taken only where the tagger's class and the translation both fit the adjective.
TEST_F(BareItemExamplesTest, ASentenceGivenToAnotherWordIsTakenBackOnBothWitnesses) {
    sentence(u"I'm accustomed to the climate here."_s, u"我习惯了这里的气候。"_s,
             {u"PRP"_s, u"VBN"_s, u"TO"_s, u"DT"_s, u"NN"_s, u"RB"_s}, u"accustom"_s, 1);
    sentence(u"He accustomed himself to the cold."_s, u"他使自己习惯了寒冷。"_s, // a verb
             {u"PRP"_s, u"VBD"_s, u"PRP"_s, u"TO"_s, u"DT"_s, u"NN"_s}, u"accustom"_s, 1);
    sentence(u"I'm accustomed to it."_s, u"我对此不在乎。"_s, // the translation shows no sense
             {u"PRP"_s, u"VBN"_s, u"TO"_s, u"PRP"_s}, u"accustom"_s, 1);
    sentence(u"Accustomed, he was."_s, u"他习惯了。"_s, // too short
             {u"JJ"_s, u"PRP"_s, u"VBD"_s}, u"accustom"_s, 0);
    // A capitalised word is a noun for the tagger's proper-noun tag, when the translation shows it.
    sentence(u"The Climate Office opened here."_s, u"气候办公室在这里开张。"_s,
             {u"DT"_s, u"NNP"_s, u"NNP"_s, u"VBD"_s, u"RB"_s}, u"here"_s, 4);
    const UsageExamples none;
    BareItemExamples bare(model, *linker, *resolver, lemmas, none, 100, 1000001);
    const qsizetype texts = model.examples.size();
    EXPECT_TRUE(bare.give(model.find(u"accustomed"_s), firstItem(u"accustomed"_s)));
    EXPECT_EQ(examplesOf(u"accustomed"_s), QStringList{u"I'm accustomed to the climate here."_s});
    EXPECT_EQ(model.examples.size(), texts) << "no text is made up";
    EXPECT_TRUE(bare.give(model.find(u"climate"_s), firstItem(u"climate"_s)));
    EXPECT_EQ(examplesOf(u"climate"_s),
              (QStringList{u"The Climate Office opened here."_s, u"I'm accustomed to the climate here."_s}));
    EXPECT_EQ(bare.fromSentences(), 2);
    EXPECT_EQ(bare.fromUsage(), 0);
}

// A usage example of the word in the item's class: four words and more make a sentence,
// fewer a collocation, both without a translation; never one with a word the learner has not met
// at that level, one of another word class, or a placeholder.
TEST_F(BareItemExamplesTest, UsageExamplesOfTheItemsClassAndLevel) {
    UsageExamples usage;
    usage.add(u"enormous"_s, u"adj"_s, u"an enormous boulder"_s);             // boulder: in no book
    usage.add(u"enormous"_s, u"adj"_s, u"an enormous house"_s);               // a collocation
    usage.add(u"enormous"_s, u"adj"_s, u"The old house was enormous."_s);     // a sentence
    usage.add(u"enormous"_s, u"adj"_s, u"an enormous"_s);                     // a placeholder
    usage.add(u"enormous"_s, u"n"_s, u"the enormous of the house was old"_s); // another class
    BareItemExamples bare(model, *linker, *resolver, lemmas, usage, 100, 1000001);
    const int enormous = model.find(u"enormous"_s);
    ASSERT_TRUE(bare.give(enormous, firstItem(u"enormous"_s)));
    EXPECT_EQ(examplesOf(u"enormous"_s),
              (QStringList{u"The old house was enormous."_s, u"an enormous house"_s}));
    QList<int> kinds;
    for (const Link& link : model.links) {
        if (link.headword != enormous)
            continue;
        const ExampleText& text = model.examples[link.example];
        kinds.append(text.kind);
        EXPECT_TRUE(text.chinese.isEmpty());
        EXPECT_EQ(text.credit, kUsageExampleCredit.toString());
        EXPECT_EQ(WordClassFamily(model.headwords[enormous].senses[link.sense].wordClass), u"adj"_s);
    }
    EXPECT_EQ(kinds, (QList<int>{1, 2}));
    EXPECT_EQ(model.examples[model.links.first().example].id, 100) << "sentences numbered after the corpus";
    EXPECT_EQ(bare.nextCollocationId(), 1000002);
    EXPECT_EQ(bare.fromUsage(), 1);

    // A word with no usable example is left without one.
    EXPECT_FALSE(bare.give(model.find(u"climate"_s), firstItem(u"climate"_s)));
}

TEST(UsageExamplesTest, ADamagedExtractStopsTheBuild) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray text; // empty: the file is not written
    };
    const Case cases[] = {
        {"missing file", {}},
        {"empty file", "\n"},
        {"unknown word class", "enormous\tx\tan enormous house\n"},
        {"row without its example", "enormous\tadj\n"},
        {"row with an empty example", "enormous\tadj\t \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        if (!c.text.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.text);
        }
        EXPECT_THROW(UsageExamples::load(path), Failure);
    }
    const QString good = dir.filePath(u"good"_s);
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("enormous\tadj\tan  enormous house\nhouse\tn\tThe house was old.\n");
    file.close();
    const UsageExamples usage = UsageExamples::load(good);
    EXPECT_EQ(usage.of(u"Enormous"_s, u"adj"_s), QStringList{u"an enormous house"_s});
    EXPECT_TRUE(usage.of(u"enormous"_s, u"n"_s).isEmpty());
}

} // namespace
