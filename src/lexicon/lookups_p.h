// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers shared by the lookups of the word database (entry, meaning, sentence, hard-word and
// etymology lookups). Not part of the lexicon's interface.

#include "failure.h"
#include "texthelpers.h"
#include "vocabulary.h"
#include "worddb.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace lookups {

using namespace Qt::StringLiterals;

// The sentence kind of a row of Sentences (Duanyu holds the collocations).
inline constexpr int kSentenceKind = StoredNumber(SentenceKind::Sentence);

// The senses table of an entry kind: Words for single words, Phrases otherwise.
inline QString SensesTable(EntryKind kind) {
    return kind == EntryKind::Word ? u"Words"_s : u"Phrases"_s;
}

// The link table of a sentence kind with its sentence column: DCJZ/JZBH for example sentences,
// DCDY/DYBH for short example phrases.
inline QString LinkTable(int sentKind) {
    return sentKind == StoredNumber(SentenceKind::Collocation) ? u"DCDY"_s : u"DCJZ"_s;
}
inline QString LinkSentenceColumn(int sentKind) {
    return sentKind == StoredNumber(SentenceKind::Collocation) ? u"DYBH"_s : u"JZBH"_s;
}

// The sentence table of a sentence kind: Sentences for kind 1, Duanyu otherwise.
inline QString SentenceTable(int sentKind) {
    return sentKind == kSentenceKind ? u"Sentences"_s : u"Duanyu"_s;
}

// "12,345" -> ",12,345,": the form the records tables store, in which one ID is found as ",ID,".
inline QString WrapIds(const QString& ids) {
    return u',' + ids + u',';
}

// ",12,345," -> "12,345": the first and the last character dropped.
inline QString UnwrapIds(const QString& wrapped) {
    return wrapped.size() < 2 ? QString() : wrapped.mid(1, wrapped.size() - 2);
}

// The IDs of a comma-separated list, in order; a piece that is not a number counts as 0.
inline QList<qint32> SplitIds(const QString& ids) {
    QList<qint32> values;
    for (const QString& piece : ids.split(u','))
        values.append(piece.trimmed().toInt());
    return values;
}

// Cuts blanks (only blanks) at both ends, as the stored texts are trimmed.
inline QString TrimBlanks(const QString& text) {
    return CutBlanks(text);
}

// Book tables are named by data: a name is used in a statement only when the word database's
// catalogue lists it.
inline void RequireBook(const WordDb& words, const QString& bookName) {
    if (bookName.isEmpty() || words.hBookID(bookName) == 0)
        throw Failure(u"找不到输入表或查询“"_s + bookName + u"”。"_s);
}

// Numbers in failure reports, in their shortest form.
inline QString Number(int value) {
    return QString::number(value);
}
inline QString Number(qint64 value) {
    return QString::number(value);
}
inline QString Number(float value) {
    constexpr int kSingleDigits = 7;
    return QString::number(double(value), 'g', kSingleDigits);
}

} // namespace lookups
