// SPDX-License-Identifier: GPL-3.0-or-later

#include "startpage.h"

#include "picturebutton.h"
#include "picturestore.h"
#include "screentext.h"
#include "shellcolours.h"
#include "startmessage.h"

#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

// Buttons 1 to 4 stand about 221 pixels apart at y 88. Button 0 shares button 1's x, and at y 231
// it lies below the bottom of that row (88 + 66 = 154).
constexpr QSize kWayButtonSize{157, 66};
// Buttons 1–4 in one row, 全面记忆 (button 0) below 浏览预习.
constexpr std::array<QPoint, kLearnWayButtons> kWayButtonPos{
    {{80, 231}, {80, 88}, {302, 88}, {523, 88}, {743, 88}}};
struct WayPictures {
    QStringView normal;
    QStringView over;
};
// Indexed by button number, like kWayButtonPos.
constexpr std::array<WayPictures, kLearnWayButtons> kWayPictures{{
    {u"AutoJiyi.jpg", u"AutoJiyiOver.jpg"},
    {u"Cubujiyi.jpg", u"CubujiyiOver.jpg"},
    {u"ThinkMean.jpg", u"ThinkMeanOver.jpg"},
    {u"PinWord.jpg", u"PinWordOver.jpg"},
    {u"TinWord.jpg", u"TinWordOver.jpg"},
}};

constexpr QPoint kTitlePos{88, 25};
constexpr int kTitleSize = 16;
constexpr QPoint kLinePos{323, 258};
constexpr int kLineSize = 14;

constexpr QRect kMessagePicture{35, 345, 100, 100};
constexpr int kMessageLeft = 150;
constexpr int kMessageLineStep = 31;
constexpr int kMessageSize = 13;

} // namespace

StartPage::StartPage(PictureStore& pictures, QWidget* parent)
    : PaintSurface(parent)
    , m_pictures(pictures)
    , m_picture(new PaintSurface(this)) {
    setGeometry(kGeometry);
    // Mouse tracking delivers pointer movement with no button held, so mouseMoveEvent can reset
    // the hover pictures.
    setMouseTracking(true);
    for (int i = 0; i < kLearnWayButtons; ++i) {
        auto* button = new PictureButton(kWayButtonSize, this);
        button->setObjectName(u"imgMode%1"_s.arg(i));
        button->move(kWayButtonPos[static_cast<std::size_t>(i)]);
        button->setCursor(Qt::PointingHandCursor);
        // i is captured by value, so each button reports its own number, 0 to 4.
        connect(button, &PictureButton::clicked, this, [this, i] { Q_EMIT wayClicked(i); });
        m_ways[static_cast<std::size_t>(i)] = button;
    }
    m_picture->setGeometry(kMessagePicture);
    m_picture->setObjectName(u"imgHint"_s);
    m_picture->hide();
}

QPoint StartPage::wayButtonPos(int button) {
    // `button` must be 0..4; the index is not checked here.
    return kWayButtonPos[static_cast<std::size_t>(button)];
}

void StartPage::loadWayPictures() {
    // The pictures are fetched from the store on the first call only; later calls return at once.
    if (m_picturesLoaded)
        return;
    m_picturesLoaded = true;
    for (int i = 0; i < kLearnWayButtons; ++i) {
        const WayPictures& names = kWayPictures[static_cast<std::size_t>(i)];
        const QPixmap over = m_pictures.picture(names.over.toString());
        // Held down, a button keeps its hover picture.
        m_ways[static_cast<std::size_t>(i)]->setPictures(m_pictures.picture(names.normal.toString()), over,
                                                         over);
    }
}

void StartPage::setTitleAndLine(const QString& title, const QString& line) {
    m_title = title;
    m_line = line;
    render();
}

void StartPage::setLine(const QString& line) {
    m_line = line;
    render();
}

void StartPage::clearTexts() {
    m_title.clear();
    m_line.clear();
    m_messageLines.clear();
    render();
}

void StartPage::showMessage(const QString& picture, const QString& text) {
    // Empty text gives no lines, so the picture is hidden and any earlier message disappears at
    // the next render.
    m_messageLines = StartMessageLines(text);
    if (m_messageLines.isEmpty()) {
        m_picture->hide();
    } else {
        m_picture->setBackground(m_pictures.picture(picture), picture);
        m_picture->show();
    }
    render();
}

void StartPage::hideMessagePicture() {
    m_picture->hide();
}

// Title, line and message are kept in fields and all redrawn on a cleared page. This is how each
// setter can change one part and keep the others.
void StartPage::render() {
    clear();
    if (!m_title.isEmpty())
        DrawText(*this, m_title, kTitleSize, ShellColours::Navy, kTitlePos.x(), kTitlePos.y(), true);
    if (!m_line.isEmpty())
        DrawText(*this, m_line, kLineSize, ShellColours::Navy, kLinePos.x(), kLinePos.y());
    // Example: one line is drawn at y 361; two lines at 345 and 376; three at 330, 361 and 392.
    int y = StartMessageTop(m_messageLines.size());
    for (const QString& text : std::as_const(m_messageLines)) {
        DrawText(*this, text, kMessageSize, ShellColours::Navy, kMessageLeft, y);
        y += kMessageLineStep;
    }
}

void StartPage::mouseMoveEvent(QMouseEvent* event) {
    // The pointer on the page's background: every button shows its normal picture.
    for (PictureButton* button : m_ways) {
        // Only buttons not already in the normal state are repainted.
        if (button->state() != PictureButton::State::Normal)
            button->showNormal();
    }
    event->ignore(); // the panel behind hears of the movement too
}
