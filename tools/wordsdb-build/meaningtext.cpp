// SPDX-License-Identifier: GPL-3.0-or-later

#include "meaningtext.h"

#include "texthelpers.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Removes every "(…)" and "（…）" group; an unclosed bracket keeps the rest of the text.
QString dropAllBrackets(const QString& text) {
    // The pattern only matches a group with no bracket inside it, so removal repeats until the
    // length stops changing: "a(b(c)d)e" becomes "a(bd)e", then "ae", and a third pass changes
    // nothing.
    static const QRegularExpression brackets(u"\\([^()]*\\)|（[^（）]*）"_s);
    QString result = text;
    qsizetype before = -1;
    while (before != result.size()) {
        before = result.size();
        result.remove(brackets);
    }
    return result;
}

// A leading sense number such as "1）" or "2)".
QString dropSenseNumber(const QString& piece) {
    // Matches only at the start of the piece, after optional spaces, and closes with either a
    // full-width or an ASCII bracket.
    static const QRegularExpression number(u"^\\s*[0-9]+[）)]"_s);
    QString result = piece;
    return result.remove(number);
}

} // namespace

QStringList MeaningInitialPieces(const QString& meaning) {
    QStringList pieces;
    const QStringList parts = meaning.split(u'；');
    for (qsizetype s = 0; s < parts.size(); ++s) {
        QString part = parts[s];
        // Only the number belonging to this part is removed, e.g. "2）" in the second part of
        // "1）好；2）坏"; a different number in the part stays.
        part.remove(QString::number(s + 1) + u'）');
        part = DropBrackets(part);
        part.replace(u'，', u',');
        // Splitting keeps empty strings, so "好，" gives the pieces "好" and "" and the piece count
        // stays aligned with the PartPhone groups.
        pieces.append(part.split(u','));
    }
    return pieces;
}

QStringList MeaningWords(const QString& meaning) {
    static const QRegularExpression separators(u"[；;，,、]"_s);
    QStringList words;
    // Brackets are dropped before splitting, so separators inside a note never cut a word.
    for (const QString& piece : dropAllBrackets(meaning).split(separators)) {
        const QString word = dropSenseNumber(piece).trimmed();
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

QStringList PartPhoneGroups(const QString& partPhone) {
    static const QRegularExpression separators(u"[,;]"_s);
    // Empty groups are kept, matching the empty pieces of MeaningInitialPieces.
    return partPhone.split(separators);
}
