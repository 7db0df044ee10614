// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface, the screen-text helpers, the fonts and the operation-hint line on real
// widgets.
#include "fonts.h"
#include "hintline.h"
#include "memoryoptions.h"
#include "paintsurface.h"
#include "qstringprinter.h"
#include "screentext.h"
#include "standardtexts.h"
#include "typinghold.h"

#include <gtest/gtest.h>
#include <memory>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the font tests. It installs the substitutions once, so that 宋体 and the phonetic name
// resolve to installed families.
class Fonts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }
};

} // namespace

// The surface records each draw call as an item, in call order. clear() empties the items but
// keeps the background set with setBackground.
TEST(PaintSurface, KeepsEveryItemInOrderUntilCleared) {
    PaintSurface surface;
    surface.resize(200, 100);
    QPixmap picture(10, 10);
    picture.fill(Qt::green);
    // No font name is passed, so the item records 宋体.
    DrawText(surface, u"继 续"_s, 11, QColor(65, 105, 225), 25, 3);
    surface.addLine({22, 19}, {73, 19}, Qt::black);
    surface.addPicture({118, 0}, picture, u"sun.jpg"_s);
    surface.addRectangle({0, 0, 5, 5}, Qt::red);

    ASSERT_EQ(surface.items().size(), 4);
    const PaintItem& text = surface.items()[0];
    EXPECT_EQ(text.kind, PaintItem::Kind::Text);
    EXPECT_EQ(text.text, u"继 续"_s);
    EXPECT_EQ(text.pos, QPoint(25, 3));
    EXPECT_EQ(text.colour, QColor(65, 105, 225));
    EXPECT_EQ(text.fontFamily, u"宋体"_s) << "an empty font name means 宋体";
    EXPECT_EQ(text.size, 11);
    EXPECT_FALSE(text.bold);
    EXPECT_EQ(surface.items()[1].kind, PaintItem::Kind::Line);
    EXPECT_EQ(surface.items()[1].end, QPoint(73, 19));
    EXPECT_EQ(surface.items()[2].text, u"sun.jpg"_s);
    // texts() lists only text items; the picture's name, held in its text field, is left out.
    EXPECT_EQ(surface.texts(), QStringList{u"继 续"_s});

    surface.setBackground(picture, u"Bottom.jpg"_s);
    surface.clear();
    EXPECT_TRUE(surface.items().isEmpty());
    EXPECT_EQ(surface.backgroundName(), u"Bottom.jpg"_s) << "the background outlives clear()";
}

// Painting replays the recorded items: a pixel inside the rectangle is red and one outside it is
// not.
TEST(PaintSurface, ReplaysItsItemsWhenPainted) {
    PaintSurface surface;
    surface.resize(60, 30);
    surface.addRectangle({10, 10, 20, 10}, QColor(255, 0, 0));
    // grab() renders the widget into a pixmap, so the surface is never shown.
    const QImage shot = surface.grab().toImage();
    EXPECT_EQ(shot.pixelColor(15, 15), QColor(255, 0, 0));
    EXPECT_NE(shot.pixelColor(5, 5), QColor(255, 0, 0));
}

// Both pixmaps fail to load and are null. The picture is still recorded as an item, and painting
// it with a null background still yields a non-null grab.
TEST(PaintSurface, AMissingPictureDrawsNothingAndDoesNotCrash) {
    PaintSurface surface;
    surface.resize(40, 40);
    surface.setBackground(QPixmap(u"/nonexistent/Maintop.jpg"_s), u"Maintop.jpg"_s);
    surface.addPicture({0, 0}, QPixmap(u"/nonexistent/sun.jpg"_s), u"sun.jpg"_s);
    EXPECT_FALSE(surface.grab().isNull());
    EXPECT_EQ(surface.items().size(), 1);
}

