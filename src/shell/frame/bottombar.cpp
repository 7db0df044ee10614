// SPDX-License-Identifier: GPL-3.0-or-later

#include "bottombar.h"

#include "fonts.h"
#include "guarded.h"
#include "pagebutton.h"
#include "picturestore.h"
#include "screentext.h"
#include "shellcolours.h"
#include "vocabulary.h"

#include <array>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr QRect kStatusRect{16, 6, 740, 20};
constexpr int kStatusFontSize = 12;

// Medals step 19 pixels across a row 380 pixels wide, so a 21st medal would start at x 380, past
// the row's width.
constexpr QPoint kMedalRowPos{118, 40};
constexpr int kMedalStep = 19;
constexpr QSize kMedalRowSize{380, 18};

// The day's progress: a bar of two pixels per percent in a frame for 100 %, the figure after it.
constexpr int kProgressGap = 4;
// Layout of the bar: the frame is 2 × 100 + 2 = 202 pixels wide and the figure starts at 202 + 6 =
// 208, inside the 240-pixel surface.
constexpr int kProgressTop = 8;
constexpr QSize kProgressSize{240, 16};
constexpr int kProgressBarHeight = 12;
constexpr int kPixelsPerPercent = 2;
constexpr int kFullPercent = 100;
constexpr int kProgressFigureGap = 6;
constexpr int kProgressFigureSize = 10;
constexpr int kProgressFigureTop = 1;

// Page buttons are 75 pixels apart and 72 wide, leaving a 3-pixel gap between them. Import/export
// buttons below are 100 apart and 88 wide.
constexpr std::array<QPoint, 3> kPagePos{{{765, 4}, {840, 4}, {915, 4}}};
constexpr QSize kPageSize{72, 24};
constexpr QPoint kPageCaption{25, 3};
constexpr int kPageCaptionSize = 11;

constexpr std::array<QPoint, 3> kDibuPos{{{500, 35}, {600, 35}, {700, 35}}};
constexpr QSize kDibuSize{88, 24};
constexpr QPoint kDibuCaption{12, 6};
constexpr int kDibuCaptionSize = 10;
constexpr std::array<QStringView, 3> kDibuCaptions{u"导出记录", u"导入记录", u"导入语音"};

struct PageFace {
    QStringView normal;
    QStringView over;
    QStringView caption;
};
// Page buttons 1..3 on the learning screen (button 1 is not used there) and on the test screen.
constexpr std::array<PageFace, 3> kLearnPages{{
    {u"NormPrev.jpg", u"OverPrev.jpg", u""},
    {u"NormNext.jpg", u"OverNext.jpg", u"继 续"},
    {u"NormalReturn.jpg", u"OverReturn.jpg", u"返 回"},
}};
constexpr std::array<PageFace, 3> kExamPages{{
    {u"NormPrev.jpg", u"OverPrev.jpg", u"上一组"},
    {u"NormSpeak.jpg", u"OverSpeak.jpg", u"交卷"},
    {u"NormNext.jpg", u"OverNext.jpg", u"下一组"},
}};

// Caption x by caption length on the test screen; 4 characters lie between the 3 and 5 places.
struct CaptionPlace {
    qsizetype length;
    int x;
};
// Each extra character moves the caption left by 3 to 7 pixels. For example, "交卷" (2) starts at 25
// and "上一组" (3) at 18.
constexpr std::array<CaptionPlace, 8> kCaptionPlaces{
    {{2, 25}, {3, 18}, {4, 14}, {5, 10}, {6, 7}, {7, 4}, {8, 1}, {9, -2}}};

} // namespace

// Lengths up to 2 take the first place. Lengths 3..9 are found in the table. Anything longer falls
// through to the last place, x −2.
int PageCaptionX(qsizetype length) {
    if (length <= kCaptionPlaces.front().length)
        return kCaptionPlaces.front().x;
    for (const CaptionPlace& place : kCaptionPlaces) {
        if (place.length == length)
            return place.x;
    }
    return kCaptionPlaces.back().x;
}

// Page buttons are numbered 1..3 and import/export buttons 2..4; every one starts hidden. Each
// page button starts out usable, so its caption is blue until setPageButtonUsable says otherwise.
BottomBar::BottomBar(PictureStore& pictures, QWidget* parent)
    : PaintSurface(parent)
    , m_pictures(pictures)
    , m_status(new QLabel(this))
    , m_medals(new PaintSurface(this))
    , m_progress(new PaintSurface(this)) {
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    setBackground(pictures.picture(u"Bottom.jpg"_s), u"Bottom.jpg"_s);

    m_status->setGeometry(kStatusRect);
    m_status->setFont(ScreenFont(QString(), kStatusFontSize, false));
    m_status->setMouseTracking(true);

    m_medals->move(kMedalRowPos);
    m_medals->setFixedSize(kMedalRowSize);
    m_progress->setFixedSize(kProgressSize);
    m_progress->hide();

    for (int i = 0; i < kPageButtons; ++i) {
        auto* button = new PageButton(i + 1, kPageSize, this);
        button->move(kPagePos[i]);
        button->hide();
        // Each pointer move over a button reports its number, so repaint only when the hovered
        // button actually changes.
        connect(button, &PageButton::hovered, this, [this](int n) {
            if (m_hoveredPage != n)
                DrawPageButtons(m_formState, n);
        });
        connect(button, &PageButton::clicked, this, &BottomBar::pageClicked);
        m_pages.append(button);
        m_pageUsable.append(true);
    }
    for (int n = kFirstDibuButton; n <= kLastDibuButton; ++n) {
        auto* button = new PageButton(n, kDibuSize, this);
        // Import/export buttons are numbered from 2, so button n takes place n − 2.
        button->move(kDibuPos[n - kFirstDibuButton]);
        button->hide();
        connect(button, &PageButton::hovered, this, [this](int i) {
            if (m_hoveredDibu != i)
                DrawDibuButtons(i);
        });
        connect(button, &PageButton::clicked, this, &BottomBar::dibuClicked);
        m_dibu.append(button);
    }
}

