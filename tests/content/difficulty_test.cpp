// SPDX-License-Identifier: GPL-3.0-or-later

#include "difficulty.h"
#include "ecdict.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(DifficultyTest, FrequencyBandsAtTheirEdges) {
    // Band edges: ranks 1–1000 give band 1, 1001–3000 band 2, 3001–8000 band 3, 8001–20000 band 4,
    // anything above, kUnknownRank included, band 5.
    const std::pair<double, int> cases[] = {{1, 1},    {1000, 1}, {1001, 2},  {3000, 2},  {3001, 3},
                                            {8000, 3}, {8001, 4}, {20000, 4}, {20001, 5}, {kUnknownRank, 5}};
    for (const auto& [rank, band] : cases) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(FrequencyBand(rank), band);
    }
}

// Tags are parsed from space-separated text as in ECDICT; an empty text means no exam list.
TEST(DifficultyTest, NanduFromExaminationAndFrequency) {
    struct Case {
        const char* why;
        QString tags;
        double rank;
        bool capitalised;
        int nandu;
    };
    const Case cases[] = {
        {"a 中考 word is basic even when rare", u"zk gk"_s, 15000, false, 1},
        {"a 高考 word", u"gk cet4"_s, 5000, false, 2},
        {"a 六级 word of middling frequency", u"cet6"_s, 9000, false, 4},
        {"a 六级 word far commoner than its level: one lower", u"cet6"_s, 1500, false, 3},
        {"a 考研 word ranks with 四级", u"ky"_s, 5000, false, 3},
        {"an unlisted common word is not hard", u""_s, 500, false, 2},
        {"an unlisted word of the third band is hard", u""_s, 5000, false, 3},
        {"an unlisted rare word", u""_s, 50000, false, 5},
        {"a name is never glossed as hard", u""_s, 50000, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(WordNandu(ParseExamTags(c.tags), c.rank, c.capitalised), c.nandu);
    }
}

TEST(DifficultyTest, UseCountsFallWithRankAndSplitOverSenses) {
    // Rank 250 gives exactly 220 uses.
    EXPECT_EQ(WordUseCount(250), 220);
    EXPECT_GT(WordUseCount(1000), WordUseCount(2000));
    EXPECT_GE(WordUseCount(1000), 80); // the program seeds a higher familiarity from 80 on
    EXPECT_EQ(WordUseCount(kUnknownRank), 1);
    // Rank 0 and kUnknownRank both give the floor of 1.
    EXPECT_EQ(WordUseCount(0), 1);
    const QList<int> split = SplitUseCount(100, 3);
    ASSERT_EQ(split.size(), 3);
    EXPECT_GT(split[0], split[1]);
    EXPECT_GT(split[1], split[2]);
    // The parts may differ from 100 by one through rounding.
    EXPECT_NEAR(split[0] + split[1] + split[2], 100, 1);
    // A count of 1 over 4 senses still gives each sense 1, so the parts may sum past the whole.
    for (int c : SplitUseCount(1, 4))
        EXPECT_EQ(c, 1);
    EXPECT_LT(PhraseUseCount(3), PhraseUseCount(4));
    EXPECT_EQ(PhraseUseCount(1000), PhraseUseCount(2000)); // capped
}

TEST(DifficultyTest, RankCombinesBothCorpora) {
    EcdictEntry e;
    e.frq = 100;
    e.bnc = 400;
    // frq 100 and bnc 400 give 200, the geometric mean √(100·400); a zero bnc leaves frq alone,
    // and both zero give kUnknownRank.
    EXPECT_DOUBLE_EQ(FrequencyRank(e), 200);
    e.bnc = 0;
    EXPECT_DOUBLE_EQ(FrequencyRank(e), 100);
    e.frq = 0;
    EXPECT_DOUBLE_EQ(FrequencyRank(e), kUnknownRank);
}

} // namespace
