#pragma once

// Texts and numbers the main window's start-up and its start page share.

#include <QString>

namespace MainWindowTexts {

using namespace Qt::StringLiterals;

inline const QString kStartTitle = u"请选择一种方式开始学习："_s;
inline const QString kStartLine = u"全面记忆说明：先学习一组单词的词义，然后对该组单词进行拼写。"_s;
inline const QString kChooseWayHint = u"操作提示：请选择一种学习方式开始学习。"_s;

} // namespace MainWindowTexts

// The page buttons of the learning screen: 2 "继 续", 3 "返 回".
inline constexpr int kContinuePageButton = 2;
inline constexpr int kReturnPageButton = 3;
