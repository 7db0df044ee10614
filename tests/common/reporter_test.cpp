// SPDX-License-Identifier: GPL-3.0-or-later

#include "projectlinks.h"
#include "recordingreporter.h"
#include "reporter.h"

#include <array>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The apology that opens every failure message; the expected texts below are built from it.
constexpr QStringView kApology = u"非常抱歉，程序遇到异常问题，麻烦您将错误信息告知我们，谢谢！";

} // namespace

// FailureMessage joins the apology, an empty line and the report. With a tracker it adds another
// empty line and a sentence naming it. SupportLine is empty exactly when no tracker is given.
TEST(FailureMessage, NamesTheIssueTrackerOnlyWhenTheBuildHasOne) {
    struct Case {
        const char* why;
        QString bugtracker;
        QString expected;
    };
    // A code, a blank, CRLF, then the description: the same layout as the reports built in the
    // guarded tests.
    const QString report = u"7015 \r\n磁盘已满"_s;
    const std::array<Case, 2> cases{{
        {"no tracker: the message ends with the report, no address is invented", QString(),
         kApology + u"\n\n"_s + report},
        {"a tracker: an empty line, then the line that names it", u"https://example.net/yh/issues"_s,
         kApology + u"\n\n"_s + report +
             u"\n\n请将以上信息连同操作步骤提交到 https://example.net/yh/issues ，我们会尽快答复您。"_s},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FailureMessage(report, c.bugtracker), c.expected);
        EXPECT_EQ(SupportLine(c.bugtracker).isEmpty(), c.bugtracker.isEmpty());
    }
}

TEST(FailureMessage, NoMessageNamesAnAddressThatReachesNobody) {
    // The old support mailbox was never set up; only the configured tracker may be named.
    const QString message = FailureMessage(u"1210 \r\nx"_s);
    EXPECT_FALSE(message.contains(u"support@"_s));
    EXPECT_FALSE(message.contains(u"example.org"_s));
    // The one-argument FailureMessage must equal the call that passes ProjectBugtracker(), the
    // tracker configured for the build.
    EXPECT_EQ(message, FailureMessage(u"1210 \r\nx"_s, ProjectBugtracker()));
}

TEST(FailureMessage, ReportErrorShowsTheWholeMessageUnderTheFriendlyTitle) {
    RecordingReporter reporter;
    ReportError(u"3070 Word:abc,\r\n无效"_s);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].title, u"友情提示："_s);
    // ReportError wraps its report with FailureMessage and the project tracker, and shows it under
    // the same title the guarded tests expect.
    EXPECT_EQ(reporter.messages[0].text, FailureMessage(u"3070 Word:abc,\r\n无效"_s, ProjectBugtracker()));
}
