// SPDX-License-Identifier: GPL-3.0-or-later

#include "barchart.h"

#include "paintsurface.h"
#include "screentext.h"
#include "shellcolours.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Text sizes are in points; the two heights are pixel rows taken from the area, the caption row
// above the plot and the label row below it.
constexpr qreal kCaptionSize = 11;
constexpr qreal kLabelSize = 9;
constexpr int kCaptionHeight = 22;
constexpr int kLabelHeight = 16;
// Room at the left of the columns for the scale's top value.
constexpr int kScaleWidth = 34;
// Space between two columns.
constexpr int kColumnGap = 3;
// The pale track behind every horizontal bar, also used for the chart's top line.
const QColor kGrid{220, 225, 240};

} // namespace

// Draws the full-length track first, then the value's part over it from the same left end. For
// example, value 30, scale 120 and maxLength 200 give 30 * 200 / 120 = 50 pixels; the 64-bit
// product keeps large values from overflowing.
void PrintBar(PaintSurface& surface, QPoint origin, int value, int scale, int maxLength, int thickness,
              const QColor& colour) {
    surface.addRectangle(QRect(origin, QSize(maxLength, thickness)), kGrid);
    // A zero or negative value or scale leaves only the track, so the division below never divides
    // by zero.
    if (value <= 0 || scale <= 0)
        return;
    // Any positive value shows at least one pixel, and a value above the scale stops at the
    // track's end.
    const int length = std::max(1, int(qint64(value) * maxLength / scale));
    surface.addRectangle(QRect(origin, QSize(std::min(length, maxLength), thickness)), colour);
}

void PrintBarChart(PaintSurface& surface, const QRect& area, const BarChart& chart) {
    DrawText(surface, chart.caption, kCaptionSize, ShellColours::Navy, area.left(), area.top(), true);
    if (!chart.summary.isEmpty())
        DrawText(surface, chart.summary, kCaptionSize, ShellColours::Navy,
                 area.right() - TextWidth(chart.summary, kCaptionSize, false), area.top());

    const int count = int(chart.values.size());
    if (count == 0)
        return;
    const QRect plot(area.left() + kScaleWidth, area.top() + kCaptionHeight, area.width() - kScaleWidth,
                     area.height() - kCaptionHeight - kLabelHeight);
    // The scale's top is the largest of 1, the target and the largest value. The target line
    // therefore stays inside the plot, and no column divides by zero.
    const int most = std::max({1, chart.target, *std::max_element(chart.values.begin(), chart.values.end())});
    // Integer division leaves any remainder unused at the right. With a 450-wide area the plot is
    // 416 wide, so 30 values give a pitch of 13 and columns 10 wide.
    const int pitch = plot.width() / count;
    const int columnWidth = std::max(1, pitch - kColumnGap);

    // The scale: its top value at the top line, 0 at the baseline.
    surface.addLine(plot.topLeft(), QPoint(plot.left() + pitch * count, plot.top()), kGrid);
    DrawText(surface, QString::number(most), kLabelSize, ShellColours::Navy, area.left(), plot.top() - 6);
    DrawText(surface, u"0"_s, kLabelSize, ShellColours::Navy, area.left(), plot.bottom() - 10);

    for (int i = 0; i < count; ++i) {
        // Negative values draw as empty columns.
        const int value = std::max(0, chart.values.at(i));
        const int x = plot.left() + i * pitch;
        // Heights are in proportion to `most`. With a 146-high area the plot is 108 high, so a
        // value of 50 with `most` 200 gives 27 rows, rising from the plot's bottom row.
        const int height = int(qint64(value) * plot.height() / most);
        if (height > 0)
            surface.addRectangle(QRect(x, plot.bottom() - height + 1, columnWidth, height),
                                 chart.columnColours.value(i, ShellColours::RoyalBlue));
        const QString label = chart.labels.value(i);
        if (!label.isEmpty())
            DrawText(surface, label, kLabelSize, ShellColours::Navy, x, plot.bottom() + 3);
    }
    // The baseline sits one pixel under the columns' lowest row, so it never covers them.
    surface.addLine(QPoint(plot.left(), plot.bottom() + 1),
                    QPoint(plot.left() + pitch * count, plot.bottom() + 1), ShellColours::Navy);

    if (chart.target > 0) {
        // The target line uses the same scale as the columns and is two pixels thick.
        const int y = plot.bottom() - int(qint64(chart.target) * plot.height() / most);
        surface.addLine(QPoint(plot.left(), y), QPoint(plot.left() + pitch * count, y), ShellColours::Orange);
        surface.addLine(QPoint(plot.left(), y + 1), QPoint(plot.left() + pitch * count, y + 1),
                        ShellColours::Orange);
    }
}
