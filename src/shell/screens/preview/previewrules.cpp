// SPDX-License-Identifier: GPL-3.0-or-later

#include "previewrules.h"

#include "ask.h"
#include "guarded.h"
#include "texthelpers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Per-character costs and bounds in milliseconds for hPlayInterval.
constexpr int kMsPerWordChar = 220;
constexpr int kMsPerMeaningChar = 120;
constexpr int kShortestInterval = 2500;
constexpr int kLongestInterval = 6000;
constexpr int kSlowExtra = 4000;

constexpr int kHighestDigit = 5;
constexpr int kFirstDigitX = 77;
constexpr int kDigitStep = 20;
// The first digit's zone is one pixel wider than the others'.
constexpr int kFirstDigitWidth = 11;
constexpr int kDigitWidth = 10;

const QString kRelayNote = u"[注：其它词义的学习根据接力顺序逐步安排]"_s;

} // namespace

int hPlayInterval(const QString& word, const QString& cnMean, int playSpeed) {
    return guarded(u"4110 ", u"PlaySpeed:"_s + QString::number(playSpeed), 0, [&] {
        if (playSpeed != int(PlaySpeed::Fast) && playSpeed != int(PlaySpeed::Slow))
            throw Failure(u"播放速度无效。"_s);
        // Example: "apple" with a two-character meaning gives 5 × 220 + 2 × 120 = 1340, which is
        // raised to 2500, or 6500 when slow. Twenty characters of each give 6800, which is cut to
        // 6000.
        const qsizetype raw = kMsPerWordChar * word.size() + kMsPerMeaningChar * cnMean.size();
        const int a = int(std::clamp<qsizetype>(raw, kShortestInterval, kLongestInterval));
        return playSpeed == int(PlaySpeed::Slow) ? a + kSlowExtra : a;
    });
}

int FamiliarityDigit(float value) {
    if (value < 0)
        return -1;
    // Example: 3.7 gives 3, 7.2 is capped at 5, and exactly 0 gives 0.
    return std::min(kHighestDigit, int(std::floor(value)));
}

int FamiliarityDigitX(int digit) {
    return kFirstDigitX + kDigitStep * digit;
}

int FamiliarityDigitAt(int x) {
    for (int d = 0; d <= kHighestDigit; ++d) {
        const int left = FamiliarityDigitX(d);
        // Example: digit 3 starts at 77 + 60 = 137, so x 140 gives 3, while x 147 falls in the gap
        // and gives -1.
        const int width = d == 0 ? kFirstDigitWidth : kDigitWidth;
        if (x >= left && x < left + width)
            return d;
    }
    return -1;
}

QList<PreviewPage::Piece> HeadwordPieces(const QString& word, const QString& etymon) {
    const QStringList parts = DropBrackets(etymon).split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {{word, false}};
    QList<PreviewPage::Piece> pieces;
    qsizetype at = 0;
    bool red = false;
    for (const QString& part : parts) {
        // Etymon parts that reach past the word stop the loop; mid clips the last piece to the
        // word's end.
        if (at >= word.size())
            break;
        // Example: "unhappy" with the etymon "un happy" gives "un" plain, then "happy" red.
        pieces.append({word.mid(at, part.size()), red});
        at += part.size();
        red = !red;
    }
    // Letters the etymon does not cover form one more part in the next colour.
    if (at < word.size())
        pieces.append({word.mid(at), red});
    return pieces;
}

// The present parts are joined by a blank line; with none, the result is an empty string.
QString PreviewNotesText(const PreviewNotes& notes, const QString& shownEnSent) {
    QStringList parts;
    if (notes.withRelayNote)
        parts << kRelayNote;
    if (!notes.firstEnSent.isEmpty() && notes.firstEnSent != shownEnSent)
        parts << u"典型例句："_s + notes.firstEnSent + u"\n"_s + notes.firstCnSent;
    if (!notes.otherMeanings.isEmpty())
        parts << u"其它词义："_s + notes.otherMeanings;
    return parts.join(u"\n\n"_s);
}

PreviewPage ComposePreviewPage(const Ask& ask, const QString& notes) {
    PreviewPage page;
    page.number = ask.ID;
    page.headword = HeadwordPieces(ask.Word, ask.Etymon);
    page.phonetic = ask.EnPhon;
    page.wordClass = ask.WordClass;
    page.meaning = ask.CnMean;
    if (!ask.EnSent.isEmpty()) {
        // SentKind 2 labels the example 【搭配】, and any other kind 【例句】. Without an English example
        // the label stays empty, so showEntry draws neither the example nor the Chinese sentence.
        page.exampleLabel = ask.SentKind == 2 ? u"【搭配】"_s : u"【例句】"_s;
        page.example = ExampleLineTokens(ask.EnSent, ask.jPlace);
        page.cnSentence = ask.CnSent;
    }
    page.memoryAid = ask.EtymonMean;
    page.notes = notes;
    return page;
}
