// SPDX-License-Identifier: GPL-3.0-or-later

#include "hintrules.h"

#include "useroptions.h"

#include <array>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

// The tips of the question screens lie in the strip between the answer area (its choices, answer
// box, key line and the 下一个 / 删除 / 朗读 / 熟悉度 row) and the example box below it, so that
// none covers what the learner reads or clicks next; the 下一个 button stays just above-left.
constexpr int kBelowAnswerArea = 342;

// Kind, counter option, last counter value that still shows, once per run, place, place in preview.
const std::array<HintKindRule, 13> kRules{{
    {HintKinds::NextWords, u"NextWords", 3, true, {18, kBelowAnswerArea}, QPoint(18, 264)},
    {HintKinds::NextDicts, u"NextDicts", 3, true, {18, kBelowAnswerArea}, std::nullopt},
    {HintKinds::ClickNexts, u"ClickNexts", 2, true, {93, kBelowAnswerArea}, std::nullopt},
    {HintKinds::ClickErrors, u"ClickErrors", 2, true, {93, kBelowAnswerArea}, std::nullopt},
    {HintKinds::JudgeMeans, u"JudgeMeans", 3, true, {177, kBelowAnswerArea}, std::nullopt},
    {HintKinds::InputPhrases, u"InputPhrases", 3, true, {21, kBelowAnswerArea}, std::nullopt},
    {HintKinds::SpeedInputs, u"SpeedInputs", 3, true, {18, kBelowAnswerArea}, std::nullopt},
    {HintKinds::EraseAlls, u"EraseAlls", 4, false, {18, kBelowAnswerArea}, std::nullopt},
    {HintKinds::MultTimes, u"MultTimes", 3, true, {21, kBelowAnswerArea}, std::nullopt},
    {HintKinds::LongThinks, u"LongThinks", 3, true, {88, kBelowAnswerArea}, std::nullopt},
    {HintKinds::AutoModes2, u"AutoModes2", 2, true, {21, kBelowAnswerArea}, std::nullopt},
    {HintKinds::YuxiDeletes, u"YuxiDeletes", 3, true, {128, 378}, std::nullopt},
    // The tip dialog: shown while the counter is below 4; it has no place of its own.
    {HintKinds::SuxiduTip, u"SuxiduHints", 3, true, {}, std::nullopt},
}};

} // namespace

const HintKindRule* FindHintKind(int kind) {
    for (const HintKindRule& rule : kRules) {
        if (rule.kind == kind)
            return &rule;
    }
    return nullptr;
}

HintRules::HintRules(UserOptions* options)
    : m_options(options) {}

HintVerdict HintRules::consider(int kind, const HintSituation& situation) {
    if (kind == HintKinds::Plain)
        return {HintVerdict::Action::ShowPanel, std::nullopt};
    const HintKindRule* rule = FindHintKind(kind);
    if (!rule || !m_options)
        return {};
    if (kind == HintKinds::SuxiduTip && situation.tipOpen)
        return {};
    // The phrase hint waits for the first phrase question: a word question does not use up the run.
    if (kind == HintKinds::InputPhrases && !situation.phraseQuestion)
        return {};
    if (rule->oncePerRun) {
        if (m_considered.contains(kind))
            return {};
        m_considered.insert(kind);
    }
    if (!count(*rule))
        return {};
    if (kind == HintKinds::SuxiduTip)
        return {HintVerdict::Action::OpenTip, std::nullopt};
    const QPoint place = situation.preview && rule->previewPlace ? *rule->previewPlace : rule->place;
    return {HintVerdict::Action::ShowPanel, place};
}

bool HintRules::count(const HintKindRule& rule) {
    const QString name = rule.option.toString();
    const int counter = OptionNumber(m_options->GetOptValue(name));
    if (counter > rule.limit)
        return false;
    m_options->SetOptValue(name, QString::number(counter + 1));
    return true;
}

void HintRules::switchOff(int kind) {
    const HintKindRule* rule = FindHintKind(kind);
    if (rule && m_options)
        m_options->SetOptValue(rule->option.toString(), QString::number(kSwitchedOff));
}
