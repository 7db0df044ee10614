// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview.h"

#include "layout.h"
#include "paintkit.h"
#include "palette.h"
#include "picturetable.h"

#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace imagegen {

namespace {

// Contact sheet.
constexpr int SheetWidth = 1560;
// SheetMargin surrounds the whole sheet and CellGap separates cells both across and down.
// LabelHeight is the strip under each image that holds its caption.
constexpr int SheetMargin = 16;
constexpr int CellGap = 14;
constexpr int LabelHeight = 16;
// Pictures wider than 500 pixels shrink to that width and keep their aspect ratio, so 1000×60 is
// shown as 500×30. Pictures 40 pixels wide or narrower are shown three times larger, so 20×20
// becomes 60×60.
constexpr int WideLimit = 500;
constexpr int SmallLimit = 40;
constexpr int SmallZoom = 3;
constexpr QColor SheetGround{206, 211, 220};

// Window mock: the window on a desktop, with the program's texts in its Song face.
constexpr int Desktop = 24;
constexpr QColor DesktopColour{58, 66, 84};
constexpr qreal WindowCorner = 3;
const QString SongFamily = u"Noto Serif CJK SC"_s;
constexpr QColor DarkRed{192, 0, 0};
constexpr QColor Blue{0, 0, 255};

// Points are converted to pixels at 96 per inch and rounded: 9 points gives 12 pixels, 10 gives
// 13, and 12 gives 16. Setting a pixel size makes the text size independent of the screen's
// resolution.
QFont song(qreal points, bool bold = false) {
    QFont font;
    font.setFamilies({SongFamily});
    font.setPixelSize(qRound(points * 96 / 72));
    font.setBold(bold);
    return font;
}

// `at` is the top-left of the text, while drawText expects a baseline, so the font's ascent is
// added. The save and restore keep this font and pen from leaking into later painting.
void text(QPainter& p, QPointF at, const QString& s, qreal points, const QColor& colour, bool bold = false) {
    p.save();
    p.setFont(song(points, bold));
    p.setPen(colour);
    const QFontMetricsF m(p.font());
    p.drawText(at + QPointF(0, m.ascent()), s);
    p.restore();
}

// The named picture is rendered again on each call. For a name missing from the table,
// renderPicture returns a null image.
void place(QPainter& p, QPoint at, const QString& name) {
    p.drawImage(at, renderPicture(name));
}

// pressedTab picks the tab that gets the marker and the bold caption. captions holds six entries,
// so layout::TabCount must be at most six.
void topBarTexts(QPainter& p, int pressedTab, const QString& hint) {
    const QString captions[] = {u"学习"_s, u"评测"_s, u"记录"_s, u"词典"_s, u"关于"_s, u"帮助"_s};
    // The pressed marker is the program's: a white tab rising from the tab row, shown here as a
    // suggestion of how it fits the bar.
    const QRectF tab(layout::TabLeft + pressedTab * layout::TabStep, layout::TabTop + 2,
                     layout::TabSize.width(), layout::TabSize.height() - 2);
    QPainterPath marker;
    marker.addRoundedRect(tab.adjusted(1, 0, -1, 6), 5, 5);
    p.save();
    p.setClipRect(QRectF(0, 0, layout::Window.width(), layout::TabRowBottom));
    p.setPen(QPen(palette::Rule, 1));
    p.setBrush(Qt::white);
    p.drawPath(marker);
    p.restore();
    // A white line over the row's bottom pixel row, under the tab, removes the outline there so
    // the tab looks open toward the panel.
    p.fillRect(QRectF(tab.left() + 1.5, layout::TabRowBottom - 1, tab.width() - 3, 1), Qt::white);
    for (int i = 0; i < layout::TabCount; ++i) {
        const QPointF at(layout::TabLeft + i * layout::TabStep + layout::TabCaption.x(),
                         layout::TabTop + layout::TabCaption.y());
        text(p, at, captions[i], 10, palette::RoyalBlue, i == pressedTab);
    }
    const QPointF link = layout::ImportantLink + QPointF(22, 6);
    text(p, link, u"重要说明"_s, 10, Blue);
    // The underline is a filled 1×51 rectangle, 19 pixels below the link's top.
    p.fillRect(QRectF(layout::ImportantLink.x() + 22, layout::ImportantLink.y() + 19, 51, 1), Qt::black);
    place(p, layout::MinButton, u"Minnormal.jpg"_s);
    place(p, layout::CloseButton, u"CloseOver.jpg"_s);
    text(p, layout::HintLine.topLeft(), hint, 9, DarkRed);
}

// In group mode the status line shows progress squares plus the continue and return buttons;
// otherwise it shows the counts line and a progress bar.
void bottomBarTexts(QPainter& p, bool group) {
    const QPoint bar = layout::BottomBar.topLeft();
    place(p, bar, u"Bottom.jpg"_s);
    const QPointF status = bar + layout::StatusLine;
    if (group) {
        text(p, status, u"本组进度:"_s, 12, palette::RoyalBlue);
        const QColor marks[] = {{128, 128, 255}, {128, 128, 255}, {128, 128, 255}, {255, 165, 0}};
        // Twenty squares sit 20 pixels apart, starting 84 pixels right of the status text's
        // origin. The first four take their colours from marks, and the rest are a pale blue. Each
        // outline is its fill darkened to 120%.
        for (int i = 0; i < 20; ++i) {
            const QColor c = i < 4 ? marks[i] : QColor(192, 192, 255);
            p.save();
            p.setPen(QPen(c.darker(120), 1));
            p.setBrush(c);
            p.drawRoundedRect(QRectF(status.x() + 84 + 20 * i, status.y() + 3, 14, 12), 3, 3);
            p.restore();
        }
    } else {
        const QString s = u"单词数量:312；词组数量:27；此刻任务:复习词义18个；今日任务完成进度: "_s;
        text(p, status, s, 12, palette::RoyalBlue);
        QFontMetricsF m(song(12));
        // The bar starts where the counts text ends, measured with the same song(12) font that
        // drew it, and is 128 pixels long.
        const QRectF bar2(status.x() + m.horizontalAdvance(s), status.y() + 3, 2 * 64, 11);
        p.fillRect(bar2, QColor(65, 105, 225, 200));
    }
    const QString medals[] = {u"sun.jpg"_s,  u"sun.jpg"_s,  u"moon.jpg"_s,
                              u"Star.jpg"_s, u"Star.jpg"_s, u"Star.jpg"_s};
    for (int i = 0; i < 6; ++i)
        place(p, bar + QPoint(layout::MedalLeft + i * layout::MedalStep, layout::MedalTop), medals[i]);
    const QString dibu[] = {u"导出记录"_s, u"导入记录"_s, u"导入语音"_s};
    for (int i = 0; i < 3; ++i)
        text(p, bar + QPoint(layout::DibuLeft[i], layout::DibuTop) + layout::DibuCaption, dibu[i], 10,
             i == 1 ? QColor(255, 0, 0) : palette::RoyalBlue);
    if (group) {
        place(p, bar + QPoint(layout::PageButtonLeft[1], layout::PageButtonTop), u"OverNext.jpg"_s);
        place(p, bar + QPoint(layout::PageButtonLeft[2], layout::PageButtonTop), u"NormalReturn.jpg"_s);
        text(p, bar + QPoint(layout::PageButtonLeft[1], layout::PageButtonTop) + layout::PageCaption,
             u"继 续"_s, 11, palette::RoyalBlue);
        text(p, bar + QPoint(layout::PageButtonLeft[2], layout::PageButtonTop) + layout::PageCaption,
             u"返 回"_s, 11, palette::RoyalBlue);
    }
}

void learningStrip(QPainter& p, const QPoint& panel) {
    // The book text matches the third entry in bookChoice, the one shown there as hovered.
    text(p, panel + layout::BookBox.topLeft() + QPoint(4, 4), u"大学英语四级词汇及常用词组"_s, 10,
         palette::RoyalBlue);
    text(p, panel + layout::RangeBox.topLeft() + QPoint(4, 4), u"智能安排"_s, 10, palette::RoyalBlue);
    for (const QRect& box : {layout::BookBox, layout::RangeBox}) {
        // box.right() + 1 is the first column past the text part of the field, so the arrow's
        // centre sits 8.5 pixels into the arrow area. The triangle is 8 pixels wide and 5 tall and
        // points down.
        const QPointF c = panel + QPointF(box.right() + 1 + 8.5, box.top() + 11);
        QPainterPath arrow;
        arrow.moveTo(c + QPointF(-4, -2));
        arrow.lineTo(c + QPointF(4, -2));
        arrow.lineTo(c + QPointF(0, 3));
        arrow.closeSubpath();
        p.fillPath(arrow, palette::RoyalBlue);
    }
    p.save();
    p.setPen(palette::InkSoft);
    p.setBrush(Qt::white);
    // The half-pixel coordinates put the box's 1-pixel outline on whole pixels, so it stays sharp.
    p.drawRect(QRectF(panel + QPointF(928.5, 11.5), QSizeF(12, 12)));
    p.restore();
    text(p, panel + QPointF(945, 9), u"朗读"_s, 10, palette::Navy);
}

void startPage(QPainter& p, const QPoint& panel) {
    const QPoint page = panel + layout::StartPage.topLeft();
    text(p, page + QPoint(88, 25), u"请选择一种方式开始学习："_s, 16, palette::Navy, true);
    // Only the first way button uses its hover picture, which shows that button as hovered.
    const QString ways[] = {u"AutoJiyiOver.jpg"_s, u"Cubujiyi.jpg"_s, u"ThinkMean.jpg"_s, u"PinWord.jpg"_s,
                            u"TinWord.jpg"_s};
    for (int i = 0; i < 5; ++i)
        place(p, page + layout::WayButtonPlace[i], ways[i]);
    text(p, page + QPoint(323, 258), u"全面记忆说明：先学习一组单词的词义，然后对该组单词进行拼写。"_s, 14,
         palette::Navy);
    place(p, page + layout::MessagePicture.topLeft(), u"Praise.jpg"_s);
    text(p, page + QPoint(150, 345), u"      非常棒，如果以这样的进度进行学习，很快就会突破单词关！"_s, 13,
         palette::Navy);
}

void questionScreen(QPainter& p, const QPoint& panel) {
    p.fillRect(QRectF(panel + QPoint(15, 3), QSizeF(411, 25)), palette::Page);
    text(p, panel + QPoint(24, 8), u"<< 返 回"_s, 10, palette::Navy);
    text(p, panel + QPoint(18, 52), u"回想词义：在例句中的意思你知道吗？"_s, 14, palette::Navy);
    p.fillRect(QRectF(panel.x() + 18, panel.y() + 77, 965, 1), QColor(192, 192, 192));
    text(p, panel + QPoint(20, 88), u"She made a careful record of every word she learned."_s, 18,
         palette::Navy);
    p.fillRect(QRectF(panel.x() + 18, panel.y() + 115, 965, 1), QColor(192, 192, 192));
    text(p, panel + QPoint(18, 125), u"她仔细记录了学过的每一个单词。"_s, 14, palette::Navy);
    const QPoint area = panel + layout::AnswerArea.topLeft();
    place(p, area, u"Keybacks.jpg"_s);
    text(p, area + QPoint(8, 1), u"record"_s, 20, palette::Navy, true);
    text(p, area + QPoint(110, 7), u"[ˈrekɔːd]  n. 记录；唱片"_s, 16, palette::RoyalBlue, true);
    const QString choices[] = {u"知道"_s, u"不知道"_s, u"有印象"_s};
    // Each choice's radio circle is centred 8 pixels right of its x; its caption starts 18 pixels
    // right of it.
    const int choiceX[] = {10, 82, 170};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.setPen(palette::InkSoft);
        p.setBrush(i == 0 ? palette::Navy : Qt::white);
        p.drawEllipse(QPointF(area.x() + choiceX[i] + 8, area.y() + 48), 6, 6);
        p.restore();
        text(p, area + QPoint(choiceX[i] + 18, 38), choices[i], 14, palette::Navy);
    }
    place(p, area + QPoint(choiceX[0] - 8 + 60, 37), u"Right1.jpg"_s);
    const QString buttons[] = {u"OverFuxiNext.jpg"_s, u"NormalFuxiDel.jpg"_s, u"NormalFuxiSpeak.jpg"_s};
    for (int i = 0; i < 3; ++i)
        place(p, area + layout::ReviewButtonPlace[i], buttons[i]);
    // The digits 0 to 5 sit 20 pixels apart, and 3 is drawn in red to match the digit in the label
    // that follows them.
    for (int i = 0; i <= 5; ++i)
        text(p, area + QPoint(205 + 77 + 20 * i, 75 + 4), QString::number(i), 13,
             i == 3 ? QColor(255, 0, 0) : QColor(30, 144, 255));
    text(p, area + QPoint(405, 80), u"熟悉度：3"_s, 11, palette::Navy);
    text(p, panel + QPoint(20, 284), u"典型例句：She made a careful record of every word she learned."_s, 13,
         QColor(128, 0, 128));
    // (93, 311) is a window position. Subtracting PanelArea's top-left turns it into a panel
    // offset, and windowMock passes PanelArea's top-left as panel, so the strip lands at (93, 311)
    // in the window.
    place(p, panel + QPoint(93, 311) - layout::PanelArea.topLeft() + QPoint(0, 0), u"Hintback2.jpg"_s);
    text(p, panel + QPoint(93, 311) - layout::PanelArea.topLeft() + QPoint(6, 6),
         u"提示：词义遗忘时请用心记忆。然后在当前选项处按右键学下一个单词。"_s, 12, Qt::white);
    const QPoint popup = panel + QPoint(431, 110);
    place(p, popup, u"Findword.jpg"_s);
    text(p, popup + QPoint(5, 6), u"careful ["_s, 16, palette::RoyalBlue);
    text(p, popup + QPoint(76, 6), u"ˈkeəfl]"_s, 16, palette::RoyalBlue);
    text(p, popup + QPoint(150, 9), u"(单击此单词可添加到笔记本中)"_s, 12, palette::RoyalBlue);
    text(p, popup + QPoint(5, 32), u"adj."_s, 14, palette::RoyalBlue);
    text(p, popup + QPoint(44, 34), u"仔细的，小心的"_s, 12, palette::RoyalBlue);
}

