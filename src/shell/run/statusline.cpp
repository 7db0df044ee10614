// SPDX-License-Identifier: GPL-3.0-or-later

#include "statusline.h"

#include "roundwhole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFullPercent = 100;

} // namespace

QString NoBookStatusText() {
    return u"尚未选择书本"_s;
}

QString RestStatusText(const ReviewCounts& counts) {
    QString text = u"单词数量:"_s + QString::number(counts.WordCnt) + u"；词组数量:"_s +
                   QString::number(counts.PhraseCnt);
    // Book and notebook reviews due now are counted together; for example, BookCnt 3 and NoteCnt 2
    // give "复习词义5个".
    const int due = counts.BookCnt + counts.NoteCnt;
    // Only notebook reviews due: the text names them alone and adds no progress label.
    if (counts.BookCnt == 0 && counts.NoteCnt > 0)
        text += u"；此刻任务:复习笔记本词义"_s + QString::number(counts.NoteCnt) + u"个"_s;
    else if (due == 0)
        text += u"；今日任务完成进度: "_s;
    else
        text += u"；此刻任务:复习词义"_s + QString::number(due) + u"个；今日任务完成进度: "_s;
    return text;
}

int TargetPercent(int points, int dailyTarget) {
    // Returns before dividing, so a target of 0 never divides by zero.
    if (dailyTarget <= 0)
        return 0;
    // For example, 45 points of 60 give 75; 150 points of 100 give 150, which the clamp cuts to
    // 100; negative points give 0.
    const auto percent = RoundWhole(static_cast<double>(points) * kFullPercent / dailyTarget);
    return static_cast<int>(std::clamp<qint64>(percent, 0, kFullPercent));
}
