// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordspanel.h"

#include "barchart.h"
#include "pagebutton.h"
#include "reporter.h"
#include "screentext.h"
#include "shellcolours.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Texts: 宋体 11 for the figures (dark blue) and the history (black); the title a little larger.
constexpr qreal kTextSize = 11;
constexpr qreal kTitleSize = 14;
constexpr int kLineStep = 21;

constexpr QPoint kTitlePos{28, 50};
// The figure lines down the left; the familiarity bands' bars follow their lines.
constexpr QPoint kFiguresPos{28, 82};
constexpr int kFirstBandLine = 5;
// The points line follows the last familiarity line.
constexpr int kPointsLine = kFirstBandLine + 6;
constexpr int kBandBarX = 250;
constexpr int kBandBarLength = 200;
constexpr int kBandBarThickness = 12;
constexpr int kBandBarDrop = 2;
// The bands' bars in the window's blue, pale for band 0 and deeper band by band.
constexpr int kBandSaturation = 60;
constexpr int kBandSaturationStep = 35;
constexpr int kBandValue = 250;
constexpr int kBandValueStep = 14;
// The note on the book across the card under the figures and the history.
constexpr QPoint kNotePos{28, 342};
constexpr int kNoteWidth = 944;
constexpr int kNoteLines = 2;
// The test history on the right: its heading, then dates and results in two columns.
constexpr QPoint kHistoryPos{520, 82};
constexpr int kHistoryGradeX = 680;
constexpr int kHistoryHeadingDrop = 28;
// The two day pictures along the bottom of the card.
constexpr QRect kForecastArea{28, 392, 450, 146};
constexpr QRect kDailyPointsArea{520, 392, 450, 146};
// A label under every seventh column of the day pictures.
constexpr int kLabelEvery = 7;
// The reset button at the top right of the card, with its caption.
constexpr QPoint kResetPos{896, 46};
constexpr QSize kResetSize{72, 24};
constexpr QPoint kResetCaptionPos{11, 6};
constexpr qreal kResetCaptionSize = 10;
// The button's face: the page buttons' pictures carry an icon where this caption goes.
const QColor kResetFace{236, 241, 255};
const QColor kResetEdge{150, 170, 225};

// Days that reached the target, days short of it, and the reviews due today.
const QColor& kReachedColour = ShellColours::RoyalBlue;
const QColor& kShortColour = ShellColours::Waiting;
const QColor& kDueNowColour = ShellColours::Orange;

// `text` cut into lines no wider than `width` at 宋体 `size`, at most `maxLines`.
QStringList WrappedLines(const QString& text, int width, qreal size, int maxLines) {
    QStringList lines;
    QString line;
    for (const QChar c : text) {
        if (!line.isEmpty() && TextWidth(line + c, size, false) > width) {
            lines.append(line);
            line.clear();
            if (lines.size() == maxLines)
                return lines;
        }
        line += c;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

QString DayLabel(QDate day) {
    return day.toString(u"M-d"_s);
}

} // namespace

RecordsPanel::RecordsPanel(PictureStore& pictures, QWidget* parent)
    : ScreenPanel(ScreenState::Record, u"RecordBack.jpg"_s, pictures, parent)
    , m_reset(new PageButton(0, kResetSize, this)) {
    m_reset->move(kResetPos);
    m_reset->addRectangle(m_reset->rect(), kResetFace);
    m_reset->addRectangle(m_reset->rect(), kResetEdge, false);
    DrawText(*m_reset, u"清除记录"_s, kResetCaptionSize, ShellColours::RoyalBlue, kResetCaptionPos.x(),
             kResetCaptionPos.y());
    connect(m_reset, &PageButton::clicked, this, [this] { Q_EMIT resetRequested(); });
}

void RecordsPanel::clearPage() {
    loadBackground();
    clear();
}

void RecordsPanel::showTitle(const QString& title) {
    DrawText(*this, title, kTitleSize, ShellColours::Navy, kTitlePos.x(), kTitlePos.y(), true);
}

void RecordsPanel::showFigureLines(const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        DrawText(*this, lines.at(i), kTextSize, ShellColours::Navy, kFiguresPos.x(),
                 kFiguresPos.y() + int(i) * kLineStep);
}

void RecordsPanel::showFamiliarityBands(const FamiliarityBands& bands) {
    const int scale = std::max(1, *std::max_element(bands.begin(), bands.end()));
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const int y = kFiguresPos.y() + (kFirstBandLine + int(band)) * kLineStep + kBandBarDrop;
        // Deeper blue the better known.
        const QColor colour =
            QColor::fromHsv(ShellColours::RoyalBlue.hue(), kBandSaturation + int(band) * kBandSaturationStep,
                            kBandValue - int(band) * kBandValueStep);
        PrintBar(*this, QPoint(kBandBarX, y), bands.at(band), scale, kBandBarLength, kBandBarThickness,
                 colour);
    }
}

