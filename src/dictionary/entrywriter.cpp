// SPDX-License-Identifier: GPL-3.0-or-later

#include "entrywriter.h"

using namespace Qt::StringLiterals;
using Part = EntryText::Part;

namespace {

// The header line: " word: [phonetic]" or " word:".
void appendHeader(EntryText& text, const QString& word, const QString& phonetic) {
    text.append(u" "_s);
    text.append(word, Part::Headword);
    // Without a phonetic the header ends at the colon, as in " cat:".
    if (phonetic.isEmpty()) {
        text.append(u":"_s);
        return;
    }
    text.append(u": ["_s);
    text.append(phonetic, Part::Phonetic);
    text.append(u"]"_s);
}

// Writes the senses numbered within their word class: a class line whenever the class changes.
template <class SenseExtra>
void appendSenses(EntryText& text, const QStringList& classes, const QStringList& meanings,
                  SenseExtra extra) {
    QString previousClass;
    int number = 0;
    for (qsizetype i = 0; i < meanings.size(); ++i) {
        const QString& wordClass = classes.value(i);
        // The first sense and each change of class start a class line and restart the numbering;
        // classes [n., n., v.] give "n." 1) 2), then "v." 1). A missing class reads as empty,
        // which writes no class line.
        if (i == 0 || wordClass != previousClass) {
            if (!wordClass.isEmpty())
                text.appendLine(wordClass, Part::WordClass);
            number = 0;
        }
        previousClass = wordClass;
        // There is no space after the number: sense 1 meaning "猫" is written " 1)猫".
        text.appendLine(u' ' + QString::number(++number) + u')' + meanings[i], Part::Sense);
        // The short entry passes a callback that does nothing; the full entry writes the examples
        // of sense i here.
        extra(i);
    }
}

} // namespace

// Each list is appended on its own, so the result stays parallel only when both inputs were.
void ChineseMatches::append(const ChineseMatches& more) {
    headwords += more.headwords;
    senseLines += more.senseLines;
    enSents += more.enSents;
    cnSents += more.cnSents;
}

EntryText ShortEnglishEntry(const QString& word, const EntryLookup::ShortEntry& entry) {
    EntryText text;
    // An entry with no sense yields an empty text, so the caller can tell that nothing was found.
    if (entry.senseIds.isEmpty())
        return text;
    appendHeader(text, word, entry.phonetic);
    text.newLine();
    appendSenses(text, entry.wordClasses, entry.meanings, [](qsizetype) {});
    text.newLine();
    text.append(kEnterForDetails.toString());
    return text;
}

EntryText FullEnglishEntry(const QString& word, const EntryLookup::FullEntry& entry, const QString& pastForms,
                           const QString& participleForms) {
    EntryText text;
    if (entry.senseIds.isEmpty())
        return text;
    appendHeader(text, word, entry.phonetic);
    if (!pastForms.isEmpty())
        text.append(u" ("_s + pastForms + u'；' + participleForms + u')');
    text.newLine();
    appendSenses(text, entry.wordClasses, entry.meanings, [&](qsizetype i) {
        // value(i) gives an empty string when there are fewer examples than senses; appendLine
        // then writes only the line break.
        text.appendLine(entry.enSents.value(i), Part::EnglishExample);
        text.appendLine(entry.cnSents.value(i));
    });
    return text;
}

EntryText ChineseEntry(const QString& query, const ChineseMatches& matches, bool withExamples) {
    EntryText text;
    // When nothing was found, a message is written instead of an empty entry, so the box still has
    // text to show.
    if (matches.isEmpty()) {
        text.append(u"没有找到“"_s + query + u"”。"_s);
        return text;
    }
    text.appendLine(query + u": "_s);
    text.newLine();
    for (qsizetype i = 0; i < matches.headwords.size(); ++i) {
        text.append(matches.headwords[i], Part::FoundWord);
        text.append(u": "_s);
        text.appendLine(matches.senseLines.value(i), Part::Sense);
        if (!withExamples)
            continue;
        // The example pair is written only when the English example is non-empty; the empty line
        // after each sense is written either way.
        if (!matches.enSents.value(i).isEmpty()) {
            text.appendLine(matches.enSents[i], Part::EnglishExample);
            text.appendLine(matches.cnSents.value(i));
        }
        text.newLine();
    }
    // Only the short form, shown while typing, ends with the Enter hint.
    if (!withExamples) {
        text.newLine();
        text.append(kEnterForDetails.toString());
    }
    return text;
}

EntryText NotFoundEntry(const QString& query, const QStringList& nearest) {
    EntryText text;
    text.append(u"没有找到 "_s + query);
    // With no suggestions the entry is the single "not found" line.
    if (nearest.isEmpty())
        return text;
    text.newLine();
    text.newLine();
    text.appendLine(u"你要查的是不是："_s);
    for (const QString& word : nearest)
        text.appendLine(u"  "_s + word, Part::FoundWord);
    return text;
}
