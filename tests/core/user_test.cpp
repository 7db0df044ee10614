// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's key credit, the typing level learned from it and the stored option flags: the
// pure part of the user, without the records.
#include "ask.h"
#include "user.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// OptionFlag reads "1" and "-1" as true, and "True" in either capital form as true. "0", "False"
// and a null QString read as false, so a flag that was never stored counts as off.
TEST(OptionFlag, ReadsBothStoredForms) {
    EXPECT_TRUE(OptionFlag(u"1"_s));
    EXPECT_TRUE(OptionFlag(u"-1"_s));
    EXPECT_TRUE(OptionFlag(u"True"_s));
    EXPECT_TRUE(OptionFlag(u"true"_s));
    EXPECT_FALSE(OptionFlag(u"0"_s));
    EXPECT_FALSE(OptionFlag(u"False"_s));
    EXPECT_FALSE(OptionFlag(QString()));
}

// Every case starts from the same user: level 0.8, 2.0 s credited over 3 keys. One call must
// therefore raise KeyCnt to exactly 4 and KeyTimes by exactly the value CreditKey returns.
// BackTime is 0.8, the level itself, in both Back-space cases, whatever the pause. For every other
// key it stays 0.
TEST(KeyCredit, CreditsEachKeyByItsPauseAndKind) {
    struct Case {
        const char* why;
        float elapsed;
        bool backSpace;
        bool blank;
        float credited;
        bool thought;
        float backTime;
    };
    // Level 0.8: thought over above 1.744 s, credit at most 1.28 s, a Back-space after more than
    // 1.6 s gets 1.6 s.
    const Case cases[] = {
        {"a key in normal time counts as it is", 0.5f, false, false, 0.5f, false, 0.0f},
        {"a slow key counts at most 1.6 levels", 1.5f, false, false, 1.28f, false, 0.0f},
        {"just below the thinking pause", 1.74f, false, false, 1.28f, false, 0.0f},
        {"a pause above 2.18 levels is thinking", 2.0f, false, false, 1.28f, true, 0.0f},
        {"a Back-space after a long pause gets two levels", 10.0f, true, false, 1.6f, false, 0.8f},
        {"a Back-space after a short pause counts as a key", 1.5f, true, false, 1.28f, false, 0.8f},
        {"a quick blank counts a whole level", 0.3f, false, true, 0.8f, false, 0.0f},
        {"a blank at the level counts as it is", 1.0f, false, true, 1.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new User and Ask for each case, so that Thought or BackTime set by one case cannot
        // leak into the next.
        User user;
        user.SpellLevel = 0.8f;
        user.KeyTimes = 2.0f;
        user.KeyCnt = 3;
        Ask ask;
        EXPECT_FLOAT_EQ(user.CreditKey(ask, c.elapsed, c.backSpace, c.blank), c.credited);
        EXPECT_FLOAT_EQ(user.KeyTimes, 2.0f + c.credited);
        EXPECT_EQ(user.KeyCnt, 4);
        EXPECT_EQ(ask.Thought, c.thought);
        EXPECT_FLOAT_EQ(ask.BackTime, c.backTime);
    }
}

// The 5 s pause marks Thought, and the quick key after it does not clear it. KeyCnt starts at 0 on
// a default user, so both keys are counted.
TEST(KeyCredit, ThinkingStaysMarkedForTheAttempt) {
    User user;
    Ask ask;
    user.CreditKey(ask, 5.0f, false, false);
    user.CreditKey(ask, 0.2f, false, false);
    EXPECT_TRUE(ask.Thought);
    EXPECT_EQ(user.KeyCnt, 2);
}

// Worked cases at level 0.8. An average of 5/10 = 0.5 is faster, so the level moves halfway: 0.8 +
// (0.5 − 0.8)/2 = 0.65. An average of 12/10 = 1.2 is slower, so it moves a tenth: 0.8 + 0.04 =
// 0.84. From 0.25, halfway to 0.1 would be 0.175, which is held at 0.2. KeyCnt 0 leaves the level
// unchanged instead of dividing by zero.
TEST(FingerLevel, MovesHalfwayWhenFasterATenthWhenSlower) {
    struct Case {
        const char* why;
        float level;
        float keyTimes;
        int keyCnt;
        float expected;
    };
    const Case cases[] = {
        {"faster: halfway", 0.8f, 5.0f, 10, 0.65f},
        {"slower: a tenth of the way", 0.8f, 12.0f, 10, 0.84f},
        {"never below 0.2", 0.25f, 1.0f, 10, 0.2f},
        {"no keys keep the level", 0.7f, 0.0f, 0, 0.7f},
        {"the run's average equal to the level", 0.5f, 2.5f, 5, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        User user;
        user.SpellLevel = c.level;
        user.KeyTimes = c.keyTimes;
        user.KeyCnt = c.keyCnt;
        // A tolerance rather than exact equality, because the halfway and tenth steps are done in
        // float.
        EXPECT_NEAR(user.hFingerLevel(), c.expected, 1e-6);
    }
}
