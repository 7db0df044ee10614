// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "recordingreporter.h"
#include "rounding.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// One rounding case: the input, the expected result, and the reason printed on failure.
struct RoundCase {
    float in;
    float out;
    const char* why;
};

} // namespace

// Ties are judged on the float's exact binary value, not its decimal spelling. 0.25f is exactly a
// tie and goes to the even 0.2. 0.35f is stored as 0.3499999…, so it rounds down to 0.3 and no tie
// rule is involved.
TEST(Rounding, RoundTenthRoundsTheValueItselfAndSendsExactTiesToEven) {
    const RoundCase cases[] = {
        {0.25f, 0.2f, "tie goes down to the even tenth"},
        {0.75f, 0.8f, "tie goes up to the even tenth"},
        {-1.26f, -1.3f, "negative: sign times rounded magnitude"},
        {-0.25f, -0.2f, "negative tie to even"},
        {0.35f, 0.3f, "binary 0.3499999… is below the tie"},
        {0.45f, 0.4f, "binary 0.4499999881… is below the tie"},
        {0.05f, 0.1f, "binary 0.0500000007… is not below 0.05"},
        {0.049f, 0.0f, "below 0.05"},
        {0.06f, 0.1f, "just above the tie"},
        {-0.04f, 0.0f, "small negative gives plain 0"},
        {0.0f, 0.0f, "zero"},
        {1e-30f, 0.0f, "far below one tenth"},
        {12345.67f, 12345.7f, "five whole digits"},
        {86387.5f, 86387.5f, "already a tenth"},
        {9.95f, 9.9f, "binary 9.9499998… stays below the tie"},
        {9.75f, 9.8f, "exact tie carries to even 98"},
        {19.5f / 2.0f, 9.8f, "exact tie computed"},
        {1e9f, 1e9f, "whole float beyond 2^23 stays"},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.why);
        // EXPECT_EQ compares floats exactly, so the result must be the very float written in the
        // case, such as 0.2f, and not a neighbour of it.
        EXPECT_EQ(RoundTenth(c.in), c.out) << c.in;
    }
}

// Unlike plain rounding, a value below 0.01 gives zero, judged on the stored value. 0.01f is held
// as 0.0099999998 and so gives 0, while 0.0100001f gives 0.01.
TEST(Rounding, RoundHundredthIsZeroBelowOneHundredthAndSendsTiesToEven) {
    const RoundCase cases[] = {
        {0.009f, 0.0f, "below 0.01 gives 0 although the nearest hundredth is 0.01"},
        {0.005f, 0.0f, "below 0.01"},
        {0.01f, 0.0f, "binary 0.0099999998 is below 0.01"},
        {0.0100001f, 0.01f, "just above 0.01"},
        {0.125f, 0.12f, "tie to even 12"},
        {0.135f, 0.14f, "binary 0.1350000053… is above the tie"},
        {0.015f, 0.01f, "binary 0.0149999996… is below the tie"},
        {-0.375f, -0.38f, "negative exact tie to even 38"},
        {2.675f, 2.67f, "binary 2.6749999… is below the tie"},
        {1.005f, 1.0f, "binary 1.0049999… is below the tie"},
        {-3.14159f, -3.14f, "plain rounding"},
        {99.999f, 100.0f, "carry"},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RoundHundredth(c.in), c.out) << c.in;
    }
}

// A NaN or infinite input gives 0 and exactly one message that contains the function's own code
// followed by 溢出. RoundTenth and RoundHundredth use different codes.
TEST(Rounding, ValueThatIsNotFiniteIsReportedWithTheOperationsCodeAndGivesZero) {
    const struct {
        float (*round)(float);
        float in;
        const char* code;
    } cases[] = {
        {RoundTenth, std::numeric_limits<float>::quiet_NaN(), "3035 "},
        {RoundTenth, -std::numeric_limits<float>::infinity(), "3035 "},
        {RoundHundredth, std::numeric_limits<float>::infinity(), "3040 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh reporter in each case, so each case must produce exactly one message of its own.
        RecordingReporter reporter;
        EXPECT_EQ(c.round(c.in), 0.0f);
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_TRUE(reporter.messages[0].text.contains(QString::fromLatin1(c.code) + u"溢出"));
    }
    RecordingReporter reporter;
    // A finite input reports nothing from either function.
    RoundTenth(1.5f);
    RoundHundredth(1.5f);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// The result follows the decimal the float prints as. StoredDecimal(2.675f, 2) gives 2.68, where
// RoundHundredth(2.675f) gives 2.67, and -1.0 passes through unchanged.
TEST(StoredDecimal, TakesTheFloatAsTheDecimalItPrintsAsAndRefusesWhatIsNotFinite) {
    const struct {
        float in;
        int decimals;
        double out;
        const char* why;
    } cases[] = {
        {0.56f, 3, 0.56, "0.56f is held as 0.5600000024, stored as 0.56"},
        {3.3333333f, 3, 3.333, "familiarity of a third"},
        {0.0005f, 3, 0.0, "tie of the binary product goes to even"},
        {2.675f, 2, 2.68, "the decimal 2.675 (binary 2.67499995) rounds up"},
        {-1.0f, 3, -1.0, "the unset familiarity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // EXPECT_DOUBLE_EQ allows a difference of up to four units in the last place, so the
        // result only has to be the double nearest the expected decimal.
        EXPECT_DOUBLE_EQ(StoredDecimal(c.in, c.decimals), c.out);
    }
    // Unlike the rounding functions, which report and return 0, StoredDecimal throws Failure for
    // input that is not finite.
    EXPECT_THROW(StoredDecimal(std::numeric_limits<float>::infinity(), 3), Failure);
    EXPECT_THROW(StoredDecimal(std::numeric_limits<float>::quiet_NaN(), 3), Failure);
}
