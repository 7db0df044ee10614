// SPDX-License-Identifier: GPL-3.0-or-later

#include "buttons.h"

#include "hosts.h"
#include "icons.h"
#include "layout.h"
#include "palette.h"

#include <QPainterPath>
#include <QRadialGradient>

using namespace Qt::StringLiterals;

namespace imagegen {

namespace {

// Page buttons: rounded face, icon left of the caption that the program writes at x 25.
constexpr qreal PageRadius = 7;
// The face leaves a 1 px margin, and the 14 px icon box ends at x 20, before the caption at x 25.
constexpr QRectF PageFace{1, 1, 70, 21};
constexpr QRectF PageIconBox{6, 4.5, 14, 14};

// Review buttons: icon and caption inside the picture.
constexpr qreal ReviewRadius = 7;
// The review icon is 14 px square, 6 px from the left. The caption follows it inside the picture.
constexpr qreal ReviewIconSize = 14;
constexpr qreal ReviewIconLeft = 6;
constexpr qreal ReviewCaptionSize = 12.5;

// Book buttons: book icon left of the caption that the program writes at x 33.
constexpr qreal BookRadius = 8;
// The book icon spans x 8 to 27, before the caption at x 33.
constexpr QRectF BookIconBox{8, 7, 19, 19};
constexpr qreal BookChevronSize = 16;
// Width of the blue stripe drawn down the left edge of a hovered book button.
constexpr qreal BookAccentWidth = 4;

// Help titles: they overlap their neighbour by one row, so the face keeps clear of the last row.
constexpr qreal TitleRadius = 6;
// The face ends at y 30. Its bottom also gives the height of the fine rule drawn for titles that
// are not pressed.
constexpr QRectF TitleFace{1, 1, 106, 29};
constexpr QRectF TitleAccent{4, 8, 3, 15};
// Chevron box near the right end of the 106 px face.
constexpr QRectF TitleChevron{88, 8, 15, 15};
constexpr qreal TitleRuleInset = 6;

// Learning-way buttons.
constexpr qreal WayRadius = 10;
// The face is offset (3, 2) to leave room for its shadow. The disc spans x 13 to 51, and the text
// starts at 59.
constexpr QRectF WayFace{3, 2, 151, 59};
constexpr QPointF WayDiscCentre{32, 31.5};
constexpr qreal WayDiscRadius = 19;
constexpr qreal WayGlyphSize = 24;
constexpr qreal WayTextLeft = 59;
constexpr qreal WayCaptionSize = 19;
constexpr qreal WaySubtitleSize = 10.5;

// Everything that tells the five way buttons apart: captions, accent colour and glyph.
struct WayStyle {
    QString caption;
    QString subtitle;
    QColor accent;
    Icon glyph;
};

// A value outside the enum gets an empty caption and a default colour and glyph.
WayStyle styleOf(Way way) {
    switch (way) {
    case Way::All:
        return {u"全面记忆"_s, u"All-round"_s, palette::WayBlue, Icon::Cycle};
    case Way::Preview:
        return {u"浏览预习"_s, u"Preview"_s, palette::WayTeal, Icon::Book};
    case Way::Meaning:
        return {u"回想词义"_s, u"Recall"_s, palette::WayAmber, Icon::Bulb};
    case Way::Spelling:
        return {u"拼写单词"_s, u"Spelling"_s, palette::WayGreen, Icon::Pencil};
    case Way::Dictation:
        return {u"听写单词"_s, u"Dictation"_s, palette::WayViolet, Icon::Headphones};
    }
    return {};
}

// Indexes layout::WayButtonPlace by the enum's declared order, so the two must list the ways in
// the same order.
int wayIndex(Way way) {
    return static_cast<int>(way);
}

// The raised face shared by the light buttons: shadow, gradient, edge, glint.
void lightFace(QPainter& p, const QRectF& face, qreal radius, const QColor& top, const QColor& bottom,
               const QColor& edge, int shadowAlpha) {
    // Shadow, face and glint are painted in that order, each over the one before.
    softShadow(p, face, radius, 1.5, 1, shadowAlpha);
    roundedBox(p, face, radius, verticalGradient(face, top, bottom), edge);
    topGlint(p, face, radius, 150);
}

Icon pageIconOf(PageButton button) {
    switch (button) {
    case PageButton::Previous:
        return Icon::ChevronLeft;
    case PageButton::Middle:
        return Icon::Dot;
    case PageButton::Submit:
        return Icon::Clipboard;
    case PageButton::Next:
        return Icon::ChevronRight;
    case PageButton::Return:
        return Icon::Return;
    }
    return Icon::Dot;
}

// Index into layout::PageButtonLeft. Middle, Submit and Next share the middle place, so only one
// of them can stand there at a time.
int pageSlotOf(PageButton button) {
    switch (button) {
    case PageButton::Previous:
        return 0;
    case PageButton::Middle:
    case PageButton::Submit:
    case PageButton::Next:
        return 1;
    case PageButton::Return:
        return 2;
    }
    return 0;
}

} // namespace

void paintPageButton(QPainter& p, QSize size, PageButton button, Look look) {
    const QPoint at(layout::PageButtonLeft[pageSlotOf(button)], layout::PageButtonTop);
    p.drawImage(0, 0, hostPatch(Host::BottomBar, QRect(at, size)));
    const bool hover = look == Look::Hover;
    // Hover gets a bluer gradient, a stronger blue edge and a shadow of alpha 60 instead of 40.
    if (hover)
        lightFace(p, PageFace, PageRadius, QColor(240, 246, 255), palette::SkyDeep,
                  withAlpha(palette::RoyalBlue, 210), 60);
    else
        lightFace(p, PageFace, PageRadius, Qt::white, QColor(230, 238, 252), palette::FieldEdge, 40);
    // The icon darkens to navy on hover.
    drawIcon(p, pageIconOf(button), PageIconBox, hover ? palette::Navy : palette::RoyalBlue, 2.6);
}

void paintReviewButton(QPainter& p, QSize size, ReviewButton button, Look look) {
    // The enum value also indexes layout::ReviewButtonPlace, so their orders must match.
    const int index = static_cast<int>(button);
    p.drawImage(0, 0, hostPatch(Host::AnswerArea, QRect(layout::ReviewButtonPlace[index], size)));
    struct Style {
        QString caption;
        Icon icon;
        QColor accent;
    };
    const Style style = [button]() -> Style {
        switch (button) {
        case ReviewButton::Next:
            return {u"下一个"_s, Icon::ChevronRight, palette::RoyalBlue};
        case ReviewButton::Delete:
            return {u"删除"_s, Icon::Trash, palette::Wrong};
        case ReviewButton::Speak:
            return {u"朗读"_s, Icon::Speaker, palette::WayTeal};
        }
        return {};
    }();

    // The face is inset 1 px at the sides and top, and leaves 3 px below for the shadow.
    const QRectF face(1, 1, size.width() - 2, size.height() - 4);
    QColor ink = palette::Ink;
    QColor iconColour = style.accent;
    // Any look other than Hover and Grey is painted the default way. Grey is flat, with no shadow
    // or glint, and greys both the caption and the icon.
    switch (look) {
    case Look::Hover:
        lightFace(p, face, ReviewRadius, mix(Qt::white, style.accent, 0.08),
                  mix(Qt::white, style.accent, 0.24), withAlpha(style.accent, 220), 60);
        ink = mix(style.accent, Qt::black, 0.3);
        break;
    case Look::Grey:
        roundedBox(p, face, ReviewRadius, QColor(241, 242, 245), QColor(214, 217, 224));
        ink = palette::InkGrey;
        iconColour = palette::InkGrey;
        break;
    default:
        lightFace(p, face, ReviewRadius, Qt::white, QColor(232, 239, 252), palette::FieldEdge, 40);
        break;
    }
    // The icon is centred on the face vertically. The caption box starts 1 px after the icon and
    // ends 2 px before the face's right edge.
    const QRectF iconBox(ReviewIconLeft, face.center().y() - ReviewIconSize / 2, ReviewIconSize,
                         ReviewIconSize);
    drawIcon(p, style.icon, iconBox, iconColour, 2.4);
    const QRectF captionBox(iconBox.right() + 1, face.top(), face.right() - iconBox.right() - 3,
                            face.height());
    drawCaption(p, captionBox, style.caption, captionFont(ReviewCaptionSize, true), ink);
}

void paintBookButton(QPainter& p, QSize size, Look look) {
    // The background is taken from the second book row, one step below the first.
    const QPoint at(layout::BookButtonLeft, layout::BookButtonTop + layout::BookButtonStep);
    p.drawImage(0, 0, hostPatch(Host::LearningPanel, QRect(at, size)));
    const QRectF face(1, 1, size.width() - 2, size.height() - 4);
    const bool hover = look == Look::Hover;
    if (hover)
        lightFace(p, face, BookRadius, QColor(240, 246, 255), palette::Sky,
                  withAlpha(palette::RoyalBlue, 200), 60);
    else
        lightFace(p, face, BookRadius, Qt::white, QColor(243, 247, 254), palette::CardEdge, 36);
    // On hover the stripe is clipped to the rounded face inset by 0.5, so it follows the left
    // corners.
    if (hover) {
        QPainterPath inside;
        inside.addRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), BookRadius, BookRadius);
        p.save();
        p.setClipPath(inside);
        p.fillRect(QRectF(face.left(), face.top(), BookAccentWidth, face.height()), palette::RoyalBlue);
        p.restore();
    }
    drawIcon(p, Icon::Book, BookIconBox, palette::RoyalBlue, 1.9);
    // The chevron sits 10 px in from the face's right edge and turns blue on hover.
    const QRectF chevron(face.right() - BookChevronSize - 10, face.center().y() - BookChevronSize / 2,
                         BookChevronSize, BookChevronSize);
    drawIcon(p, Icon::ChevronRight, chevron, hover ? palette::RoyalBlue : palette::FieldEdge, 2.6);
}