// 宋体 must resolve to a family that draws Chinese, whether named or left empty. The phonetic name
// must resolve to the installed IPA family and cover the listed symbols.
TEST_F(Fonts, SongAndPhoneticNamesMapToInstalledFamilies) {
    const QFontInfo song(ScreenFont(u"宋体"_s, 12, false));
    EXPECT_TRUE(song.family().contains(u"CJK"_s) || song.family().contains(u"UMing"_s))
        << song.family().toStdString();
    const QRawFont songRaw = QRawFont::fromFont(ScreenFont(QString(), 12, false));
    EXPECT_TRUE(songRaw.supportsCharacter(QChar(u'语'))) << "宋体 must draw Chinese";

    // The later comparisons are only meaningful if the phonetic font exists, so a missing font
    // stops the test here.
    ASSERT_TRUE(hPhoneticFontInstalled());
    const QString phonetic = InstalledPhoneticFamily();
    const QRawFont raw = QRawFont::fromFont(ScreenFont(kPhoneticFamily.toString(), 14, true));
    EXPECT_EQ(raw.familyName().toLower().toStdString(), phonetic.toLower().toStdString())
        << "the phonetic name resolves to the IPA family";
    // The symbols are schwa, esh, eng, theta, eth, ash, the length mark and the primary stress
    // mark.
    for (const char16_t c : {u'ə', u'ʃ', u'ŋ', u'θ', u'ð', u'æ', u'ː', u'ˈ'})
        EXPECT_TRUE(raw.supportsCharacter(QChar(c))) << int(c);
}

// 幼圆 is kept only if installed and otherwise recorded as 宋体, with the bold flag surviving either
// way. Any other family name passed in is recorded unchanged.
TEST_F(Fonts, YouYuanFallsBackToSongWhenMissing) {
    PaintSurface surface;
    DrawText(surface, u"奖"_s, 14, Qt::black, 0, 0, true, u"幼圆"_s);
    DrawText(surface, u"x"_s, 14, Qt::black, 0, 0, false, u"Kingsoft Phonetic Plain"_s);
    ASSERT_EQ(surface.items().size(), 2);
    EXPECT_EQ(surface.items()[0].fontFamily, hFontInstalled() ? u"幼圆"_s : u"宋体"_s);
    EXPECT_TRUE(surface.items()[0].bold);
    EXPECT_EQ(surface.items()[1].fontFamily, u"Kingsoft Phonetic Plain"_s);
}

// TextWidth measures with the 宋体 screen font after treating each & as A, so "&B" and "AB" measure
// alike. An empty string is 0 wide.
TEST_F(Fonts, TextWidthMeasuresSongWithItsRules) {
    EXPECT_EQ(TextWidth(QString(), 14, false), 0);
    const int plain = TextWidth(u"AB"_s, 14, false);
    EXPECT_GT(plain, 0);
    EXPECT_EQ(TextWidth(u"&B"_s, 14, false), plain) << "& counts as A";
    EXPECT_EQ(TextWidth(u"A&"_s, 14, false), TextWidth(u"AA"_s, 14, false));
    EXPECT_EQ(plain, QFontMetrics(ScreenFont(u"宋体"_s, 14, false)).horizontalAdvance(u"AB"_s));

    const int at20 = TextWidth(u"语汇宝盒"_s, 20, false);
    EXPECT_GT(at20, TextWidth(u"语汇宝盒"_s, 12, false));
    // 17 is not one of the applied sizes: it measures with the size of the call before (12).
    EXPECT_EQ(TextWidth(u"语汇宝盒"_s, 17, false), TextWidth(u"语汇宝盒"_s, 12, false));
    // This call only sets the remembered size to 20; its result is unused, but it makes the next
    // 17 measure at 20.
    TextWidth(u"x"_s, 20, false);
    EXPECT_EQ(TextWidth(u"语汇宝盒"_s, 17, false), at20);
    // Bold text must never measure narrower than regular text.
    EXPECT_GE(TextWidth(u"word"_s, 14, true), TextWidth(u"word"_s, 14, false));
}

