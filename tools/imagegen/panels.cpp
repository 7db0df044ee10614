// SPDX-License-Identifier: GPL-3.0-or-later

#include "panels.h"

#include "chrome.h"
#include "hosts.h"
#include "icons.h"
#include "layout.h"
#include "paintkit.h"
#include "palette.h"

#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace imagegen {

namespace {

// Card shadow and the accent line along its top.
constexpr qreal CardShadowSpread = 4;
// The shadow sits 1.5 pixels lower than the card, so more of it shows under the bottom edge than
// over the top; an alpha of 34 out of 255 keeps it faint.
constexpr qreal CardShadowDrop = 1.5;
constexpr int CardShadowAlpha = 34;
// Besides the accent's own height, this is the offset at which the help sidebar and the about
// column start, so their fills begin below the accent line instead of covering it.
constexpr qreal AccentHeight = 3;

// The watermark in the card's lower right corner.
constexpr qreal WatermarkSize = 150;
// The watermark's 150-pixel square ends 26 pixels in from the card's right and bottom edges; an
// alpha of 15 leaves the icon barely visible on white.
constexpr qreal WatermarkInset = 26;
constexpr int WatermarkAlpha = 15;

// Learning panel: labels in front of the book and range boxes.
constexpr qreal StripLabelSize = 13;
// Each label box ends 5 pixels left of its field and is 40 pixels wide; captions are right-aligned
// in it, so labels of different lengths all end the same distance from their field.
constexpr qreal StripLabelWidth = 40;
constexpr qreal StripLabelGap = 5;
constexpr qreal FieldRadius = 4;

// Help panel: the column of topic titles and the heading above it.
constexpr qreal SidebarRight = 129;
// This is an x coordinate in picture pixels, not a width; the sidebar's width is SidebarRight
// minus the card's left edge.
constexpr QRectF HelpHeadingIcon{18, 9, 19, 19};
constexpr qreal HelpHeadingSize = 14;

// About panel: emblem, name and motto on the left, the rest of the card left to the text.
constexpr QRectF AboutEmblem{62, 92, 112, 112};
constexpr qreal AboutNameSize = 30;
constexpr qreal AboutMottoSize = 15;
// Like SidebarRight, this is an x coordinate, and the divider line is drawn at it.
constexpr qreal AboutColumnRight = 236;

// Test question panel.
constexpr qreal RowRadius = 7;
constexpr qreal RowAccentWidth = 4;

const QString BookLabel = u"书本"_s;
const QString RangeLabel = u"范围"_s;
const QString HelpHeading = u"帮助主题"_s;
const QString ProductName = u"语汇宝盒"_s;
const QString Motto = u"快速又轻松"_s;
const QString Subtitle = u"English Vocabulary Trainer"_s;

// Maps each screen to the icon of its watermark. The final return is reached only by a value
// outside the six enumerators, which the switch does not handle.
Icon watermarkOf(PanelKind kind) {
    switch (kind) {
    case PanelKind::Learning:
        return Icon::Book;
    case PanelKind::Exam:
        return Icon::Clipboard;
    case PanelKind::Record:
        return Icon::Chart;
    case PanelKind::Find:
        return Icon::Magnifier;
    case PanelKind::About:
        return Icon::Info;
    case PanelKind::Help:
        return Icon::Question;
    }
    return Icon::Book;
}

// Insets the card by half a pixel, the same inset roundedBox uses for its edge. Clips built from
// this path therefore follow the card's rounded outline.
QPainterPath cardPath() {
    QPainterPath path;
    path.addRoundedRect(QRectF(layout::PanelCard).adjusted(0.5, 0.5, -0.5, -0.5), layout::PanelCardRadius,
                        layout::PanelCardRadius);
    return path;
}

// The shadow is painted first so the card's fill covers its inner part. The accent and the
// watermark are then clipped to the card's path, so the accent's ends follow the rounded top
// corners.
void paintCard(QPainter& p, PanelKind kind) {
    const QRectF card(layout::PanelCard);
    softShadow(p, card, layout::PanelCardRadius, CardShadowSpread, CardShadowDrop, CardShadowAlpha);
    roundedBox(p, card, layout::PanelCardRadius, palette::Card, palette::CardEdge);

    p.save();
    p.setClipPath(cardPath());
    // The gradient runs across the card's width from royal blue to teal. The stop at 0.55 holds a
    // colour already 0.6 of the way to teal, so the shift happens mostly in the left half.
    QLinearGradient accent(card.topLeft(), card.topRight());
    accent.setColorAt(0, palette::RoyalBlue);
    accent.setColorAt(0.55, mix(palette::RoyalBlue, palette::WayTeal, 0.6));
    accent.setColorAt(1, palette::WayTeal);
    p.fillRect(QRectF(card.left(), card.top(), card.width(), AccentHeight), accent);
    // The test screen's question panels cover the card; a watermark would only peek between them.
    if (kind != PanelKind::Exam) {
        // The right and bottom edges of this square lie WatermarkInset inside the card's corner.
        const QRectF mark(card.right() - WatermarkInset - WatermarkSize,
                          card.bottom() - WatermarkInset - WatermarkSize, WatermarkSize, WatermarkSize);
        drawIcon(p, watermarkOf(kind), mark, withAlpha(palette::RoyalBlue, WatermarkAlpha), 1.6);
    }
    // Restoring here drops the clip, so the per-screen extras that paintPanel draws afterwards are
    // not clipped to the card.
    p.restore();
}

// The frame widens the box by arrowWidth to cover both the text part and the arrow part.
// QRect::right() is x + width − 1, so box.right() + 1 is the first column past the box. For x =
// 100 and width = 200, the divider is at x = 300 and the frame reaches 300 + arrowWidth. The
// divider is shortened by 4 pixels at each end.
void paintField(QPainter& p, const QRect& box, int arrowWidth) {
    const QRectF frame(box.x(), box.y(), box.width() + arrowWidth, box.height());
    roundedBox(p, frame, FieldRadius, palette::Card, palette::FieldEdge);
    p.fillRect(QRectF(box.right() + 1, frame.top() + 4, 1, frame.height() - 8),
               withAlpha(palette::FieldEdge, 150));
}

// Labels sit entirely left of their boxes, so drawing them before the fields causes no overlap.
void paintLearningStrip(QPainter& p) {
    const QFont font = captionFont(StripLabelSize, true);
    const auto label = [&](const QRect& box, const QString& text) {
        const QRectF place(box.x() - StripLabelGap - StripLabelWidth, box.y(), StripLabelWidth, box.height());
        drawCaption(p, place, text, font, palette::InkSoft, Qt::AlignRight | Qt::AlignVCenter);
    };
    label(layout::BookBox, BookLabel);
    label(layout::RangeBox, RangeLabel);
    paintField(p, layout::BookBox, layout::BookArrowWidth);
    paintField(p, layout::RangeBox, layout::RangeArrowWidth);
}

void paintHelpSidebar(QPainter& p) {
    const QRectF card(layout::PanelCard);
    p.save();
    p.setClipPath(cardPath());
    // The height is the full card height starting below the accent, so the fill would pass the
    // card's bottom by AccentHeight; the clip to cardPath trims it there.
    p.fillRect(QRectF(card.left(), card.top() + AccentHeight, SidebarRight - card.left(), card.height()),
               palette::Sidebar);
    p.fillRect(QRectF(SidebarRight, card.top() + AccentHeight, 1, card.height()), palette::CardEdge);
    // The clip is removed before the heading is drawn, so the icon and caption are never cut by
    // the card path.
    p.restore();
    drawIcon(p, Icon::Question, HelpHeadingIcon, palette::RoyalBlue, 2.2);
    // The caption box starts 6 pixels right of the icon and extends 2 pixels above and below it:
    // 23 pixels tall around a 19-pixel icon. Both have the same vertical centre, so the vertically
    // centred text lines up with the icon.
    drawCaption(
        p, QRectF(HelpHeadingIcon.right() + 6, HelpHeadingIcon.top() - 2, 120, HelpHeadingIcon.height() + 4),
        HelpHeading, captionFont(HelpHeadingSize, true), palette::Ink, Qt::AlignLeft | Qt::AlignVCenter);
}

void paintAboutColumn(QPainter& p) {
    const QRectF card(layout::PanelCard);
    p.save();
    p.setClipPath(cardPath());
    const QRectF column(card.left(), card.top() + AccentHeight, AboutColumnRight - card.left(),
                        card.height());
    // The column fades from the sidebar tint at the top into the card's white at the bottom.
    p.fillRect(column, verticalGradient(column, palette::Sidebar, palette::Card));
    p.fillRect(QRectF(AboutColumnRight, card.top() + AccentHeight, 1, card.height()), palette::CardEdge);
    p.restore();
    paintEmblem(p, AboutEmblem);
    // The name, motto and subtitle are centred on the emblem. The emblem's centre x is 62 + 56 =
    // 118, so nameBox spans x 8 to 228, which stays left of AboutColumnRight (236). Its top is 204
    // + 16 = 220; the motto and subtitle are shifted down 40 and 68 pixels, to 260 and 288.
    const qreal middle = AboutEmblem.center().x();
    const QRectF nameBox(middle - 110, AboutEmblem.bottom() + 16, 220, 44);
    drawCaption(p, nameBox, ProductName, captionFont(AboutNameSize, true), palette::Ink);
    drawCaption(p, nameBox.translated(0, 40), Motto, captionFont(AboutMottoSize), palette::RoyalBlue);
    drawCaption(p, nameBox.translated(0, 68), Subtitle, captionFont(11), palette::InkSoft);
}

} // namespace

