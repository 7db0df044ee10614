// SPDX-License-Identifier: GPL-3.0-or-later

#include "texthelpers.h"

#include "guarded.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar kBlank = u' ';
constexpr QChar kOpenBracket = u'(';
constexpr QChar kCloseBracket = u')';
constexpr std::array<QStringView, 7> kPunctuation = {u".", u",", u";", u":", u"?", u"!", u"'"};

// Only the first UTF-16 code unit is tested, so the result is false for an empty text and for any
// character outside the given range.
bool FirstIsIn(QStringView text, char16_t first, char16_t last) {
    if (text.isEmpty())
        return false;
    const char16_t c = text.front().unicode();
    return c >= first && c <= last;
}

} // namespace

QString CutBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == kBlank)
        ++begin;
    // This loop stops at `begin`, so a text of only blanks comes back empty.
    while (end > begin && text.at(end - 1) == kBlank)
        --end;
    return text.mid(begin, end - begin);
}

bool hIsLower(QStringView text) {
    return FirstIsIn(text, u'a', u'z');
}

bool hIsUpper(QStringView text) {
    return FirstIsIn(text, u'A', u'Z');
}

bool hIsPunct(QStringView text) {
    for (const QStringView mark : kPunctuation) {
        if (text == mark)
            return true;
    }
    return false;
}

QString DropBrackets(const QString& text) {
    // On a failure the text comes back as it was, so nothing of it is lost.
    return guarded(u"3085 ", u"Strs:"_s + text + u","_s, text, [&] {
        QString result = text;
        // Each pass removes the first "(" through the first ")", for example "abc(de)f(g)h"
        // becomes "abcf(g)h" and then "abcfh".
        for (;;) {
            const qsizetype open = result.indexOf(kOpenBracket);
            const qsizetype close = result.indexOf(kCloseBracket);
            // For "a)b(c)" the close is at 1 and the open at 3, so the text comes back unchanged.
            if (open < 0 || close < 0 || close < open)
                break;
            result.remove(open, close - open + 1);
        }
        return result;
    });
}

void SplitSentence(const QString& sentence, QStringList& words) {
    guarded(u"3100 ", QString(), [&] {
        QString text = sentence;
        text.replace(u"  "_s, u" "_s);
        // This runs after the blank pairs are merged, so `.  "` with two blanks first becomes `.
        // "` and is then joined to `."`.
        text.replace(u". \""_s, u".\""_s);
        text = CutBlanks(text);
        if (text.isEmpty())
            return;
        // The split keeps empty parts and replaces anything `words` held before.
        words = text.split(kBlank);
    });
}