void BottomBar::showMedals(const MedalCounts& counts) {
    m_medals->clear();
    int x = 0;
    // The lambda shares x, so moons continue where the suns ended and stars where the moons ended.
    const auto place = [&](int count, const QString& name) {
        for (int i = 0; i < count; ++i, x += kMedalStep)
            m_medals->addPicture(QPoint(x, 0), m_pictures.picture(name), name);
    };
    place(counts.suns, u"sun.jpg"_s);
    place(counts.moons, u"moon.jpg"_s);
    place(counts.stars, u"Star.jpg"_s);
}

void BottomBar::showDayProgress(int x, int percent) {
    m_progress->clear();
    // `x` is where the status text ends; the bar sits 4 pixels after it.
    m_progress->move(x + kProgressGap, kProgressTop);
    const int frameWidth = kPixelsPerPercent * kFullPercent;
    // The frame is 202 × 12. The bar inside it starts at (1, 1), is 10 high and 2 × percent wide,
    // so 50 % draws 100 pixels. At 0 % or less only the frame and the figure are drawn.
    m_progress->addRectangle(QRect(0, 0, frameWidth + 2, kProgressBarHeight), ShellColours::Grey, false);
    if (percent > 0)
        m_progress->addRectangle(QRect(1, 1, kPixelsPerPercent * percent, kProgressBarHeight - 2),
                                 ShellColours::RoyalBlue);
    DrawText(*m_progress, QString::number(percent) + u"%"_s, kProgressFigureSize, ShellColours::RoyalBlue,
             frameWidth + 2 + kProgressFigureGap, kProgressFigureTop);
    m_progress->show();
}

void BottomBar::hideDayProgress() {
    m_progress->hide();
}

void BottomBar::DrawPageButtons(ScreenState formState, int hovered) {
    // The repaint runs inside `guarded`, with the hovered number in its context text.
    guarded(u"1200 ", u"Index: "_s + QString::number(hovered) + u","_s, [&] {
        // The screen and hover are stored so that the hover handler and unhoverButtons can repaint
        // for the same screen later.
        m_formState = formState;
        m_hoveredPage = hovered;
        const bool learn = formState == ScreenState::Learn;
        const bool exam = formState == ScreenState::Exam;
        for (int i = 0; i < kPageButtons; ++i) {
            PageButton* button = m_pages[i];
            if (!learn && !exam) {
                button->hide();
                continue;
            }
            const PageFace& face = learn ? kLearnPages[i] : kExamPages[i];
            // `hovered` counts from 1, while `i` counts from 0.
            const QString picture = (hovered == i + 1 ? face.over : face.normal).toString();
            button->clear();
            button->setBackground(m_pictures.picture(picture), picture);
            const QString caption = face.caption.toString();
            // Learning button 1 has no caption, so only its picture is drawn.
            if (!caption.isEmpty()) {
                const QColor colour = m_pageUsable[i] ? ShellColours::RoyalBlue : ShellColours::Grey;
                // Learning captions share one x. Test captions are placed by their length through
                // PageCaptionX.
                const int x = learn ? kPageCaption.x() : PageCaptionX(caption.size());
                DrawText(*button, caption, kPageCaptionSize, colour, x, kPageCaption.y());
            }
            // On 学习 the buttons are painted but not shown: the learning screens decide which of
            // them appear.
            if (exam)
                button->show();
        }
    });
}

void BottomBar::setPageButtonUsable(int number, bool usable) {
    // Numbers outside 1..3 are ignored.
    if (number >= 1 && number <= kPageButtons)
        m_pageUsable[number - 1] = usable;
}

void BottomBar::hidePageButtons() {
    for (PageButton* button : std::as_const(m_pages))
        button->hide();
}

void BottomBar::resetPageButtons(ScreenState formState) {
    m_formState = formState;
    m_hoveredPage = 0;
    const QString middle = formState == ScreenState::Learn ? u"NormMiddle.jpg"_s : u"NormSpeak.jpg"_s;
    // Only button 2's picture changes. The hover number is cleared without repainting the other
    // buttons.
    m_pages[1]->setBackground(m_pictures.picture(middle), middle);
}

void BottomBar::DrawDibuButtons(int hovered) {
    m_hoveredDibu = hovered;
    for (PageButton* button : std::as_const(m_dibu)) {
        button->clear();
        // Hovered 0 matches no button, so every caption is drawn blue.
        const QColor colour = button->index() == hovered ? ShellColours::Red : ShellColours::RoyalBlue;
        DrawText(*button, kDibuCaptions[button->index() - kFirstDibuButton].toString(), kDibuCaptionSize,
                 colour, kDibuCaption.x(), kDibuCaption.y());
        button->show();
    }
}

// Mouse tracking is on, so plain moves reach the bar. A move over the bar itself, rather than over
// a child button, means the pointer has left the buttons.
void BottomBar::mouseMoveEvent(QMouseEvent* /*event*/) {
    unhoverButtons();
}

void BottomBar::unhoverButtons() {
    // Each group is repainted only when one of its buttons is still marked hovered.
    if (m_hoveredPage != 0)
        DrawPageButtons(m_formState, 0);
    if (m_hoveredDibu != 0)
        DrawDibuButtons(0);
}

void BottomBar::mousePressEvent(QMouseEvent* /*event*/) {
    Q_EMIT pressed();
}
