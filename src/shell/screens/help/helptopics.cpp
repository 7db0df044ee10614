// SPDX-License-Identifier: GPL-3.0-or-later

#include "helptopics.h"

using namespace Qt::StringLiterals;

namespace {

// Captions and file names in title order: title n is kTopics[n - 1], so the numbers below are one
// more than their array indices.
const std::array<HelpTopic, kHelpTopicCount> kTopics{{
    {u"优势特点", u"feature.txt"},
    {u"功能简介", u"Function.txt"},
    {u"使用技巧", u"Useskill.txt"},
    {u"智能学习", u"Fuxi.txt"},
    {u"测验评估", u"exam.txt"},
    {u"学习记录", u"learnrecord.txt"},
    {u"英汉词典", u"dictionary.txt"},
    {u"学习技巧", u"skill.txt"},
}};

// Title numbers counted from 1, not array indices: kLearnTopic 4 names kTopics[3].
constexpr int kLearnTopic = 4;
constexpr int kExamTopic = 5;
constexpr int kDictTopic = 7;
constexpr int kDefaultTopic = 1;

} // namespace

const std::array<HelpTopic, kHelpTopicCount>& HelpTopics() {
    return kTopics;
}

// Only Learn, Exam and Dict have titles of their own; every other screen state falls through to
// title 1.
int HelpTopicForState(ScreenState prevFormState) {
    switch (prevFormState) {
    case ScreenState::Learn:
        return kLearnTopic;
    case ScreenState::Exam:
        return kExamTopic;
    case ScreenState::Dict:
        return kDictTopic;
    default:
        break;
    }
    return kDefaultTopic;
}

// Only one trailing line break is chopped. Example: "Head\nA\nB\n" gives heading "Head", rest
// "A\nB", result "\nHead\n\nA\nB" and headingLength 4; a text with no break is all heading, giving
// "\nX\n\n".
QString ExplanationText(const QString& fileText, int& headingLength) {
    QString lines = fileText;
    if (lines.endsWith(u'\n'))
        lines.chop(1);
    const qsizetype firstBreak = lines.indexOf(u'\n');
    const QString heading = firstBreak < 0 ? lines : lines.left(firstBreak);
    const QString rest = firstBreak < 0 ? QString() : lines.mid(firstBreak + 1);
    headingLength = int(heading.size());
    return u"\n"_s + heading + u"\n\n"_s + rest;
}
