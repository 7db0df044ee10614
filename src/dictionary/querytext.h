// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What part of a typed query the dictionary looks up.

// The English part: the longest beginning of the trimmed query made of the letters A–Z and a–z,
// apostrophes, hyphens, blanks and "&" ("apple苹果" → "apple"), trimmed again.
QString EnglishQueryText(const QString& query);

// The Chinese part: the longest beginning of the trimmed query made of characters outside ASCII
// and "*", ending before the first "，", "。", "？", "；", "：" or "！".
QString ChineseQueryText(const QString& query);

// A query is Chinese when its first character is outside ASCII, or when it has more than one
// character, starts with "*" and its second character is outside ASCII.
bool IsChineseQuery(const QString& query);

// What a query asks the dictionary for: nothing (blank, or no part the dictionary looks up), a Chinese
// text or an English word, as the three functions above read it.
struct DictionaryQuery {
    enum class Kind { Nothing, Chinese, English };
    Kind kind = Kind::Nothing;
    QString text;
};
DictionaryQuery ReadDictionaryQuery(const QString& query);

// True when `text` could be pinyin typed without tones: two to thirty lower-case or capital letters
// and nothing else.
bool LooksLikePinyin(const QString& text);
