// SPDX-License-Identifier: GPL-3.0-or-later

#include "similarwords.h"

#include "editdistance.h"
#include "failure.h"
#include "meaningparser.h"
#include "sensechooser.h"
#include "wordlists.h"

#include <algorithm>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The cap on each list. `take` rejects further words once the list holds this many.
constexpr int kMaxWords = 5;
constexpr int kShortWord = 5;   // up to this length one edit makes a look-alike, longer words two
constexpr int kHeadLetters = 2; // look-alikes are sought among words sharing the first two letters
constexpr int kTailLetters = 3; // … or the last three (affect, effect)

// The word class family of the sense being asked. Candidates must have at least one sense in this
// family.
QString primaryFamily(const Headword& hw, int sense) {
    return WordClassFamily(hw.senses[sense].wordClass);
}

bool hasFamily(const Headword& hw, const QString& family) {
    for (const Sense& s : hw.senses) {
        if (WordClassFamily(s.wordClass) == family)
            return true;
    }
    return false;
}

// Only a to z qualifies. Words with capitals, hyphens, apostrophes or blanks never enter the
// look-alike buckets, and an empty word is rejected.
bool isPlainLower(const QString& word) {
    for (QChar c : word) {
        if (c < u'a' || c > u'z')
            return false;
    }
    return !word.isEmpty();
}

// True when one word is the other with an inflection added (act/acts, bake/baked).
bool isInflectionPair(const QString& a, const QString& b) {
    const QString& shorter = a.size() <= b.size() ? a : b;
    const QString& longer = a.size() <= b.size() ? b : a;
    // The shorter word without its last letter must begin the longer, with a floor of one letter.
    // Take make/making: "mak" begins "making", and the tail "ng" is no ending. Because "make" ends
    // in e, the check is repeated from one letter earlier: the tail becomes "ing", and the pair
    // counts as an inflection.
    if (!longer.startsWith(shorter.left(std::max<qsizetype>(1, shorter.size() - 1))))
        return false;
    const QString tail = longer.mid(shorter.size());
    static const QStringList endings = {u"s"_s,   u"es"_s, u"d"_s,  u"ed"_s, u"ing"_s, u"er"_s,
                                        u"est"_s, u"r"_s,  u"st"_s, u"ly"_s, u"y"_s};
    return endings.contains(tail) ||
           (shorter.endsWith(u'e') && endings.contains(longer.mid(shorter.size() - 1)));
}

QString allMeanings(const Headword& hw) {
    QStringList pieces;
    for (const Sense& s : hw.senses)
        pieces += s.pieces;
    // Pieces of every sense are joined, not only the asked sense. A candidate is therefore
    // rejected when it shares a meaning with any sense of the word.
    return pieces.join(u"；"_s);
}

// True when a whole meaning piece of `other` stands in `meaning`.
bool sameMeaning(const Headword& other, const QString& meaning) {
    for (const Sense& s : other.senses) {
        // One sense of `other` whose pieces reach the whole-piece evidence in `meaning` is enough.
        if (ChineseEvidence(s.pieces, meaning) >= kWholePieceEvidence)
            return true;
    }
    return false;
}

bool sharesAffix(const QString& a, const QString& b) {
    // Both words need at least kLookAlikeAffix letters. Attendance and attention share "atte", so
    // they match with no edit-distance check.
    return a.size() >= kLookAlikeAffix && b.size() >= kLookAlikeAffix &&
           (a.left(kLookAlikeAffix) == b.left(kLookAlikeAffix) ||
            a.right(kLookAlikeAffix) == b.right(kLookAlikeAffix));
}

} // namespace

QList<QStringList> LoadResembleGroups(const QString& path) {
    QFile file(path);
    // Failure carries the path and Qt's error text. Nothing is returned on failure.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Failure(path + u": "_s + file.errorString());
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QList<QStringList> groups;
    QString line;
    while (in.readLineInto(&line)) {
        // Only lines that begin with % carry a group. Members are trimmed and deduplicated, and a
        // group left with fewer than two members is dropped, since it offers nothing to confuse.
        if (!line.startsWith(u'%'))
            continue;
        QStringList members;
        for (const QString& part : line.mid(1).split(u',', Qt::SkipEmptyParts)) {
            const QString member = part.simplified();
            if (!member.isEmpty() && !members.contains(member))
                members.append(member);
        }
        if (members.size() >= 2)
            groups.append(members);
    }
    return groups;
}

int EditDistance(const QString& a, const QString& b) {
    // Forwards to the QString instantiation of the template from editdistance.h.
    return EditDistance<QString>(a, b);
}

bool LooksAlike(const QString& a, const QString& b) {
    // When either side has a blank, both sides are compared word by word. A single word then
    // matches a phrase that starts or ends with it ("look" and "look after"). A side made of
    // blanks alone gives an empty list and no match.
    if (a.contains(u' ') || b.contains(u' ')) {
        const QStringList pa = a.split(u' ', Qt::SkipEmptyParts);
        const QStringList pb = b.split(u' ', Qt::SkipEmptyParts);
        return !pa.isEmpty() && !pb.isEmpty() && (pa.first() == pb.first() || pa.last() == pb.last());
    }
    return sharesAffix(a, b) || EditDistance(a, b) <= kLookAlikeEdits;
}

