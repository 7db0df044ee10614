// SPDX-License-Identifier: GPL-3.0-or-later

#include "pinyintable.h"

#include "sourceerror.h"

#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The first letter of a pinyin syllable without its tone mark; a null QChar when there is none.
QChar initialOf(const QString& syllable) {
    // Form D splits a toned vowel into its letter plus a combining mark, so "ǎi" starts with a
    // plain "a".
    const QString plain = syllable.trimmed().normalized(QString::NormalizationForm_D);
    if (plain.isEmpty())
        return {};
    const QChar c = plain.front().toLower();
    return (c >= u'a' && c <= u'z') ? c : QChar();
}

// A pinyin syllable as it is typed: lower-case letters without tone marks, "ü" as "v".
QString typedSyllable(const QString& syllable) {
    const QString plain = syllable.trimmed().toLower().normalized(QString::NormalizationForm_D);
    constexpr char16_t kDiaeresis = 0x0308;
    QString typed;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i];
        // After decomposition "ü" is "u" followed by U+0308; the pair becomes "v", and the marks
        // themselves are skipped as non-letters, so "lǜ" types as "lv".
        if (c == u'u' && i + 1 < plain.size() && plain[i + 1] == QChar(kDiaeresis))
            typed += u'v';
        else if (c >= u'a' && c <= u'z')
            typed += c;
    }
    return typed;
}

} // namespace

// Two line forms are read: three tab-separated columns starting with "U+" give a single character
// and its comma-separated readings, and "word: syllable syllable …" gives a word; line numbers
// count blank and comment lines too.
void PinyinTable::load(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw SourceError(fileName, 0, u"cannot be read: "_s + file.errorString());
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList columns = line.split(u'\t');
        // Only the first reading of a character is used, and the first line for a character wins.
        if (columns.size() == 3 && columns[0].startsWith(u"U+"_s)) {
            const QString reading = columns[2].section(u',', 0, 0);
            const QChar initial = initialOf(reading);
            if (!initial.isNull() && !m_chars.contains(columns[1])) {
                m_chars.insert(columns[1], initial);
                m_charSpellings.insert(columns[1], typedSyllable(reading));
            }
            continue;
        }
        const qsizetype colon = line.indexOf(u':');
        // A missing colon, or one at the start (an empty word), is a bad line.
        if (colon <= 0)
            throw SourceError(fileName, lineNumber, u"not a line of a pinyin table"_s);
        const QString word = line.left(colon).trimmed();
        if (m_words.contains(word))
            continue; // the first reading of a word is its common one
        QString initials;
        QString spelled;
        for (const QString& syllable : line.mid(colon + 1).split(u' ', Qt::SkipEmptyParts)) {
            const QChar c = initialOf(syllable);
            if (!c.isNull())
                initials.append(c);
            spelled += typedSyllable(syllable);
        }
        // A word is kept only if each syllable gave an initial for each character, e.g. "中国: zhōng
        // guó" yields "zg", two initials for two characters.
        if (initials.size() == word.size()) {
            m_words.insert(word, initials);
            m_wordSpellings.insert(word, spelled);
            // The longest word bounds the longest-match searches in initials() and spelling().
            m_longestWord = std::max(m_longestWord, word.size());
        }
    }
}

QString PinyinTable::initials(const QString& text) const {
    QString result;
    // depth counts open brackets, and text inside any bracket yields no initials; a closing
    // bracket at depth 0 is treated like any other character.
    int depth = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'(' || c == u'（') {
            ++depth;
            ++i;
            continue;
        }
        if ((c == u')' || c == u'）') && depth > 0) {
            --depth;
            ++i;
            continue;
        }
        if (depth > 0) {
            ++i;
            continue;
        }
        bool matched = false;
        // Longest match first, down to two characters: with "中国" and "中国人" known, "中国人民" matches
        // "中国人" at length 3.
        for (qsizetype n = std::min(m_longestWord, text.size() - i); n >= 2 && !matched; --n) {
            const auto word = m_words.constFind(text.mid(i, n));
            if (word != m_words.constEnd()) {
                result += *word;
                i += n;
                matched = true;
            }
        }
        if (matched)
            continue;
        // A surrogate pair is looked up as one character; characters with no entry, such as Latin
        // letters or punctuation, add nothing.
        const qsizetype width = (c.isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const auto ch = m_chars.constFind(text.mid(i, width));
        if (ch != m_chars.constEnd())
            result += *ch;
        i += width;
    }
    return result;
}

// Unlike initials(), brackets are not skipped, and a single character without a spelling makes the
// whole result empty, so a partial spelling is never returned.
QString PinyinTable::spelling(const QString& text) const {
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        bool matched = false;
        for (qsizetype n = std::min(m_longestWord, text.size() - i); n >= 2 && !matched; --n) {
            const auto word = m_wordSpellings.constFind(text.mid(i, n));
            if (word != m_wordSpellings.constEnd()) {
                result += *word;
                i += n;
                matched = true;
            }
        }
        if (matched)
            continue;
        const qsizetype width = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const auto ch = m_charSpellings.constFind(text.mid(i, width));
        if (ch == m_charSpellings.constEnd() || ch->isEmpty())
            return {};
        result += *ch;
        i += width;
    }
    return result;
}