// The width is measured with the bold phonetic screen font. A larger size gives a wider result,
// and empty text is 0.
TEST_F(Fonts, PhoneticWidthUsesTheBoldPhoneticFont) {
    const QString ipa = u"ˈwɜːdz"_s;
    EXPECT_EQ(hPhonWidth(ipa, 12),
              QFontMetrics(ScreenFont(kPhoneticFamily.toString(), 12, true)).horizontalAdvance(ipa));
    EXPECT_GT(hPhonWidth(ipa, 16), hPhonWidth(ipa, 10));
    EXPECT_EQ(hPhonWidth(QString(), 12), 0);
}

// Each new hint is shown with the reminder, raises FlashTimes by one and starts the flashing.
// Showing the same text again counts nothing.
TEST(HintLineTest, ShowsTheHintWithTheReminderAndCountsFlashes) {
    MemoryOptions options;
    HintLine line;
    line.setOptions(&options);
    line.ShowUseHint(u"操作提示：请选择一种评测项目开始测验。"_s);
    EXPECT_EQ(line.text(), u"操作提示：请选择一种评测项目开始测验。（请随时查看此处的操作提示）"_s);
    EXPECT_EQ(options.values.value(u"FlashTimes"_s), u"1"_s);
    EXPECT_TRUE(line.isFlashing());

    // The same hint again changes nothing, not even the count.
    line.ShowUseHint(u"操作提示：请选择一种评测项目开始测验。"_s);
    EXPECT_EQ(options.values.value(u"FlashTimes"_s), u"1"_s);

    // This hint has more than 40 characters, so it gets no reminder. Being a new text, it raises
    // FlashTimes to 2.
    const QString longHint =
        u"操作提示：选择一种学习方式开始学习（若有需要复习的单词，程序会自动安排复习，复习完毕后自动安排学习新词）"_s;
    line.ShowUseHint(longHint);
    EXPECT_EQ(line.text(), longHint);
    EXPECT_EQ(options.values.value(u"FlashTimes"_s), u"2"_s);
}

// At rest the line is dark red (192, 0, 0). Each 800 ms tick turns dark red to red, red to black
// and black to red, and the 21st tick stops the timer with helpFlash at 21.
TEST(HintLineTest, FlashesRedAndBlackForAtMostTwentyOneTicks) {
    MemoryOptions options;
    HintLine line;
    line.setOptions(&options);
    EXPECT_EQ(line.colour(), QColor(192, 0, 0)) << "dark red at rest";
    line.ShowUseHint(u"提示"_s);
    ASSERT_TRUE(line.isFlashing());
    EXPECT_EQ(line.flashPeriodMs(), 800);
    line.flashTick();
    EXPECT_EQ(line.colour(), QColor(255, 0, 0)) << "dark red becomes red";
    line.flashTick();
    EXPECT_EQ(line.colour(), QColor(0, 0, 0)) << "red becomes black";
    line.flashTick();
    EXPECT_EQ(line.colour(), QColor(255, 0, 0)) << "black becomes red";
    for (int tick = 4; tick <= 20; ++tick)
        line.flashTick();
    EXPECT_TRUE(line.isFlashing()) << "20 ticks done, the timer still runs";
    line.flashTick();
    EXPECT_EQ(line.helpFlash(), 21);
    EXPECT_FALSE(line.isFlashing()) << "the timer stops on the tick after 20";
    // The colour is also written to the palette's WindowText, so the drawn text matches colour().
    EXPECT_EQ(line.palette().color(QPalette::WindowText), line.colour());
}

// FlashTimes counts hints up to 15. The 15th hint still starts the timer, but its first tick sees
// 15, stops it and leaves the colour unchanged. Later hints only change the text.
TEST(HintLineTest, FlashingStopsForGoodAfterFifteenHints) {
    MemoryOptions options;
    HintLine line;
    line.setOptions(&options);
    for (int i = 1; i <= 15; ++i) {
        line.ShowUseHint(u"提示 "_s + QString::number(i));
        EXPECT_EQ(options.values.value(u"FlashTimes"_s), QString::number(i));
    }
    // The 15th hint started the timer, but its first tick finds the count at 15 and stops it.
    const QColor before = line.colour();
    line.flashTick();
    EXPECT_FALSE(line.isFlashing());
    EXPECT_EQ(line.colour(), before);

    line.ShowUseHint(u"提示 16"_s);
    EXPECT_FALSE(line.isFlashing());
    EXPECT_EQ(options.values.value(u"FlashTimes"_s), u"15"_s) << "no further counting";
    EXPECT_TRUE(line.text().startsWith(u"提示 16"_s)) << "the text still changes";
}

