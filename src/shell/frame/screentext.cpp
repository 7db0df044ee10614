// SPDX-License-Identifier: GPL-3.0-or-later

#include "screentext.h"

#include "fonts.h"
#include "guarded.h"
#include "paintsurface.h"

#include <algorithm>
#include <array>
#include <QFontMetrics>

using namespace Qt::StringLiterals;

namespace {

// The font sizes the measuring label takes; other sizes leave its font as it was.
constexpr std::array<qreal, 9> kMeasuredSizes{11, 12, 13, 14, 15, 16, 18, 20, 22};
// The measuring label's size before the first measurement.
constexpr qreal kInitialMeasureSize = 12;

// The last applied size carries over between TextWidth calls, so a width can depend on the calls
// made before it.
qreal g_measureSize = kInitialMeasureSize;

} // namespace

void DrawText(PaintSurface& surface, const QString& text, qreal size, const QColor& colour, int x, int y,
              bool bold, const QString& fontName) {
    guarded(u"1490", QString(),
            [&] { surface.addText(text, QPoint(x, y), colour, ResolvedFamily(fontName), size, bold); });
}

qreal AppliedTextWidthSize(qreal size, qreal previous) {
    // For example, size 17 after 14 gives 14, and size 18 gives 18 whatever came before.
    return std::find(kMeasuredSizes.begin(), kMeasuredSizes.end(), size) != kMeasuredSizes.end() ? size
                                                                                                 : previous;
}

int TextWidth(const QString& text, qreal size, bool bold) {
    return guarded(u"1340", QString(), 0, [&] {
        // The size is updated before the empty check, so even measuring an empty text changes the
        // size that later calls use.
        g_measureSize = AppliedTextWidthSize(size, g_measureSize);
        if (text.isEmpty())
            return 0;
        QString measured = text;
        measured.replace(u'&', u'A');
        return QFontMetrics(ScreenFont(kSongFamily.toString(), g_measureSize, bold))
            .horizontalAdvance(measured);
    });
}

int hPhonWidth(const QString& text, qreal size) {
    // Unlike TextWidth, this takes any size as given, is always bold, keeps no state and reports
    // no failure itself.
    return QFontMetrics(ScreenFont(kPhoneticFamily.toString(), size, true)).horizontalAdvance(text);
}