// The page gradient fills the whole picture first, then the card is drawn over it. Only Learning,
// Help and About add anything more; Exam, Record and Find get the bare card.
void paintPanel(QPainter& p, QSize size, PanelKind kind) {
    const QRectF all(0, 0, size.width(), size.height());
    p.fillRect(all, verticalGradient(all, palette::Page, palette::PageDeep));
    paintCard(p, kind);
    switch (kind) {
    case PanelKind::Learning:
        paintLearningStrip(p);
        break;
    case PanelKind::Help:
        paintHelpSidebar(p);
        break;
    case PanelKind::About:
        paintAboutColumn(p);
        break;
    default:
        break;
    }
}

void paintExamRow(QPainter& p, QSize size) {
    // The row starts from hostPatch for the rectangle of this size at layout::ExamRow. The pixels
    // left outside the rounded corners come from that patch instead of the white fill that
    // renderPicture puts under every picture.
    p.drawImage(0, 0, hostPatch(Host::ExamPanel, QRect(layout::ExamRow, size)));
    const QRectF box(0, 0, size.width(), size.height());
    roundedBox(p, box, RowRadius, verticalGradient(box, QColor(251, 252, 255), QColor(243, 247, 254)),
               palette::CardEdge);
    QPainterPath inside;
    // The clip is inset by half a pixel, like cardPath, so the 4-pixel accent strip at the left
    // edge follows the row's rounded left corners.
    inside.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), RowRadius, RowRadius);
    p.save();
    p.setClipPath(inside);
    p.fillRect(QRectF(0, 0, RowAccentWidth, size.height()),
               verticalGradient(box, palette::RoyalBlue, mix(palette::RoyalBlue, palette::WayTeal, 0.7)));
    p.restore();
}

} // namespace imagegen
