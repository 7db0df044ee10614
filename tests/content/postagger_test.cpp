// SPDX-License-Identifier: GPL-3.0-or-later

// The part-of-speech tagger that Node runs over the example sentences, and what its tags mean here.
#include "contenttestsupport.h"
#include "failure.h"
#include "postagger.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PosTaggerTest, TagsGiveTheWordClassFamilies) {
    const std::pair<QString, QString> cases[] = {
        {u"NN"_s, u"n"_s},      {u"NNS"_s, u"n"_s},   {u"VB"_s, u"v"_s},     {u"VBD"_s, u"v"_s},
        {u"VBG"_s, u"v"_s},     {u"VBN"_s, u"v"_s},   {u"VBZ"_s, u"v"_s},    {u"JJ"_s, u"adj"_s},
        {u"JJR"_s, u"adj"_s},   {u"RB"_s, u"adv"_s},  {u"IN"_s, u"prep."_s}, {u"CC"_s, u"conj."_s},
        {u"PRP"_s, u"pron."_s}, {u"MD"_s, u"aux."_s}, {u"NNP"_s, QString()}, {u"DT"_s, QString()},
        {u"."_s, QString()},
    };
    for (const auto& [tag, family] : cases) {
        SCOPED_TRACE(tag.toStdString());
        EXPECT_EQ(FamilyOfTag(tag), family);
    }
    EXPECT_TRUE(IsProperNounTag(u"NNP"_s));
    EXPECT_TRUE(IsProperNounTag(u"NNPS"_s));
    EXPECT_FALSE(IsProperNounTag(u"NN"_s));
}

// The real tagger: one tag per token, the class a teacher would name, also for an empty sentence.
TEST(PosTaggerTest, TheTaggerTagsEveryToken) {
    QString error;
    const PosTaggerSetup setup = FetchTaggerCache(error);
    if (setup.node.isEmpty()) {
        if (!SkipsAllowed())
            FAIL() << "the tagger could not be installed: " << error.toStdString();
        GTEST_SKIP() << "the tagger could not be installed: " << error.toStdString();
    }
    const QList<QStringList> tags =
        TagSentences(setup, {{u"He"_s, u"sang"_s, u"while"_s, u"working"_s},
                             {},
                             {u"The"_s, u"air"_s, u"is"_s, u"thin"_s, u"at"_s, u"the"_s, u"top"_s, u"of"_s,
                              u"the"_s, u"mountain"_s}});
    ASSERT_EQ(tags.size(), 3);
    ASSERT_EQ(tags[0].size(), 4);
    EXPECT_EQ(FamilyOfTag(tags[0][1]), u"v"_s);
    EXPECT_EQ(FamilyOfTag(tags[0][2]), u"prep."_s); // "while" here joins clauses; it is no noun
    EXPECT_TRUE(tags[1].isEmpty());
    ASSERT_EQ(tags[2].size(), 10);
    EXPECT_EQ(FamilyOfTag(tags[2][6]), u"n"_s); // "the top of"
    EXPECT_EQ(FamilyOfTag(tags[2][3]), u"adj"_s);
}

// A tagger that cannot run or a token it cannot be given stops the build.
TEST(PosTaggerTest, FailuresStopTheBuild) {
    const PosTaggerSetup missingProgram{u"/nonexistent/node"_s, QStringLiteral(YH_TAGGER_SCRIPT),
                                        u"/nonexistent"_s};
    EXPECT_THROW(TagSentences(missingProgram, {{u"word"_s}}), Failure);
    EXPECT_THROW(TagSentences(missingProgram, {{u"two\twords"_s}}), Failure);
    EXPECT_THROW(TagSentences(missingProgram, {{QString()}}), Failure);
}

} // namespace
