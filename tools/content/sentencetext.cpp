// SPDX-License-Identifier: GPL-3.0-or-later

#include "sentencetext.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// The set of marks trimmed from both ends of a token. It includes straight and curly quotes and
// brackets, so `"(Yes!)"` reduces to the core "Yes".
bool IsTokenPunctuation(QChar c) {
    static const QString marks = u".,;:?!\"'()[]“”‘’"_s;
    return marks.contains(c);
}

QString NormalizeEnglishText(const QString& text) {
    QString out = text.simplified();
    // This runs after simplified(), which leaves exactly one blank between tokens. That makes the
    // single pattern enough to join a quote to the full stop before it, so the two stay one token
    // when the text is cut at blanks.
    out.replace(u". \""_s, u".\""_s);
    return out;
}

QList<SentenceToken> TokenizeEnglish(const QString& normalizedText) {
    QList<SentenceToken> tokens;
    int position = 0;
    for (const QString& text : normalizedText.split(u' ', Qt::SkipEmptyParts)) {
        SentenceToken token;
        token.text = text;
        // Only these marks standing alone take no position. In "Yes , he" the tokens get positions
        // 1, 0 and 2. A lone double quote or bracket is not in this set, so it still takes a
        // position.
        const bool countedOut = text.size() == 1 && u".,;:?!'"_s.contains(text[0]);
        token.position = countedOut ? 0 : ++position;
        qsizetype begin = 0;
        qsizetype end = text.size();
        // Trimming from both ends can leave nothing. A token made only of marks then has an empty
        // core and key, and PreviousWordKey relies on that to skip it.
        while (begin < end && IsTokenPunctuation(text[begin]))
            ++begin;
        while (end > begin && IsTokenPunctuation(text[end - 1]))
            --end;
        token.core = text.mid(begin, end - begin);
        token.key = token.core.toLower();
        tokens.append(token);
    }
    return tokens;
}

QString PreviousWordKey(const QList<SentenceToken>& tokens, int index) {
    // Walks backwards past tokens with an empty key, which are tokens of punctuation alone. It
    // returns an empty string when no word comes before `index`.
    for (int i = index - 1; i >= 0; --i) {
        if (!tokens[i].key.isEmpty())
            return tokens[i].key;
    }
    return {};
}