void bookChoice(QPainter& p, const QPoint& panel) {
    const QString books[] = {u"中考英语大纲词汇及常用词组"_s, u"高考英语大纲词汇及常用词组"_s,
                             u"大学英语四级词汇及常用词组"_s, u"大学英语六级词汇及常用词组"_s,
                             u"考研英语大纲词汇及常用词组"_s};
    text(p, panel + QPoint(layout::BookButtonLeft + 1, layout::BookButtonTop + 5), u"请首先选择一本书："_s,
         16, palette::Navy, true);
    // The loop starts at 1, so the slot at BookButtonTop is left to the heading and books[i − 1]
    // fills the five slots below it. Only the third book is shown hovered.
    for (int i = 1; i <= 5; ++i) {
        const QPoint at =
            panel + QPoint(layout::BookButtonLeft, layout::BookButtonTop + layout::BookButtonStep * i);
        place(p, at, i == 3 ? u"BookBack2.jpg"_s : u"BookBack1.jpg"_s);
        text(p, at + layout::BookCaption, books[i - 1], 14, palette::Navy);
    }
}

void helpScreen(QPainter& p, const QPoint& panel) {
    const QString titles[] = {u"优势特点"_s, u"功能简介"_s, u"使用技巧"_s, u"智能学习"_s,
                              u"测验评估"_s, u"学习记录"_s, u"英汉词典"_s, u"学习技巧"_s};
    // The fourth title (index 3) is drawn pressed, and the text box below repeats that title.
    // titles holds eight entries, so layout::HelpTitleCount must be at most eight.
    for (int i = 0; i < layout::HelpTitleCount; ++i) {
        const QPoint at = panel + layout::HelpTitle + QPoint(0, layout::HelpTitleStep * i);
        place(p, at, i == 3 ? u"TitlePress.jpg"_s : u"TitleNormal.jpg"_s);
        text(p, at + layout::HelpTitleCaption, titles[i], 13, Qt::black, true);
    }
    const QRect box = layout::HelpBox.translated(panel);
    p.fillRect(box, Qt::white);
    text(p, box.topLeft() + QPoint(10, 8), u"智能学习"_s, 12, palette::Navy, true);
    text(p, box.topLeft() + QPoint(10, 32), u"程序根据每个词义的熟悉度和复习间隔，自动安排需要复习的单词……"_s,
         12, palette::Navy);
}

