// SPDX-License-Identifier: GPL-3.0-or-later

#include "startmessage.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kLineLength = 44;
constexpr qsizetype kMaxLines = 3;
// Marks that may not begin a line.
constexpr QStringView kLineEndMarks = u"”，。";
// Marks after which a line may end.
constexpr QStringView kBreakAfterMarks = u"”，。、；：！？";
// Top of the first line for one, two and three lines.
constexpr std::array<int, kMaxLines> kFirstLineTop{361, 345, 330};

// Shares of the day's target that earn praise, advice and criticism.
constexpr double kGreatShare = 0.9;
constexpr double kGoodShare = 0.8;
constexpr double kFairShare = 0.6;
constexpr double kPoorShare = 0.4;

} // namespace

QString MedalAward::optionName() const {
    switch (unit) {
    case Unit::Star:
        return QString::number(count) + u"Star"_s;
    case Unit::Moon:
        return QString::number(count) + u"Moon"_s;
    case Unit::Sun:
        return QString::number(count) + u"Sun"_s;
    case Unit::None:
        break;
    }
    return QString();
}

StartMessage MedalAward::message() const {
    QString what;
    switch (unit) {
    case Unit::Star:
        what = u"颗星！"_s;
        break;
    case Unit::Moon:
        what = u"个月亮！"_s;
        break;
    case Unit::Sun:
        what = u"个太阳！"_s;
        break;
    case Unit::None:
        return {};
    }
    return {u"  恭祝你的词汇积分星级获得"_s + QString::number(count) + what, kFlowerPicture.toString()};
}

MedalAward ReachedAward(int bookPoints, const MedalUnits& units) {
    if (units.star <= 0 || bookPoints < units.star)
        return {};
    if (bookPoints < units.moon)
        return {MedalAward::Unit::Star, bookPoints / units.star};
    if (bookPoints < units.sun)
        return {MedalAward::Unit::Moon, bookPoints / units.moon};
    return {MedalAward::Unit::Sun, bookPoints / units.sun};
}

StartMessage PreviewAdvice() {
    return {
        u"    建议：先采用“浏览预习”的方式进行学习，预习过程中可为每个词条设置熟悉度，也可删除完全掌握的词条。给每个词条设置合适的熟悉度将大大提高学习效率。"_s,
        kAdvicePicture.toString()};
}

StartMessage DailyMessage(int todayPoints, int lastDayPoints, int dailyTarget) {
    const double t = dailyTarget;
    const double a = todayPoints;
    const double b = lastDayPoints;
    if (a >= kGreatShare * t || b >= kGreatShare * t)
        return {u"      非常棒，如果以这样的进度进行学习，很快就会突破单词关！"_s, kPraisePicture.toString()};
    if (a >= kGoodShare * t || b >= kGoodShare * t)
        return {u"      不错，如果以这样的进度进行学习，不久就会突破单词关！"_s, kPraisePicture.toString()};
    if (b >= kFairShare * t)
        return {u"  不错，要是每天再多学一点就好了！"_s, kAdvicePicture.toString()};
    if (b >= kPoorShare * t)
        return {u"  有人不高兴了吧，因为你昨天仅仅获得积分"_s + QString::number(lastDayPoints) +
                    u"，如果再多学一会，你就会得到笑脸！"_s,
                kCriticizePicture.toString()};
    if (b > 0)
        return {u"  有人有意见了吧，你昨天学习的数量确实太少了，像这样的进度很难突破单词关！"_s,
                kCriticizePicture.toString()};
    return {};
}

namespace {

// The plain cut: lines of kLineLength characters, a closing mark at the start of a line moved to
// the end of the line before.
QStringList CutLines(const QString& text) {
    QStringList lines;
    for (qsizetype i = 0; i < kMaxLines; ++i) {
        QString piece = text.mid(i * kLineLength, kLineLength);
        if (piece.isEmpty())
            break;
        if (!lines.isEmpty() && kLineEndMarks.contains(piece.front())) {
            lines.last() += piece.front();
            piece.remove(0, 1);
        }
        if (!piece.isEmpty())
            lines.append(piece);
    }
    return lines;
}

// Lines that end at a punctuation mark wherever one lies in the second half of the line, so that no
// word is cut in two; the whole text, or nothing when it needs more than kMaxLines lines.
QStringList LinesBrokenAtPunctuation(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        if (lines.size() == kMaxLines)
            return {};
        qsizetype length = std::min(kLineLength, text.size() - start);
        if (start + length < text.size()) {
            const QStringView window = QStringView(text).mid(start, length + 1); // a mark may end the line
            for (qsizetype at = window.size() - 1; at >= kLineLength / 2; --at) {
                if (kBreakAfterMarks.contains(window[at])) {
                    length = at + 1;
                    break;
                }
            }
        }
        lines.append(text.mid(start, length));
        start += length;
    }
    return lines;
}

} // namespace

QStringList StartMessageLines(const QString& text) {
    const QStringList broken = LinesBrokenAtPunctuation(text);
    return broken.isEmpty() ? CutLines(text) : broken;
}

int StartMessageTop(qsizetype lineCount) {
    if (lineCount <= 1)
        return kFirstLineTop[0];
    return kFirstLineTop[std::min(lineCount, kMaxLines) - 1];
}