void RecordsPanel::showPointsLine(const QString& line) {
    const int figureLines = kFirstBandLine + 6;
    DrawText(*this, line, kTextSize, ShellColours::Navy, kFiguresPos.x(),
             kFiguresPos.y() + figureLines * kLineStep, true);
}

void RecordsPanel::showNote(const QString& note) {
    const QStringList lines = WrappedLines(note, kNoteWidth, kTextSize, kNoteLines);
    for (qsizetype i = 0; i < lines.size(); ++i)
        DrawText(*this, lines.at(i), kTextSize, ShellColours::Navy, kNotePos.x(),
                 kNotePos.y() + int(i) * kLineStep);
}

void RecordsPanel::showTestHistory(const QList<TestHistoryRow>& rows) {
    DrawText(*this, u"测验成绩"_s, kTextSize, ShellColours::Navy, kHistoryPos.x(),
             kHistoryPos.y() - kHistoryHeadingDrop, true);
    if (rows.isEmpty()) {
        DrawText(*this, u"尚无测验成绩"_s, kTextSize, ShellColours::Grey, kHistoryPos.x(), kHistoryPos.y());
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int y = kHistoryPos.y() + int(i) * kLineStep;
        DrawText(*this, rows.at(i).date, kTextSize, ShellColours::Black, kHistoryPos.x(), y);
        DrawText(*this, rows.at(i).grade, kTextSize, ShellColours::Black, kHistoryGradeX, y);
    }
}

void RecordsPanel::showDueForecast(const DueForecast& forecast) {
    BarChart chart;
    chart.caption = u"未来"_s + QString::number(forecast.counts.size()) + u"天待复习数量"_s;
    chart.summary = u"今天 "_s + QString::number(forecast.counts.value(0)) + u" 个，明天 "_s +
                    QString::number(forecast.counts.value(1)) + u" 个"_s;
    chart.values = forecast.counts;
    for (qsizetype i = 0; i < forecast.counts.size(); ++i) {
        chart.labels.append(i == 0                 ? u"今天"_s
                            : i % kLabelEvery == 0 ? DayLabel(forecast.firstDay.addDays(i))
                                                   : QString());
        chart.columnColours.append(i == 0 ? kDueNowColour : ShellColours::RoyalBlue);
    }
    PrintBarChart(*this, kForecastArea, chart);
}

void RecordsPanel::showDailyPoints(const DailyPointsChart& points) {
    BarChart chart;
    const qsizetype days = points.points.size();
    const QDate first = points.lastDay.addDays(1 - days);
    int reached = 0;
    for (qsizetype i = 0; i < days; ++i) {
        const bool met = points.target > 0 && points.points.at(i) >= points.target;
        reached += met ? 1 : 0;
        chart.columnColours.append(met ? kReachedColour : kShortColour);
        const qsizetype fromEnd = days - 1 - i;
        chart.labels.append(fromEnd == 0                 ? u"今天"_s
                            : fromEnd % kLabelEvery == 0 ? DayLabel(first.addDays(i))
                                                         : QString());
    }
    chart.caption = u"近"_s + QString::number(days) + u"天每日积分（目标 "_s +
                    QString::number(std::max(0, points.target)) + u" 分）"_s;
    chart.summary = points.target > 0 ? u"达到目标 "_s + QString::number(reached) + u" 天"_s : QString();
    chart.values = points.points;
    chart.target = std::max(0, points.target);
    PrintBarChart(*this, kDailyPointsArea, chart);
}

bool RecordsPanel::confirmReset(const QString& question, const QString& title) {
    return CurrentReporter().askYesNo(title, question);
}
