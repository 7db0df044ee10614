// SPDX-License-Identifier: GPL-3.0-or-later

#include "user.h"

#include "ask.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A pause this many levels long before a key means the learner stopped to think.
constexpr float kThoughtPause = 2.18f;
// A Back-space after a pause of more than this many levels is credited this many levels.
constexpr float kBackSpacePause = 2.0f;
// No key is credited more than this many levels.
constexpr float kMaxKeyCredit = 1.6f;

// How far the level moves towards the run's average: faster learners quickly, slower ones slowly.
constexpr float kFasterWeight = 0.5f;
constexpr float kSlowerWeight = 0.1f;
constexpr float kMinSpellLevel = 0.2f;

} // namespace

bool OptionFlag(const QString& value) {
    const QString v = value.trimmed();
    return v == u"1" || v == u"-1" || v.compare(u"True"_s, Qt::CaseInsensitive) == 0;
}

float User::CreditKey(Ask& ask, float elapsed, bool backSpace, bool blank) {
    const float level = SpellLevel;
    if (elapsed > kThoughtPause * level && !backSpace)
        ask.Thought = true;
    float credited = 0.0f;
    if (backSpace && elapsed > kBackSpacePause * level)
        credited = kBackSpacePause * level;
    else if (blank && elapsed < level)
        credited = level;
    else
        credited = std::min(elapsed, kMaxKeyCredit * level);
    if (backSpace)
        ask.BackTime += level;
    KeyTimes += credited;
    KeyCnt += 1;
    return credited;
}

float User::hFingerLevel() const {
    if (KeyCnt == 0)
        return SpellLevel;
    const float average = KeyTimes / static_cast<float>(KeyCnt);
    const float weight = SpellLevel > average ? kFasterWeight : kSlowerWeight;
    return std::max((1.0f - weight) * SpellLevel + weight * average, kMinSpellLevel);
}