// Without options no count can be kept, so the line shows the text with the reminder and never
// flashes.
TEST(HintLineTest, WithoutOptionsTheLineOnlyChangesItsText) {
    HintLine line;
    line.ShowUseHint(u"操作提示："_s);
    EXPECT_FALSE(line.isFlashing());
    EXPECT_EQ(line.text(), u"操作提示：（请随时查看此处的操作提示）"_s);
}

// The typing hold: keys typed or still queued during the hold never reach the focus, a key pressed
// during the hold is dropped on its late release too, Esc always passes, and keys flow again after.
TEST(TypingHoldTest, DropsEveryKeyOfTheHoldAndNoneAfter) {
    // The edit is shown and exposed so that the QTest key events reach it as they would in a real
    // window.
    QLineEdit edit;
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    // Records each key release and counts the Esc presses that reach the edit's filters. Returning
    // false lets every event go on to the edit.
    struct Seen : QObject {
        QList<int> releases;
        int escapes = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyRelease)
                releases.append(static_cast<QKeyEvent*>(event)->key());
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                ++escapes;
            return false;
        }
    } seen;
    edit.installEventFilter(&seen);

    // Only setOn is called; the test expects the hold to act on key events by itself while it is
    // on.
    TypingHold hold;
    hold.setOn(true);
    QTest::keyClicks(&edit, u"ab "_s);
    QTest::keyClick(&edit, Qt::Key_Escape);
    // Typed while the program was busy: still queued when the hold ends.
    QCoreApplication::postEvent(&edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, u"c"_s));
    QCoreApplication::postEvent(&edit, new QKeyEvent(QEvent::KeyRelease, Qt::Key_C, Qt::NoModifier, u"c"_s));
    // Pressed during the hold, released after it.
    QTest::keyPress(&edit, Qt::Key_D);
    hold.setOn(false);
    QTest::keyRelease(&edit, Qt::Key_D);
    QCoreApplication::processEvents();
    // Everything typed during the hold is gone, and the only release that got through is Esc's.
    EXPECT_EQ(edit.text(), QString());
    EXPECT_EQ(seen.escapes, 1) << "Esc passes the hold";
    EXPECT_EQ(seen.releases, QList<int>{Qt::Key_Escape});

    // Once the hold is off and the queue drained, typing reaches the edit again.
    QTest::keyClicks(&edit, u"ok"_s);
    EXPECT_EQ(edit.text(), u"ok"_s);
}

// With Qt's Chinese translations installed, the standard parts of the window speak Chinese: the
// message boxes' buttons and the input boxes' context menu.
TEST(StandardTexts, MessageBoxesAndContextMenusReadChinese) {
    // The caller owns the returned translator; it is removed and deleted at the end, so later
    // tests see untranslated texts.
    QTranslator* translator = InstallChineseStandardTexts(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr) << "qt6-translations-l10n is installed by scripts/setup";
    QMessageBox box(QMessageBox::Information, u"提示"_s, u"正文"_s, QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), u"确定"_s);
    QMessageBox question(QMessageBox::Question, u"提示"_s, u"正文"_s, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(question.button(QMessageBox::Yes)->text().startsWith(u"是"_s));
    EXPECT_TRUE(question.button(QMessageBox::No)->text().startsWith(u"否"_s));
    QLineEdit edit;
    // createStandardContextMenu hands the menu to the caller, and the unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << action->text();
    // The captions are joined, so a failure prints all of them.
    EXPECT_TRUE(captions.join(u'|').contains(u"撤消"_s)) << captions.join(u'|').toStdString();
    EXPECT_TRUE(captions.join(u'|').contains(u"复制"_s));
    // The translator is removed before it is deleted, so the application keeps no pointer to freed
    // memory.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}
