// SPDX-License-Identifier: GPL-3.0-or-later

#include "hardwords.h"

#include "entrylookup.h"
#include "guarded.h"
#include "jiaomi.h"
#include "lookups_p.h"
#include "sql.h"
#include "texthelpers.h"
#include "vocabulary.h"
#include "worddb.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;
using namespace lookups;

namespace {

// Lowest difficulty at which a linked word counts as hard outside the beginner books;
// hHardWordMean always uses this value, whatever the book.
constexpr int kHardNandu = 3;
// The 中考 and 职称 books are for beginners: their hard words start one grade lower.
constexpr int kBeginnerHardNandu = 2;
// These are matched as substrings of the book name, so any book whose name contains either word
// gets the lower threshold.
constexpr std::array<QStringView, 2> kBeginnerBookWords{u"中考", u"职称"};

// Linked words that never count as unlearned hard words.
constexpr std::array<QStringView, 4> kAlwaysKnown{u"a", u"an", u"sb's", u"there be"};

// The most hard words glossed under one example. It is applied as the query's LIMIT, before own
// senses, duplicates and known senses are dropped, so fewer may remain.
constexpr int kGlossedWords = 3;

} // namespace

// `words` is kept as a reference, so the WordDb must outlive this object; `records` is taken by
// value.
HardWords::HardWords(const WordDb& words, QSqlDatabase records)
    : m_words(words)
    , m_records(std::move(records)) {}

// The first beginner word found in the name decides. A name containing 职称 gives 2; a name with
// neither word gives 3.
int HardWords::HardThreshold(const QString& bookName) {
    for (const QStringView word : kBeginnerBookWords) {
        if (bookName.contains(word))
            return kBeginnerHardNandu;
    }
    return kHardNandu;
}

// Only existence matters, hence LIMIT 1. The kind is compared as its stored number in ZL. Because
// commas bound the sense, ID 12 is not found inside ",312,".
bool HardWords::hasMeaningRecord(qint32 senseId, EntryKind kind) const {
    // The records hold the senses of an entry as ",12,345,"; a sense is found as ",ID,".
    return !QueryRows(m_records, u"SELECT 1 FROM MeanRec WHERE ZL = ? AND WordIDs LIKE ? LIMIT 1"_s,
                      {StoredNumber(kind), QString(u"%,"_s + Number(senseId) + u",%"_s)})
                .eof();
}

// Only the first linked word (by DCSX, rowid breaking ties) is judged; later hard words never make
// the example unlearned.
bool HardWords::hAllLearned(qint32 sentId, int sentKind, const QString& wordIds, EntryKind kind,
                            const QString& bookName) const {
    Q_UNUSED(kind);
    Records first = QueryRows(m_words.connection(),
                              u"SELECT DCBH, ZL, Nandu FROM "_s + LinkTable(sentKind) + u" WHERE "_s +
                                  LinkSentenceColumn(sentKind) + u" = ? ORDER BY DCSX, rowid LIMIT 1"_s,
                              {sentId});
    // An example with no linked word, or whose first word is below the book's threshold, counts as
    // learned.
    if (first.eof() || first[2].toInt() < HardThreshold(bookName))
        return true;
    const qint32 sense = first[0].toInt();
    // An unknown stored kind is read as a word.
    const EntryKind senseKind = EntryKindFromStored(first[1].toInt()).value_or(EntryKind::Word);
    if (hasMeaningRecord(sense, senseKind))
        return true;
    // Unlike hHardWordMean, this test compares only the sense ID, not the kind.
    if (WrapIds(wordIds).contains(u',' + Number(sense) + u','))
        return true;
    // The headword is fetched last, only for a word that passed the cheaper tests. The comparison
    // with the fixed words is exact and case-sensitive.
    const QString headword = EntryLookup(m_words).hWord(sense, senseKind);
    for (const QStringView known : kAlwaysKnown) {
        if (headword == known)
            return true;
    }
    return false;
}

QString HardWords::hHardWordMean(qint32 sentId, int sentKind, const QString& wordIds, EntryKind kind) const {
    const QString wrapped = WrapIds(wordIds);
    const QString context = u"SentID:"_s + Number(sentId) + u",WordIDs:"_s + wrapped + u",Kind:"_s +
                            Number(StoredNumber(kind)) + u","_s;
    return guarded(u"7105 ", context, QString(), [&] {
        const QSqlDatabase db = m_words.connection();
        // A list rather than a set, so sentence order is kept while repeated (sense, kind) pairs
        // are dropped.
        QList<std::pair<qint32, EntryKind>> kept;
        for (Records rows = QueryRows(db,
                                      u"SELECT DCBH, ZL FROM "_s + LinkTable(sentKind) + u" WHERE "_s +
                                          LinkSentenceColumn(sentKind) +
                                          u" = ? AND Nandu >= ? ORDER BY DCSX ASC, rowid LIMIT ?"_s,
                                      {sentId, kHardNandu, kGlossedWords});
             !rows.eof(); rows.next()) {
            const std::pair<qint32, EntryKind> link{
                rows[0].toInt(), EntryKindFromStored(rows[1].toInt()).value_or(EntryKind::Word)};
            // A link is the question's own only when both kind and ID match, so a phrase sharing
            // an ID with a question's word sense is still glossed.
            const bool ownSense = link.second == kind && wrapped.contains(u',' + Number(link.first) + u',');
            // Links with a sense ID of zero or below are skipped.
            if (link.first > 0 && !ownSense && !kept.contains(link))
                kept.append(link);
        }
        QStringList entries;
        for (const auto& [sense, senseKind] : kept) {
            // Meaning records are checked only after the LIMIT. If the first three hard words are
            // all known, the gloss is empty even when later hard words exist.
            if (hasMeaningRecord(sense, senseKind))
                continue;
            Records row = QueryRows(
                db, u"SELECT Word, CnMean, WordClass FROM "_s + SensesTable(senseKind) + u" WHERE ID = ?"_s,
                {sense});
            // A sense missing from its table is left out rather than failing the gloss.
            if (row.eof())
                continue;
            // The class is joined to the meaning with no separator. For example, "run", "v." and
            // "跑" give "run：v.跑".
            entries.append(DecodeEntryWord(sense, qint16(senseKind), row[0].toString()) + u"："_s +
                           row[2].toString() + DropBrackets(DecodeMeaning(sense, row[1].toString())));
        }
        // Blanks are trimmed once, on the joined text, not on each entry.
        return TrimBlanks(entries.join(u'；'));
    });
}