void examScreen(QPainter& p, const QPoint& panel) {
    const QString kinds[] = {u"词义测验"_s, u"拼写测验"_s, u"水平评估"_s, u"单词竞赛"_s};
    // The four test kinds sit 110 pixels apart, and only the first radio is filled.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.setPen(palette::InkSoft);
        p.setBrush(i == 0 ? palette::Navy : Qt::white);
        p.drawEllipse(QPointF(panel.x() + 30 + 110 * i, panel.y() + 19), 5.5, 5.5);
        p.restore();
        text(p, panel + QPoint(40 + 110 * i, 10), kinds[i], 11, palette::Navy);
    }
    const QString sentences[] = {u"She kept a careful __ of every word she learned."_s,
                                 u"The train will __ at the station in ten minutes."_s,
                                 u"He was too __ to ask the teacher a question."_s,
                                 u"Please __ the window before you leave the room."_s,
                                 u"They __ a small house near the river last year."_s};
    const QString options[][3] = {{u"record"_s, u"recall"_s, u"reward"_s},
                                  {u"arrive"_s, u"arise"_s, u"argue"_s},
                                  {u"shy"_s, u"shine"_s, u"sharp"_s},
                                  {u"close"_s, u"clothe"_s, u"cloud"_s},
                                  {u"bought"_s, u"brought"_s, u"built"_s}};
    for (int i = 0; i < 5; ++i) {
        // Each row is placed ExamRowStep below the last one. Its three options are spaced 160
        // pixels apart.
        const QPoint row = panel + layout::ExamRow + QPoint(0, layout::ExamRowStep * i);
        place(p, row, u"ExamBack1.jpg"_s);
        text(p, row + QPoint(12, 6), QString::number(i + 1) + u"、"_s, 16, palette::Navy);
        text(p, row + QPoint(36, 6), sentences[i], 16, QColor(0, 0, 139));
        for (int k = 0; k < 3; ++k) {
            p.save();
            p.setPen(palette::InkSoft);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(row.x() + 44 + 160 * k, row.y() + 52), 5.5, 5.5);
            p.restore();
            text(p, row + QPoint(54 + 160 * k, 42), options[i][k], 13, palette::Navy);
        }
        text(p, row + QPoint(36, 70), u"[注] careful: 仔细的"_s, 9, palette::InkSoft);
    }
}

} // namespace

