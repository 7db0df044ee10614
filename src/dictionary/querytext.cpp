// SPDX-License-Identifier: GPL-3.0-or-later

#include "querytext.h"

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t kLastAscii = 0x7F;

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAscii(QChar c) {
    return c.unicode() <= kLastAscii;
}

bool isEnglishQueryChar(QChar c) {
    return isAsciiLetter(c) || c == u'\'' || c == u'-' || c == u' ' || c == u'&';
}

bool endsChineseQuery(QChar c) {
    return c == u'，' || c == u'。' || c == u'？' || c == u'；' || c == u'：' || c == u'！';
}

} // namespace

QString EnglishQueryText(const QString& query) {
    const QString trimmed = query.trimmed();
    qsizetype end = 0;
    // The loop stops at the first character that is not an ASCII letter, apostrophe, hyphen, blank
    // or "&", so "apple pie 苹果" stops at 苹 and keeps "apple pie ".
    while (end < trimmed.size() && isEnglishQueryChar(trimmed[end]))
        ++end;
    // Trimming again drops blanks that stood just before the stopping character: "apple pie "
    // becomes "apple pie".
    return trimmed.left(end).trimmed();
}

QString ChineseQueryText(const QString& query) {
    const QString trimmed = query.trimmed();
    qsizetype end = 0;
    // A character continues the Chinese part only when it is "*" or outside ASCII and is not one
    // of the full-width stop marks. "苹果，apple" gives "苹果", and "苹果 apple" stops at the ASCII
    // blank.
    while (end < trimmed.size() && (trimmed[end] == u'*' || !isAscii(trimmed[end])) &&
           !endsChineseQuery(trimmed[end]))
        ++end;
    return trimmed.left(end);
}

DictionaryQuery ReadDictionaryQuery(const QString& query) {
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty())
        return {};
    // A query judged Chinese never falls back to the English reading. "，apple" starts outside
    // ASCII, its Chinese part is empty, and so it asks for nothing.
    if (IsChineseQuery(trimmed)) {
        const QString chinese = ChineseQueryText(trimmed);
        return chinese.isEmpty() ? DictionaryQuery{}
                                 : DictionaryQuery{DictionaryQuery::Kind::Chinese, chinese};
    }
    const QString word = EnglishQueryText(trimmed);
    // A query that starts with a digit or other unlisted ASCII, such as "123", has an empty
    // English part and asks for nothing.
    return word.isEmpty() ? DictionaryQuery{} : DictionaryQuery{DictionaryQuery::Kind::English, word};
}

bool IsChineseQuery(const QString& query) {
    if (query.isEmpty())
        return false;
    if (!isAscii(query[0]))
        return true;
    // "*果" is Chinese, while "*a" and a lone "*" are not.
    return query.size() > 1 && query[0] == u'*' && !isAscii(query[1]);
}

bool LooksLikePinyin(const QString& text) {
    constexpr qsizetype kShortest = 2;
    constexpr qsizetype kLongest = 30;
    if (text.size() < kShortest || text.size() > kLongest)
        return false;
    for (QChar c : text) {
        // Any blank, digit or tone mark fails the whole text, so "ni hao" is not pinyin.
        if (!isAsciiLetter(c))
            return false;
    }
    return true;
}
