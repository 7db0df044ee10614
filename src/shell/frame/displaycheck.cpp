// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaycheck.h"

#include "reporter.h"

#include <cmath>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

constexpr double kDesignDpi = 96.0;
constexpr int kMinScreenWidth = 1000;
constexpr int kMinScreenHeight = 720;

QString scalingMessage() {
    return u"您需要将DPI设置为默认值才能运行本软件。\n"
           u"\n"
           u"Windos XP设置方法: 右击桌面→属性→设置→高级→正常尺寸96DPI；\n"
           u"\n"
           u"Windos 7设置方法: 右击桌面→桌面分辨率→放大或缩小文本→较小(S)-100%(默认)。"_s;
}

} // namespace

// The sink's width scales with the DPI and is rounded. At 96 DPI it is 158; at 120 DPI it is 158 ×
// 120 / 96 = 197.5, rounded to 198.
int SinkWidthAtDpi(double logicalDpi) {
    return static_cast<int>(std::lround(kSinkDesignWidth * logicalDpi / kDesignDpi));
}

QString DisplayProblem(int sinkWidth, QSize screenSize) {
    // Any width other than exactly 158 gives the DPI message, even on a screen that is also too
    // small.
    if (sinkWidth != kSinkDesignWidth)
        return scalingMessage();
    // Both sides must meet the minimum; for example, 1024 × 600 fails on its height.
    if (screenSize.height() < kMinScreenHeight || screenSize.width() < kMinScreenWidth)
        return u"您的屏幕分辨率太低或没有将DPI设置为默认值！"_s;
    return QString();
}

void CheckDisplay(const QScreen& screen) {
    const QString problem = DisplayProblem(SinkWidthAtDpi(screen.logicalDotsPerInch()), screen.size());
    if (!problem.isEmpty())
        EndProgram(kMessageTitle.toString(), problem);
}
