// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Letter tests shared by the generators, reducers and the classifier. Not part of the interface.

#include <QChar>
#include <QString>
#include <QStringView>

namespace spelling {

using namespace Qt::StringLiterals;

// The last character of a word; a null character for an empty word.
inline QChar Last(QStringView word) {
    return word.isEmpty() ? QChar() : word.back();
}

// The character before the last; null for a word of fewer than three characters, where the rules
// count "previous" as empty.
inline QChar Previous(QStringView word) {
    constexpr qsizetype kShortest = 3;
    return word.size() < kShortest ? QChar() : word[word.size() - 2];
}

// The last two characters; empty for a word of fewer than three characters.
inline QStringView LastTwo(QStringView word) {
    constexpr qsizetype kShortest = 3;
    return word.size() < kShortest ? QStringView() : word.right(2);
}

inline bool IsVowelChar(QChar c) {
    return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
}

// Failure context of one text argument: "Name:value,".
inline QString Context(QStringView name, const QString& value) {
    return name.toString() + u':' + value + u',';
}

} // namespace spelling