QList<SimilarList> BuildSimilarLists(const ContentModel& model, const QList<QStringList>& resembleGroups,
                                     const QList<std::pair<QString, QString>>& variants) {
    // Each pair is recorded both ways, so either spelling finds the other.
    QHash<QString, QStringList> variantsOf;
    for (const auto& [a, b] : variants) {
        variantsOf[a].append(b);
        variantsOf[b].append(a);
    }
    // Senses that have an example: only they are asked in the tests.
    QSet<qint64> exampled;
    for (const Link& link : model.links) {
        if (link.isExample)
            exampled.insert((qint64(link.headword) << 8) | link.sense);
    }

    // The examination words, bucketed by their first and their last letters.
    QList<int> words;
    QList<int> phrases;
    QHash<QString, QList<int>> byHead;
    QHash<QString, QList<int>> byTail;
    QHash<QString, QList<int>> phrasesByWord;
    for (int h = 0; h < model.headwords.size(); ++h) {
        const Headword& hw = model.headwords[h];
        // Words that belong to no examination are neither targets nor candidates.
        if (hw.exams == 0)
            continue;
        // Kind 2 holds phrases. They are indexed under their first and their last word, with
        // prefixes, so "first:look" and "last:look" stay separate buckets.
        if (hw.kind == 2) {
            phrases.append(h);
            const QStringList parts = hw.text.split(u' ', Qt::SkipEmptyParts);
            phrasesByWord[u"first:"_s + parts.first()].append(h);
            phrasesByWord[u"last:"_s + parts.last()].append(h);
            continue;
        }
        // Words that are not plain lower case are skipped here, so they can never be offered as
        // look-alikes.
        if (!isPlainLower(hw.text))
            continue;
        words.append(h);
        byHead[hw.text.left(kHeadLetters)].append(h);
        byTail[hw.text.right(kTailLetters)].append(h);
    }

    QHash<QString, QList<int>> groupsOfWord;
    for (int g = 0; g < resembleGroups.size(); ++g) {
        for (const QString& member : resembleGroups[g])
            groupsOfWord[member].append(g);
    }

    QList<SimilarList> lists;
    for (int h = 0; h < model.headwords.size(); ++h) {
        const Headword& hw = model.headwords[h];
        if (hw.exams == 0)
            continue;
        for (int s = 0; s < hw.senses.size(); ++s) {
            if (!exampled.contains((qint64(h) << 8) | s))
                continue;
            QStringList chosen;
            const QString meaning = allMeanings(hw);
            // Order of calls matters: the first accepted words fill the five places. Look-alikes
            // are offered before resemble-group members, and for phrases, first-word matches come
            // before last-word matches. The phrase or word itself, duplicates and registered
            // variants are turned away.
            auto take = [&](const QString& word) {
                if (chosen.size() >= kMaxWords || word == hw.text || chosen.contains(word) ||
                    variantsOf.value(hw.text).contains(word))
                    return;
                // A word that means the same would also fit the gap (illness for disease,
                // accessary for accessory): no wrong choice.
                const int other = model.find(word);
                if (other >= 0 && sameMeaning(model.headwords[other], meaning))
                    return;
                chosen.append(word);
            };
            if (hw.kind == 2) {
                const QStringList parts = hw.text.split(u' ', Qt::SkipEmptyParts);
                // The phrase itself sits in both of its buckets, but `take` rejects it because it
                // equals hw.text.
                for (int other : phrasesByWord.value(u"first:"_s + parts.first()))
                    take(model.headwords[other].text);
                for (int other : phrasesByWord.value(u"last:"_s + parts.last()))
                    take(model.headwords[other].text);
            } else {
                const QString family = primaryFamily(hw, s);
                // Words of up to kShortWord letters allow one edit, and longer words allow
                // kLookAlikeEdits. So cat/cut (distance 1) pass, while cat/dog (distance 3) do
                // not.
                const int maxEdits = hw.text.size() <= kShortWord ? 1 : kLookAlikeEdits;
                QList<std::pair<int, int>> alike; // (distance, headword)
                QSet<int> considered;
                // A candidate can sit in both the head and the tail bucket. The `considered` set
                // makes it count once.
                for (const QList<int>* bucket :
                     {&byHead[hw.text.left(kHeadLetters)], &byTail[hw.text.right(kTailLetters)]}) {
                    for (int other : *bucket) {
                        if (other == h || considered.contains(other))
                            continue;
                        considered.insert(other);
                        const Headword& o = model.headwords[other];
                        // A candidate needs a sense in the same family. Inflections of the word
                        // (act/acts) are excluded, because they would merely restate it.
                        if (!hasFamily(o, family) || isInflectionPair(hw.text, o.text))
                            continue;
                        // Short words look alike only one edit apart (cat, cut; not cat, dog).
                        const int d = EditDistance(hw.text, o.text);
                        // A shared four-letter beginning or ending admits a candidate even beyond
                        // maxEdits. It then sorts by its larger distance.
                        if (d <= maxEdits || sharesAffix(hw.text, o.text))
                            alike.append({d, other});
                    }
                }
                // Pairs sort by distance first and headword index second. The closest words come
                // first, and ties keep model order.
                std::sort(alike.begin(), alike.end());
                for (const auto& [d, other] : alike)
                    take(model.headwords[other].text);
                // Resemble-group members only fill places the look-alikes left. They must be
                // single words (kind 1) in the model, with a sense in the same family.
                for (int g : groupsOfWord.value(hw.text)) {
                    for (const QString& member : resembleGroups[g]) {
                        const int other = model.find(member);
                        if (other >= 0 && model.headwords[other].kind == 1 &&
                            hasFamily(model.headwords[other], family))
                            take(member);
                    }
                }
            }
            // A sense with no acceptable word gets no list at all.
            if (!chosen.isEmpty())
                lists.append({h, s, chosen});
        }
    }
    return lists;
}