void paintHelpTitle(QPainter& p, QSize size, Look look) {
    p.drawImage(0, 0, hostPatch(Host::HelpPanel, QRect(layout::HelpTitle, size)));
    // Every look except Pressed ends after a rule at y 30 that runs from x 6 to 6 px before the
    // right edge. Only Pressed gets the raised face, accent bar and chevron.
    if (look != Look::Pressed) {
        // A list entry: only a fine rule under it; the program writes the caption.
        p.fillRect(QRectF(TitleRuleInset, TitleFace.bottom(), size.width() - 2 * TitleRuleInset, 1),
                   withAlpha(palette::CardEdge, 220));
        return;
    }
    lightFace(p, TitleFace, TitleRadius, palette::Sky, palette::SkyDeep, withAlpha(palette::RoyalBlue, 190),
              50);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(palette::RoyalBlue);
    p.drawRoundedRect(TitleAccent, 1.5, 1.5);
    p.restore();
    drawIcon(p, Icon::ChevronRight, TitleChevron, palette::RoyalBlue, 2.8);
}

void paintWayButton(QPainter& p, QSize size, Way way, Look look) {
    // The way's place is relative to the start page, as with the message picture.
    const QPoint at = layout::StartPage.topLeft() + layout::WayButtonPlace[wayIndex(way)];
    p.drawImage(0, 0, hostPatch(Host::LearningPanel, QRect(at, size)));
    const WayStyle style = styleOf(way);
    const bool hover = look == Look::Hover;

    // Hover uses larger shadow values, an accent-tinted gradient and an accent edge. The glint is
    // added in both cases.
    if (hover) {
        softShadow(p, WayFace, WayRadius, 3.5, 2, 70);
        roundedBox(
            p, WayFace, WayRadius,
            verticalGradient(WayFace, mix(Qt::white, style.accent, 0.07), mix(Qt::white, style.accent, 0.2)),
            withAlpha(style.accent, 210));
    } else {
        softShadow(p, WayFace, WayRadius, 3, 1.5, 40);
        roundedBox(p, WayFace, WayRadius, verticalGradient(WayFace, Qt::white, QColor(245, 248, 254)),
                   palette::CardEdge);
    }
    topGlint(p, WayFace, WayRadius, 160);

    p.save();
    p.setPen(Qt::NoPen);
    // On hover, a faint halo 3.5 px wider than the disc goes behind it.
    if (hover) {
        p.setBrush(withAlpha(style.accent, 45));
        p.drawEllipse(WayDiscCentre, WayDiscRadius + 3.5, WayDiscRadius + 3.5);
    }
    // The gradient is centred 6 left of and 8 above the disc centre and reaches 1.6 radii. The
    // disc is therefore lightest at the upper left, and on hover its far colour is darkened more
    // (12% against 4%).
    QRadialGradient disc(WayDiscCentre - QPointF(6, 8), WayDiscRadius * 1.6);
    disc.setColorAt(0, mix(style.accent, Qt::white, 0.45));
    disc.setColorAt(1, mix(style.accent, Qt::black, hover ? 0.12 : 0.04));
    p.setBrush(disc);
    p.drawEllipse(WayDiscCentre, WayDiscRadius, WayDiscRadius);
    p.restore();
    const QRectF glyph(WayDiscCentre.x() - WayGlyphSize / 2, WayDiscCentre.y() - WayGlyphSize / 2,
                       WayGlyphSize, WayGlyphSize);
    drawIcon(p, style.glyph, glyph, Qt::white, 2.1);

    const QColor ink = hover ? mix(style.accent, Qt::black, 0.35) : palette::Ink;
    // The text area runs from x 59 to 4 px before the face's right edge, which makes it 91 px
    // wide.
    const qreal textWidth = WayFace.right() - WayTextLeft - 4;
    // The caption fills y 11 to 39, and the subtitle, 1 px further right, fills y 38 to 54.
    drawCaption(p, QRectF(WayTextLeft, 11, textWidth, 28), style.caption, captionFont(WayCaptionSize, true),
                ink, Qt::AlignLeft | Qt::AlignVCenter);
    drawCaption(p, QRectF(WayTextLeft + 1, 38, textWidth, 16), style.subtitle, captionFont(WaySubtitleSize),
                hover ? mix(style.accent, palette::InkSoft, 0.4) : palette::InkSoft,
                Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace imagegen
