// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <array>
#include <QString>
#include <QStringView>

// The help screen's topics and the rules that choose and lay out its texts.

// One topic of the help screen: its title caption and its file in the "Text" folder.
struct HelpTopic {
    QStringView caption;
    QStringView fileName;
};

inline constexpr int kHelpTopicCount = 8;

// The eight topics, title 1 first.
const std::array<HelpTopic, kHelpTopicCount>& HelpTopics();

// The title that the help screen opens on when the learner comes from screen `prevFormState`:
// 学习 → 4 智能学习, 评测 → 5 测验评估, 词典 → 7 英汉词典, any other → 1 优势特点.
int HelpTopicForState(ScreenState prevFormState);

// The text of the review explanation box: a line break, the first line, two line breaks and the
// other lines joined by line breaks; `headingLength` receives the length of the first line.
QString ExplanationText(const QString& fileText, int& headingLength);
