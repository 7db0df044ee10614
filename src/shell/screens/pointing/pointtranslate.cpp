// SPDX-License-Identifier: GPL-3.0-or-later

#include "pointtranslate.h"

#include "fonts.h"
#include "paintsurface.h"
#include "picturestore.h"
#include "screentext.h"
#include "shellcolours.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The pointer must rest for one tick to show the word under it.
constexpr int kTickMs = 158;
// The same size is handed to the translator below, so its placing of the popup matches what is
// drawn.
constexpr QSize kPopupSize{560, 58};
constexpr QStringView kPopupPicture = u"Findword.jpg";

// The popup's texts.
constexpr int kHeadwordSize = 16;
constexpr QPoint kHeadwordPos{5, 6};
constexpr int kPhoneticShift = 4;
constexpr int kOfferSize = 12;
constexpr int kOfferGap = 5;
constexpr int kOfferY = 9;
constexpr int kClassSize = 14;
constexpr QPoint kClassPos{5, 32};
constexpr int kMeaningSize = 12;
constexpr int kMeaningGap = 8;
constexpr int kMeaningY = 34;
constexpr int kNoticeSize = 12;
constexpr QPoint kLearningNoticePos{8, 23};
constexpr QPoint kNoticePos{16, 18};

} // namespace

// The popup is a hidden child of the window. The translator gets this object as its view and a
// callback that reads the window's size at each call, so later resizes count.
PointTranslate::PointTranslate(QWidget& window, PictureStore& pictures, FrameView& frame,
                               std::function<PointedWords*()> words)
    : m_popup(new PaintSurface(&window))
    , m_translator(*this, frame, std::move(words), kPopupSize, [&window] { return window.size(); }) {
    m_popup->setObjectName(u"findMean"_s);
    m_popup->resize(kPopupSize);
    m_popup->setBackground(pictures.picture(kPopupPicture.toString()), kPopupPicture.toString());
    m_popup->hide();
    m_timer.setInterval(kTickMs);
    // Ticks begin only once `switchTimer(true)` is called.
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

PointTranslate::~PointTranslate() = default;

void PointTranslate::watch(QWidget* line, QRect area, LineSource source) {
    // Mouse tracking makes moves arrive with no button held, which pointing needs.
    line->setMouseTracking(true);
    line->installEventFilter(this);
    m_lines.insert(line, {area, std::move(source)});
}

void PointTranslate::lineChanged(QWidget* line) {
    if (m_current == line)
        m_translator.pointerLeft();
}

PaintSurface* PointTranslate::popup() const {
    return m_popup;
}

// Always returns false, so every watched widget still gets its own events. Events of objects not
// being watched pass untouched.
bool PointTranslate::eventFilter(QObject* watched, QEvent* event) {
    const auto found = m_lines.constFind(watched);
    if (found == m_lines.constEnd())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QRect area = found->area.isNull() ? static_cast<QWidget*>(watched)->rect() : found->area;
        // A move outside the area counts as leaving even while still over the widget, for example
        // in the top 6 pixels of the example line.
        if (area.contains(pos)) {
            // Remembers the line last moved over inside its area; `tick` maps the cursor into it.
            m_current = qobject_cast<QWidget*>(watched);
            m_translator.pointerMoved(found->source);
        } else {
            m_translator.pointerLeft();
        }
        break;
    }
    case QEvent::Leave:
    // Hiding a line also ends pointing on it, so no word is kept from a line that can no longer be
    // seen.
    case QEvent::Hide:
        if (m_current == watched)
            m_translator.pointerLeft();
        break;
    // A left release on any watched line adds the pointed word; other buttons are ignored.
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_translator.AddPointedWord();
        break;
    default:
        break;
    }
    return false;
}

void PointTranslate::tick() {
    // Stays at a default (0, 0) when no current line is visible; the translator still gets its
    // tick.
    QPoint pointer;
    if (m_current && m_current->isVisible())
        pointer = m_current->mapFromGlobal(QCursor::pos());
    m_translator.FindTick(pointer);
}

void PointTranslate::switchTimer(bool on) {
    // Starts only when inactive, because starting a running QTimer restarts its interval, and
    // repeated calls with `on` would keep putting off the tick.
    if (on && !m_timer.isActive())
        m_timer.start();
    else if (!on)
        m_timer.stop();
}

// Clears the earlier drawing, moves the popup, shows it and raises it above its siblings.
void PointTranslate::placePopup(QPoint place) {
    m_popup->clear();
    m_popup->move(place);
    m_popup->show();
    m_popup->raise();
}

void PointTranslate::showEntry(const FindMeanEntry& entry, QPoint place) {
    placePopup(place);
    PaintSurface& popup = *m_popup;
    const QColor& blue = ShellColours::RoyalBlue;
    // The x where the headword part ends; the offer is drawn `kOfferGap` past it.
    int end = 0;
    // With a phonetic: the headword and " [" at x 5, the phonetic at before + 4, "] " at before +
    // phonetic - 1. With before 60, phonetic 40 and "] " 10 wide, the bracket is at 99, end is 110
    // and the offer starts at 115.
    if (!entry.phonetic.isEmpty()) {
        const QString opening = entry.headword + u" ["_s;
        const int before = TextWidth(opening, kHeadwordSize, false);
        const int phonetic = hPhonWidth(entry.phonetic, kHeadwordSize);
        DrawText(popup, opening, kHeadwordSize, blue, kHeadwordPos.x(), kHeadwordPos.y());
        DrawText(popup, entry.phonetic, kHeadwordSize, blue, before + kPhoneticShift, kHeadwordPos.y(), false,
                 kPhoneticFamily.toString());
        DrawText(popup, u"] "_s, kHeadwordSize, blue, before + phonetic - 1, kHeadwordPos.y());
        end = before + phonetic + TextWidth(u"] "_s, kHeadwordSize, false);
    } else {
        DrawText(popup, entry.headword, kHeadwordSize, blue, kHeadwordPos.x(), kHeadwordPos.y());
        end = TextWidth(entry.headword, kHeadwordSize, false);
    }
    // A headword holding a blank gets the wording for a phrase, any other the wording for a single
    // word.
    const QString offer =
        entry.headword.contains(u' ') ? u"(单击此词组可添加到笔记本中)"_s : u"(单击此单词可添加到笔记本中)"_s;
    DrawText(popup, offer, kOfferSize, blue, end + kOfferGap, kOfferY);
    DrawText(popup, entry.wordClass, kClassSize, blue, kClassPos.x(), kClassPos.y());
    // The meaning begins 8 pixels past the word class's width measured from 0, not from the
    // class's x of 5.
    DrawText(popup, entry.meaning, kMeaningSize, blue,
             TextWidth(entry.wordClass, kClassSize, false) + kMeaningGap, kMeaningY);
}

void PointTranslate::showLearningNotice(QPoint place) {
    placePopup(place);
    DrawText(*m_popup, u"正在学习此单词。"_s, kNoticeSize, ShellColours::Red, kLearningNoticePos.x(),
             kLearningNoticePos.y());
}

// Clears and redraws without moving or showing the popup, so the notice appears where the popup
// already is, and only if it is visible.
void PointTranslate::showNotice(const QString& notice) {
    m_popup->clear();
    DrawText(*m_popup, notice, kNoticeSize, ShellColours::Red, kNoticePos.x(), kNoticePos.y());
}

void PointTranslate::hidePopup() {
    m_popup->hide();
}

bool PointTranslate::popupVisible() const {
    return m_popup->isVisible();
}
