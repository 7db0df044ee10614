// SPDX-License-Identifier: GPL-3.0-or-later

// The pure rules of the main window: tab hit test, medal arithmetic, the day's target, the display
// checks, page-button captions, hint texts, option numbers and the contact lines of 关于.
#include "aboutcontroller.h"
#include "bookfigures.h"
#include "bottombar.h"
#include "displaycheck.h"
#include "hintline.h"
#include "qstringprinter.h"
#include "screentext.h"
#include "tabs.h"
#include "useroptions.h"

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

// The table probes each edge of the hot zones. Rows 30 to 54 answer, and each tab's x range is
// closed at both ends: 60 is still 学习, 61 is not.
TEST(HitTab, ZonesAndRowsAnswerExactly) {
    struct Case {
        int x, y;
        std::optional<ScreenState> expected;
        const char* why;
    };
    const Case cases[] = {
        {20, 28, std::nullopt, "above the hot rows"},
        {20, 29, std::nullopt, "tab row starts at 29 but the zone at 30"},
        {20, 30, ScreenState::Learn, "first hot row"},
        {20, 54, ScreenState::Learn, "last hot row"},
        {20, 55, std::nullopt, "below the hot rows"},
        {9, 40, std::nullopt, "left of the first zone"},
        {10, 40, ScreenState::Learn, "left edge of 学习"},
        {60, 40, ScreenState::Learn, "right edge of 学习"},
        {61, 40, std::nullopt, "gap between 学习 and 评测"},
        {66, 40, ScreenState::Exam, "评测"},
        {140, 33, ScreenState::Record, "记录"},
        {228, 40, ScreenState::Dict, "right edge of 词典"},
        {285, 40, ScreenState::About, "关于 is one pixel wider"},
        {286, 40, std::nullopt, "gap after 关于"},
        {290, 40, ScreenState::Help, "帮助"},
        {340, 40, ScreenState::Help, "right edge of 帮助"},
        {341, 40, std::nullopt, "right of the last zone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The coordinates are streamed as well, since SCOPED_TRACE shows only the reason.
        EXPECT_EQ(HitTab(c.x, c.y), c.expected) << "x=" << c.x << " y=" << c.y;
    }
}

// Markers sit 56 pixels apart starting at 8, in kTabs order. TabOfState must return a pointer into
// kTabs itself, so that it compares equal to &kTabs[i].
TEST(HitTab, EveryTabHasItsMarkerPlace) {
    const int markerX[] = {8, 64, 120, 176, 232, 288};
    for (size_t i = 0; i < kTabs.size(); ++i) {
        SCOPED_TRACE(kTabs[i].caption.toString().toStdString());
        EXPECT_EQ(kTabs[i].markerX, markerX[i]);
        EXPECT_EQ(TabOfState(kTabs[i].formState), &kTabs[i]);
    }
    // 6 is cast in because no enumerator names it; the lookup must answer nullptr for any state
    // without a tab, Startup included.
    EXPECT_EQ(TabOfState(static_cast<ScreenState>(6)), nullptr) << "no screen state 6";
    EXPECT_EQ(TabOfState(ScreenState::Startup), nullptr);
}

// 1800 items give 300, 60 and 12, which are 1800/6, 1800/30 and 1800/150. With 149 items the star
// unit truncates to 0.
TEST(Medals, UnitsFollowTheItemCount) {
    const MedalUnits units = MedalUnitsForItems(1800);
    EXPECT_EQ(units.sun, 300);
    EXPECT_EQ(units.moon, 60);
    EXPECT_EQ(units.star, 12);
    const MedalUnits small = MedalUnitsForItems(149);
    EXPECT_EQ(small.star, 0) << "Int(149 / 150)";
}

// Counting is greedy from the largest unit: suns first, moons from the rest, stars from what is
// left. Negative points count as none, and zero units yield zero medals instead of dividing by
// zero.
TEST(Medals, CountsSunsThenMoonsThenStarsFromTheRest) {
    struct Case {
        int points;
        MedalUnits units;
        MedalCounts expected;
        const char* why;
    };
    const Case cases[] = {
        {1000, {800, 160, 32}, {1, 1, 1}, "1000-800=200; 200/160=1 rest 40; 40/32=1"},
        {799, {800, 160, 32}, {0, 4, 4}, "below a sun: 799/160=4 rest 159; 159/32=4"},
        {437, {300, 60, 12}, {1, 2, 1}, "437-300=137; 137/60=2 rest 17; 17/12=1"},
        {31, {800, 160, 32}, {0, 0, 0}, "less than a star"},
        {0, {800, 160, 32}, {0, 0, 0}, "no points"},
        {-5, {800, 160, 32}, {0, 0, 0}, "negative points earn nothing"},
        {500, {0, 0, 0}, {0, 0, 0}, "a book too small for units"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CountMedals(c.points, c.units), c.expected);
    }
}

// The base is items/120, or items/150 for 高考 books, rounded half to even. It is then scaled by the
// learned count: 0.7 up to 299, 0.8 at 350, 0.9 from 400 to 499, and unchanged from 500. For
// example, 4800 items with 350 learned: 40 × 0.8 = 32.
TEST(DailyTarget, BaseByBookAndScaledByExperience) {
    struct Case {
        int items;
        const char* book;
        int learned;
        int expected;
        const char* why;
    };
    const Case cases[] = {
        {4800, "大学英语四级词汇及常用词组", 350, 32, "4800/120=40, times 0.8"},
        {4800, "大学英语四级词汇及常用词组", 299, 28, "up to 299: 0.7"},
        {4800, "大学英语四级词汇及常用词组", 400, 36, "400-499: 0.9"},
        {4800, "大学英语四级词汇及常用词组", 500, 40, "from 500 on: unchanged"},
        {3600, "高考英语大纲词汇及常用词组", 600, 24, "高考 books divide by 150"},
        {300, "中考英语大纲词汇及常用词组", 600, 2, "300/120=2.5 ties to even 2"},
        {420, "中考英语大纲词汇及常用词组", 600, 4, "420/120=3.5 ties to even 4"},
        {0, "", 0, 0, "no book"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DailyTarget(c.items, QString::fromUtf8(c.book), c.learned), c.expected);
    }
    // DailyTargetBase gives the unscaled base alone: 3600/150 = 24.
    EXPECT_EQ(DailyTargetBase(3600, u"高考英语大纲词汇及常用词组"_s), 24);
}

// The scaling message wins whenever the DPI differs from 96, even on a large screen. Only at 96 is
// the screen size checked, with 1000 by 720 accepted as the minimum.
TEST(DisplayCheck, ScalingIsCheckedBeforeTheScreenSize) {
    const QString scaling = u"您需要将DPI设置为默认值才能运行本软件。\n\n"
                            u"Windos XP设置方法: 右击桌面→属性→设置→高级→正常尺寸96DPI；\n\n"
                            u"Windos 7设置方法: 右击桌面→桌面分辨率→放大或缩小文本→较小(S)-100%(默认)。"_s;
    const QString tooSmall = u"您的屏幕分辨率太低或没有将DPI设置为默认值！"_s;
    struct Case {
        double dpi;
        QSize screen;
        QString expected;
        const char* why;
    };
    const Case cases[] = {
        {96, {1280, 1024}, QString(), "fit"},
        {96, {1000, 720}, QString(), "exactly the minimum"},
        {120, {1920, 1080}, scaling, "125 % scaling"},
        {144, {800, 600}, scaling, "scaling wins over size"},
        {96, {999, 1024}, tooSmall, "one pixel too narrow"},
        {96, {1280, 719}, tooSmall, "one pixel too low"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DisplayProblem(SinkWidthAtDpi(c.dpi), c.screen), c.expected);
    }
    // The sink width grows with the DPI: 158 at 96, and 158 × 120 / 96 = 197.5, rounded to 198, at
    // 120.
    EXPECT_EQ(SinkWidthAtDpi(96), 158);
    EXPECT_EQ(SinkWidthAtDpi(120), 198);
}

// The place is not linear in the length: 2 characters give 25 and 3 give 18, while from 5 on each
// character moves it 3 left, reaching -2 at 9.
TEST(PageButtons, CaptionPlaceFollowsLength) {
    const std::pair<int, int> places[] = {{2, 25}, {3, 18}, {5, 10}, {6, 7}, {7, 4}, {8, 1}, {9, -2}};
    for (const auto& [length, x] : places) {
        SCOPED_TRACE(length);
        EXPECT_EQ(PageCaptionX(length), x);
    }
}

// The reminder is appended only below 40 characters; at exactly 40 the hint is kept as it is.
TEST(UseHint, ReminderOnlyBelowFortyCharacters) {
    const QString reminder = u"（请随时查看此处的操作提示）"_s;
    const QString short39(39, u'字');
    const QString long40(40, u'字');
    EXPECT_EQ(UseHintText(short39), short39 + reminder);
    EXPECT_EQ(UseHintText(long40), long40);
    EXPECT_EQ(UseHintText(u"操作提示：请选择一种评测项目开始测验。"_s),
              u"操作提示：请选择一种评测项目开始测验。（请随时查看此处的操作提示）"_s);
}

// Leading spaces are skipped, trailing non-digits ignored and a sign kept. Text with no leading
// number, or an empty string, reads as 0.
TEST(OptionNumber, ReadsTheLeadingNumber) {
    EXPECT_EQ(OptionNumber(u"14"_s), 14);
    EXPECT_EQ(OptionNumber(u" 7abc"_s), 7);
    EXPECT_EQ(OptionNumber(u"abc"_s), 0);
    EXPECT_EQ(OptionNumber(QString()), 0);
    EXPECT_EQ(OptionNumber(u"-3"_s), -3);
}

// The first argument is the requested size and the second the size in use. A request outside the
// applied sizes (17, 10 or 11.25 here) leaves the size in use.
TEST(TextWidthSize, OnlyListedSizesAreApplied) {
    EXPECT_EQ(AppliedTextWidthSize(14, 12), 14);
    EXPECT_EQ(AppliedTextWidthSize(22, 12), 22);
    EXPECT_EQ(AppliedTextWidthSize(17, 14), 14) << "17 is not applied: the previous size stays";
    EXPECT_EQ(AppliedTextWidthSize(10, 20), 20);
    EXPECT_EQ(AppliedTextWidthSize(11.25, 12), 12);
}

// The section names only the addresses given, home page before tracker. The request for steps
// follows only when a tracker is given, and with neither address the result is empty.
TEST(AboutContactLines, NameOnlyTheAddressesTheBuildHas) {
    struct Case {
        const char* why;
        QString homepage;
        QString bugtracker;
        QString expected;
    };
    const QString home = u"https://example.net/yh"_s;
    const QString issues = u"https://example.net/yh/issues"_s;
    const QString request = u"  使用中遇到问题，请写明操作步骤和屏幕上的提示信息，我们会尽快答复。\n"_s;
    const Case cases[] = {
        {"neither: no contact section at all, no invented address", {}, {}, {}},
        {"home page only", home, {}, u"\n联系我们：\n  项目主页：https://example.net/yh\n"_s},
        {"tracker only: it and the request for the steps",
         {},
         issues,
         u"\n联系我们：\n  问题反馈：https://example.net/yh/issues\n"_s + request},
        {"both, home page first", home, issues,
         u"\n联系我们：\n  项目主页：https://example.net/yh\n  问题反馈：https://example.net/yh/issues\n"_s +
             request},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(AboutContactLines(c.homepage, c.bugtracker), c.expected);
    }
}