// Every table picture is rendered at its real size, given a shown size, and labelled with its name
// and true size. The cells are then placed in a flow layout, and finally painted with each image
// scaled to its shown size.
QImage contactSheet() {
    struct Cell {
        QImage image;
        QString label;
        QSize shown;
    };
    std::vector<Cell> cells;
    for (const Picture& picture : pictureTable()) {
        const QImage image = renderPicture(picture);
        QSize shown = picture.size;
        if (shown.width() > WideLimit)
            shown = shown.scaled(WideLimit, shown.height(), Qt::KeepAspectRatio);
        else if (shown.width() <= SmallLimit)
            shown *= SmallZoom;
        const QString label = picture.name + u"  "_s + QString::number(picture.size.width()) + u"×"_s +
                              QString::number(picture.size.height());
        cells.push_back({image, label, shown});
    }
    // Flow layout, rows as high as their tallest cell.
    std::vector<QRect> places;
    int x = SheetMargin;
    int y = SheetMargin;
    int rowHeight = 0;
    for (const Cell& cell : cells) {
        // Each cell is at least 130 pixels wide, so narrow pictures still leave room for their
        // labels.
        const int w = qMax(cell.shown.width(), 130);
        const int h = cell.shown.height() + LabelHeight;
        // A cell that would cross the right margin starts a new row. The new row begins below the
        // tallest cell of the row before it.
        if (x + w > SheetWidth - SheetMargin) {
            x = SheetMargin;
            y += rowHeight + CellGap;
            rowHeight = 0;
        }
        places.emplace_back(x, y, w, h);
        x += w + CellGap;
        rowHeight = qMax(rowHeight, h);
    }
    // The height is the last row's bottom plus the margin. With no cells, y stays at 16 and
    // rowHeight at 0, which gives a sheet 32 pixels tall.
    QImage sheet(SheetWidth, y + rowHeight + SheetMargin, QImage::Format_RGB32);
    sheet.fill(SheetGround);
    QPainter p(&sheet);
    prepare(p);
    for (size_t i = 0; i < cells.size(); ++i) {
        const QRect r = places[i];
        // Drawing into a rectangle of the shown size scales the image by the zoom or shrink chosen
        // above.
        p.drawImage(QRect(r.topLeft(), cells[i].shown), cells[i].image);
        drawCaption(p,
                    QRectF(r.left(), r.top() + cells[i].shown.height() + 1, r.width() + 40, LabelHeight - 1),
                    cells[i].label, captionFont(11), palette::Ink, Qt::AlignLeft | Qt::AlignVCenter);
    }
    return sheet;
}

