// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>

// Pinyin initials of Chinese text, from a character table (`U+XXXX<TAB>char<TAB>reading,…`, the
// first reading being the common one) and optionally a word table (`词语: cí yǔ`) that fixes
// characters whose reading depends on the word.
class PinyinTable {
public:
    // Reads one table file; the kind is recognised by its lines. Throws SourceError.
    void load(const QString& fileName);
    bool isEmpty() const { return m_chars.isEmpty() && m_words.isEmpty(); }

    // The initials of the Chinese characters of `text`, longest known word first; characters in
    // brackets and characters without a reading give nothing.
    QString initials(const QString& text) const;
    // The whole pinyin of a Chinese word as it is typed, without tones and blanks ("苹果" →
    // "pingguo", "ü" as "v"), longest known word first; empty when a character has no reading or
    // is not Chinese.
    QString spelling(const QString& text) const;

private:
    QHash<QString, QChar> m_chars;
    QHash<QString, QString> m_words;
    QHash<QString, QString> m_charSpellings;
    QHash<QString, QString> m_wordSpellings;
    qsizetype m_longestWord = 0;
};
