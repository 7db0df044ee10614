// SPDX-License-Identifier: GPL-3.0-or-later

#include "guarded.h"
#include "recordingreporter.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

// guarded catches the thrown Failure, reports it once, and returns the neutral value given as its
// third argument, -1 here.
TEST(Guarded, ReportsCodeContextAndDescriptionOnceAndReturnsNeutral) {
    RecordingReporter reporter;
    const int result =
        guarded(u"1210 ", u"X:140,Y:33,"_s, -1, []() -> int { throw Failure(u"索引超出范围"_s); });
    EXPECT_EQ(result, -1);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].title, u"友情提示："_s);
    // The report is the code, then the context, then CRLF, then the failure's description, all
    // wrapped by FailureMessage.
    EXPECT_EQ(reporter.messages[0].text, FailureMessage(u"1210 X:140,Y:33,\r\n索引超出范围"_s));
    EXPECT_TRUE(reporter.messages[0].text.startsWith(
        u"非常抱歉，程序遇到异常问题，麻烦您将错误信息告知我们，谢谢！\n\n1210 X:140,Y:33,\r\n索引超出范围"_s));
}

// With an empty context no line break is inserted and the description follows the code directly.
// Any space between them must therefore be part of the code, as in "3035 ".
TEST(Guarded, WithoutContextTheDescriptionFollowsTheCode) {
    EXPECT_EQ(FailureReportText(u"1340", QString(), u"x"_s), u"1340x"_s);
    EXPECT_EQ(FailureReportText(u"3035 ", QString(), u"overflow"_s), u"3035 overflow"_s);
}

TEST(Guarded, PassesResultThroughAndReportsNothingOnSuccess) {
    RecordingReporter reporter;
    EXPECT_EQ(guarded(u"3100 ", QString(), 0, [] { return 7; }), 7);
    bool ran = false;
    // This overload has no neutral value and takes a callable that returns nothing.
    guarded(u"3100 ", QString(), [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST(Guarded, StandardExceptionsAreReportedTooButProgramEndPassesThrough) {
    RecordingReporter reporter;
    guarded(u"3070 ", u"Word:abc,"_s, [] { throw std::runtime_error("disk full"); });
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"3070 Word:abc,\r\ndisk full"));

    // guarded does not catch ProgramEnd, yet the text given to EndProgram is still recorded,
    // unchanged, as the second message.
    EXPECT_THROW(guarded(u"1180", QString(), [] { EndProgram(u"友情提示："_s, u"数据未找到！"_s); }),
                 ProgramEnd);
    ASSERT_EQ(reporter.messages.size(), 2);
    EXPECT_EQ(reporter.messages[1].text, u"数据未找到！"_s);
}
