// SPDX-License-Identifier: GPL-3.0-or-later

#include "difficulty.h"

#include "ecdict.h"

#include <algorithm>
#include <cmath>

namespace {

// These three constants set WordUseCount's curve: count = 40 × (5.5 − log2(rank / 250)). For
// example, rank 250 gives 220, rank 1000 gives 140 and rank 8000 gives 20, while rank 16000 goes
// below zero and is clamped to 1.
constexpr double kCountAnchorRank = 250; // rank where the use count is 220
constexpr double kCountPerHalving = 40;  // the count drops by this much each time the rank doubles
constexpr double kCountAtAnchor = 5.5;   // in halvings
constexpr int kMaxWordCount = 300;
constexpr int kMaxPhraseCount = 160;
constexpr int kPhraseCountBase = 10;
constexpr int kPhraseCountPerSentence = 10;

} // namespace

// For example, frq 400 and bnc 900 give sqrt(360000) = 600. Zero and negative ranks are treated as
// unknown.
double FrequencyRank(const EcdictEntry& entry) {
    if (entry.frq > 0 && entry.bnc > 0)
        return std::sqrt(double(entry.frq) * double(entry.bnc));
    if (entry.frq > 0)
        return entry.frq;
    if (entry.bnc > 0)
        return entry.bnc;
    return kUnknownRank;
}

int FrequencyBand(double rank) {
    if (rank <= 1000)
        return 1;
    if (rank <= 3000)
        return 2;
    if (rank <= 8000)
        return 3;
    if (rank <= 20000)
        return 4;
    return 5;
}

// For example, with level 3 and band 1, band ≤ 1 holds, so the result is 2. With level 2 and band
// 1, the band is not ≤ 0, so the result stays 2. A word with no level and band 2 gets 3, and one
// with band 4 stays 4.
int WordNandu(ExamSet exams, double rank, bool capitalised) {
    const int band = FrequencyBand(rank);
    const int level = LowestExamLevel(exams);
    if (level > 0) {
        if (band <= level - 2)
            return level - 1;
        return level;
    }
    if (capitalised)
        return 2;
    if (band <= 2)
        return band + 1;
    return band;
}

int WordUseCount(double rank) {
    if (rank <= 0 || rank >= kUnknownRank)
        return 1;
    const double count = kCountPerHalving * (kCountAtAnchor - std::log2(rank / kCountAnchorRank));
    // The upper clamp matters for the very commonest ranks: rank 10 computes about 406 and becomes
    // 300.
    return std::clamp(int(std::lround(count)), 1, kMaxWordCount);
}

int PhraseUseCount(int occurrences) {
    // Negative input counts as 0, giving 10. The cap of 160 is reached at 15 sentences.
    return std::min(kMaxPhraseCount, kPhraseCountBase + kPhraseCountPerSentence * std::max(0, occurrences));
}

// For example, total 110 over 3 senses gives weightSum 1.833 and the shares 60, 30 and 20.
// Rounding and the floor of 1 can make the sum differ from the total. When senses ≤ 0 the list is
// empty.
QList<int> SplitUseCount(int total, int senses) {
    QList<int> counts;
    double weightSum = 0;
    for (int i = 0; i < senses; ++i)
        weightSum += 1.0 / (i + 1);
    for (int i = 0; i < senses; ++i)
        counts.append(std::max(1, int(std::lround(total * (1.0 / (i + 1)) / weightSum))));
    return counts;
}