// Each screen is painted onto a window-sized image in the same order: the top bar, the screen's
// background picture, the top-bar texts with the pressed tab's index, the screen's body, and then
// the bottom bar, which places its own picture. The inner block destroys its painter, which ends
// painting on window before window is drawn onto the desktop image.
QImage windowMock(MockScreen screen) {
    QImage window(layout::Window, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::white);
    {
        QPainter p(&window);
        prepare(p);
        place(p, layout::TopBar.topLeft(), u"Maintop.jpg"_s);
        const QPoint panel = layout::PanelArea.topLeft();
        switch (screen) {
        case MockScreen::StartPage:
            place(p, panel, u"Fuxiback.jpg"_s);
            topBarTexts(p, 0, u"操作提示：请选择一种学习方式开始学习。（请随时查看此处的操作提示）"_s);
            learningStrip(p, panel);
            startPage(p, panel);
            bottomBarTexts(p, false);
            break;
        case MockScreen::Question:
            place(p, panel, u"Fuxiback.jpg"_s);
            topBarTexts(p, 0, u"操作提示：在当前选项处按右键学下一个单词。（请随时查看此处的操作提示）"_s);
            questionScreen(p, panel);
            bottomBarTexts(p, true);
            break;
        case MockScreen::BookChoice:
            place(p, panel, u"Fuxiback.jpg"_s);
            topBarTexts(p, 0, u"操作提示：首先选择一本书，然后选择一种学习方式开始学习。"_s);
            learningStrip(p, panel);
            bookChoice(p, panel);
            bottomBarTexts(p, false);
            break;
        case MockScreen::Exam:
            place(p, panel, u"ExamBack.jpg"_s);
            topBarTexts(p, 1, u"操作提示：阅读理解句子的意思，并选择一个最适合句子的单词或词组。"_s);
            examScreen(p, panel);
            bottomBarTexts(p, false);
            break;
        case MockScreen::Help:
            place(p, panel, u"HelpBack.jpg"_s);
            topBarTexts(p, 5, u"操作提示：点击标题查看具体的帮助信息（请随时查看此处的操作提示）"_s);
            helpScreen(p, panel);
            bottomBarTexts(p, false);
            break;
        }
    }
    // The desktop image is the window enlarged by Desktop pixels on every side.
    QImage desk(layout::Window + QSize(2 * Desktop, 2 * Desktop), QImage::Format_RGB32);
    desk.fill(DesktopColour);
    QPainter p(&desk);
    prepare(p);
    const QRectF frame(Desktop, Desktop, layout::Window.width() + 1, layout::Window.height());
    // The shadow has a 10-pixel spread, is moved 4 pixels down, and uses an alpha of 160, so it
    // stands out against the dark desktop.
    softShadow(p, frame, WindowCorner, 10, 4, 160);
    QPainterPath shape;
    shape.addRoundedRect(frame, WindowCorner, WindowCorner);
    // Clipping to a rounded rectangle with a radius of 3 rounds the window's corners over the
    // desktop colour.
    p.setClipPath(shape);
    p.drawImage(QPoint(Desktop, Desktop), window);
    return desk;
}

} // namespace imagegen
