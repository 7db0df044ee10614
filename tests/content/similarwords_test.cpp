// Similar words offered as the wrong choices of a meaning test.
#include "contenttestsupport.h"
#include "similarwords.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Without look-alikes or a resemble group, the wrong choices for a noun are words of similar
// frequency that are nouns first of all: "growl" and "whisper" have a noun sense, but a learner
// meets them as verbs.
TEST(SimilarWordsTest, FrequencyNeighboursMustBeOfTheSensesClassFirst) {
    ContentModel model = ModelOf({
        Entry(u"handwriting"_s, u"n. 笔迹"_s, u"gk"_s, {}, 3000),
        Entry(u"growl"_s, u"v. 咆哮\\nn. 咆哮声"_s, u"gk"_s, {}, 3001),
        Entry(u"whisper"_s, u"v. 低语\\nn. 耳语"_s, u"gk"_s, {}, 2999),
        Entry(u"napkin"_s, u"n. 餐巾"_s, u"gk"_s, {}, 3002),
        Entry(u"pencil"_s, u"n. 铅笔"_s, u"gk"_s, {}, 2998),
        Entry(u"postcard"_s, u"n. 明信片"_s, u"gk"_s, {}, 3003),
    });
    const int handwriting = model.find(u"handwriting"_s);
    ASSERT_GE(handwriting, 0);
    ExampleText text;
    text.english = u"She has beautiful handwriting."_s;
    model.examples.append(text);
    Link link;
    link.example = 0;
    link.headword = handwriting;
    link.sense = 0;
    link.isExample = true;
    model.links.append(link);

    const QList<SimilarList> lists = BuildSimilarLists(model, {}, {});
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists.first().headword, handwriting);
    QStringList words = lists.first().words;
    words.sort();
    EXPECT_EQ(words, (QStringList{u"napkin"_s, u"pencil"_s, u"postcard"_s}));
}

} // namespace
