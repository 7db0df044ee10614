// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturetable.h"

#include "badges.h"
#include "buttons.h"
#include "chrome.h"
#include "layout.h"
#include "paintkit.h"
#include "panels.h"

using namespace Qt::StringLiterals;

namespace imagegen {

namespace {

// Each factory lambda captures its enum arguments by value and returns a function with the
// signature of Picture::paint. The value captures are required because the returned functions are
// stored in the table and outlive this call. Painters that already have that signature, such as
// paintTopBar, are stored directly.
std::vector<Picture> buildTable() {
    using namespace layout;
    const auto panel = [](PanelKind kind) {
        return [kind](QPainter& p, QSize s) { paintPanel(p, s, kind); };
    };
    const auto window = [](WindowButton b, Look l) {
        return [b, l](QPainter& p, QSize s) { paintWindowButton(p, s, b, l); };
    };
    const auto page = [](PageButton b, Look l) {
        return [b, l](QPainter& p, QSize s) { paintPageButton(p, s, b, l); };
    };
    const auto review = [](ReviewButton b, Look l) {
        return [b, l](QPainter& p, QSize s) { paintReviewButton(p, s, b, l); };
    };
    const auto way = [](Way w, Look l) {
        return [w, l](QPainter& p, QSize s) { paintWayButton(p, s, w, l); };
    };
    const auto medal = [](Medal m) { return [m](QPainter& p, QSize s) { paintMedal(p, s, m); }; };
    const auto mark = [](Mark m) { return [m](QPainter& p, QSize s) { paintMark(p, s, m); }; };
    const auto message = [](Message m) { return [m](QPainter& p, QSize s) { paintMessage(p, s, m); }; };
    const auto book = [](Look l) { return [l](QPainter& p, QSize s) { paintBookButton(p, s, l); }; };
    const auto title = [](Look l) { return [l](QPainter& p, QSize s) { paintHelpTitle(p, s, l); }; };
    // Indices 0, 1 and 2 of ReviewButtonSize are used below for the Next, Delete and Speak review
    // buttons.
    const QSize next = ReviewButtonSize[0];
    const QSize del = ReviewButtonSize[1];
    const QSize speak = ReviewButtonSize[2];

    // Each entry is a file name, a size from layout, and a painter. The table's order is the order
    // in which contactSheet lays out its cells. The lookup by name returns the first entry whose
    // name matches.
    return {
        // Window frame.
        {u"Maintop.jpg"_s, TopBar.size(), paintTopBar},
        {u"Bottom.jpg"_s, BottomBar.size(), paintBottomBar},
        {u"Minnormal.jpg"_s, MinButtonSize, window(WindowButton::Minimise, Look::Normal)},
        {u"MinOver.jpg"_s, MinButtonSize, window(WindowButton::Minimise, Look::Hover)},
        {u"MinPress.jpg"_s, MinButtonSize, window(WindowButton::Minimise, Look::Pressed)},
        {u"CloseNormal.jpg"_s, CloseButtonSize, window(WindowButton::Close, Look::Normal)},
        {u"CloseOver.jpg"_s, CloseButtonSize, window(WindowButton::Close, Look::Hover)},
        {u"ClosePress.jpg"_s, CloseButtonSize, window(WindowButton::Close, Look::Pressed)},

        // Screens.
        {u"Fuxiback.jpg"_s, PanelSize, panel(PanelKind::Learning)},
        {u"ExamBack.jpg"_s, PanelSize, panel(PanelKind::Exam)},
        {u"ExamBack1.jpg"_s, ExamRowSize, paintExamRow},
        {u"RecordBack.jpg"_s, PanelSize, panel(PanelKind::Record)},
        {u"FindBack.jpg"_s, PanelSize, panel(PanelKind::Find)},
        {u"Aboutback.jpg"_s, PanelSize, panel(PanelKind::About)},
        {u"HelpBack.jpg"_s, PanelSize, panel(PanelKind::Help)},
        {u"TitleNormal.jpg"_s, HelpTitleSize, title(Look::Normal)},
        {u"TitlePress.jpg"_s, HelpTitleSize, title(Look::Pressed)},

        // Page buttons of the bottom bar.
        {u"NormPrev.jpg"_s, PageButtonSize, page(PageButton::Previous, Look::Normal)},
        {u"OverPrev.jpg"_s, PageButtonSize, page(PageButton::Previous, Look::Hover)},
        {u"NormMiddle.jpg"_s, PageButtonSize, page(PageButton::Middle, Look::Normal)},
        {u"NormSpeak.jpg"_s, PageButtonSize, page(PageButton::Submit, Look::Normal)},
        {u"OverSpeak.jpg"_s, PageButtonSize, page(PageButton::Submit, Look::Hover)},
        {u"NormNext.jpg"_s, PageButtonSize, page(PageButton::Next, Look::Normal)},
        {u"OverNext.jpg"_s, PageButtonSize, page(PageButton::Next, Look::Hover)},
        {u"NormalReturn.jpg"_s, PageButtonSize, page(PageButton::Return, Look::Normal)},
        {u"OverReturn.jpg"_s, PageButtonSize, page(PageButton::Return, Look::Hover)},

        // Medals.
        {u"sun.jpg"_s, MedalSize, medal(Medal::Sun)},
        {u"moon.jpg"_s, MedalSize, medal(Medal::Moon)},
        {u"Star.jpg"_s, MedalSize, medal(Medal::Star)},

        // Start page and first-run book choice.
        {u"AutoJiyi.jpg"_s, WayButtonSize, way(Way::All, Look::Normal)},
        {u"AutoJiyiOver.jpg"_s, WayButtonSize, way(Way::All, Look::Hover)},
        {u"Cubujiyi.jpg"_s, WayButtonSize, way(Way::Preview, Look::Normal)},
        {u"CubujiyiOver.jpg"_s, WayButtonSize, way(Way::Preview, Look::Hover)},
        {u"ThinkMean.jpg"_s, WayButtonSize, way(Way::Meaning, Look::Normal)},
        {u"ThinkMeanOver.jpg"_s, WayButtonSize, way(Way::Meaning, Look::Hover)},
        {u"PinWord.jpg"_s, WayButtonSize, way(Way::Spelling, Look::Normal)},
        {u"PinWordOver.jpg"_s, WayButtonSize, way(Way::Spelling, Look::Hover)},
        {u"TinWord.jpg"_s, WayButtonSize, way(Way::Dictation, Look::Normal)},
        {u"TinWordOver.jpg"_s, WayButtonSize, way(Way::Dictation, Look::Hover)},
        {u"Advice.jpg"_s, MessagePicture.size(), message(Message::Advice)},
        {u"Praise.jpg"_s, MessagePicture.size(), message(Message::Praise)},
        {u"Flower.jpg"_s, MessagePicture.size(), message(Message::Flower)},
        {u"Criticize.jpg"_s, MessagePicture.size(), message(Message::Criticism)},
        {u"BookBack1.jpg"_s, BookButtonSize, book(Look::Normal)},
        {u"BookBack2.jpg"_s, BookButtonSize, book(Look::Hover)},

        // Question screens.
        {u"Keybacks.jpg"_s, AnswerArea.size(), paintAnswerArea},
        {u"NormalFuxiNext.jpg"_s, next, review(ReviewButton::Next, Look::Normal)},
        {u"OverFuxiNext.jpg"_s, next, review(ReviewButton::Next, Look::Hover)},
        {u"GrayFuxiNext.jpg"_s, next, review(ReviewButton::Next, Look::Grey)},
        {u"NormalFuxiDel.jpg"_s, del, review(ReviewButton::Delete, Look::Normal)},
        {u"OverFuxiDel.jpg"_s, del, review(ReviewButton::Delete, Look::Hover)},
        {u"NormalFuxiSpeak.jpg"_s, speak, review(ReviewButton::Speak, Look::Normal)},
        {u"OverFuxiSpeak.jpg"_s, speak, review(ReviewButton::Speak, Look::Hover)},
        {u"GrayFuxiSpeak.jpg"_s, speak, review(ReviewButton::Speak, Look::Grey)},
        {u"Right1.jpg"_s, MarkSize, mark(Mark::MeaningQuick)},
        {u"Right12.jpg"_s, MarkSize, mark(Mark::TypedQuick)},
        {u"Right2.jpg"_s, MarkSize, mark(Mark::MeaningSlow)},
        {u"Right22.jpg"_s, MarkSize, mark(Mark::TypedSlow)},
        {u"error.jpg"_s, MarkSize, mark(Mark::MeaningWrong)},
        {u"error2.jpg"_s, MarkSize, mark(Mark::TypedWrong)},

        // Floating strips.
        {u"Hintback2.jpg"_s, HintStripSize, paintHintStrip},
        {u"Findword.jpg"_s, WordPopupSize, paintWordPopup},
    };
}

} // namespace

// The function-local static is built on the first call, and C++ makes that initialisation run once
// even when several threads call at once. Every later call returns the same vector. This matters
// because the preview renders by name many times, and each lookup walks this table.
const std::vector<Picture>& pictureTable() {
    static const std::vector<Picture> table = buildTable();
    return table;
}

QImage renderPicture(const Picture& picture) {
    // Format_RGB32 has no alpha channel, so anything a painter leaves unpainted ends up as the
    // white fill.
    QImage image(picture.size, QImage::Format_RGB32);
    // A newly constructed QImage's pixels are uninitialised, so the white fill must come before
    // any painting.
    image.fill(Qt::white);
    QPainter p(&image);
    prepare(p);
    picture.paint(p, picture.size);
    // Painting is ended before the image is returned, so the returned copy holds the finished
    // picture.
    p.end();
    return image;
}

QImage renderPicture(const QString& name) {
    // This is a linear search with exact, case-sensitive name comparison.
    for (const Picture& picture : pictureTable()) {
        if (picture.name == name)
            return renderPicture(picture);
    }
    return {};
}

} // namespace imagegen
