// SPDX-License-Identifier: GPL-3.0-or-later

#include "sentencelookup.h"

#include "entrylookup.h"
#include "guarded.h"
#include "hardwords.h"
#include "jiaomi.h"
#include "lookups_p.h"
#include "randomint.h"
#include "sql.h"
#include "vocabulary.h"
#include "worddb.h"
#include "wordschema.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace lookups;

namespace {

// The sentence notebook of the records database; its entries keep the sentence they came from
// while their score is below this.
constexpr QStringView kNotebook = u"例句生词笔记本";
// Only read in GetRandomSentID, and only for book 0.
constexpr float kNotebookSentenceScore = 2.0f;

// From the fourth review on, a meaning question moves one example further every second review.
constexpr int kFirstOffsetReview = 3;
// With the check times > kFirstOffsetReview, the offset is (times - 2) / 2. Times 4 and 5 give
// offset 1, and times 6 gives 2.
constexpr int kReviewsPerStep = 2;

// Reading figures above this are compressed.
constexpr float kLengthCompressFrom = 3.0f;
// Applied as f^0.85 + 1. For example, f = 10 becomes about 8.08.
constexpr double kLengthExponent = 0.85;

// One example of an item: the sense it illustrates and the sentence.
struct Example {
    // The sense the example is linked to; GetRandomSentID hands it back as wordId.
    qint32 wordId = 0;
    qint32 sentId = 0;
    // Sentence kind 1 names the Sentences table and any other kind names Duanyu, as SentenceTable
    // decides.
    int sentKind = 0;
};

// The examples of the senses `wordIds` from WordSent (sentences) and WordPhrase (short phrases),
// ordered as the book sentence tables are: by difficulty, sentences before phrases, then by sense
// order and sentence ID.
QList<Example> senseExamples(const QSqlDatabase& db, const QString& wordIds, EntryKind kind) {
    // The sense's index in `wordIds` is kept so that, at equal difficulty and kind, senses sort in
    // list order rather than by ID.
    struct Ranked {
        Example example;
        int nandu = 0;
        int sense = 0;
    };
    QList<Ranked> ranked;
    const QList<qint32> senses = SplitIds(wordIds);
    for (int sense = 0; sense < senses.size(); ++sense) {
        // Kind 1 reads WordSent and kind 2 reads WordPhrase. Each example keeps the kind it came
        // from.
        for (const int sentKind : {1, 2}) {
            const QString table = sentKind == kSentenceKind ? u"WordSent"_s : u"WordPhrase"_s;
            for (Records rows =
                     QueryRows(db, u"SELECT Sent, Nandu FROM "_s + table + u" WHERE Word = ? AND Kind = ?"_s,
                               {senses[sense], StoredNumber(kind)});
                 !rows.eof(); rows.next())
                ranked.append({{senses[sense], rows[0].toInt(), sentKind}, rows[1].toInt(), sense});
        }
    }
    // A stable sort on the full tuple. Rows with identical keys keep the order in which they were
    // queried.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::tie(a.nandu, a.example.sentKind, a.sense, a.example.sentId) <
               std::tie(b.nandu, b.example.sentKind, b.sense, b.example.sentId);
    });
    QList<Example> examples;
    for (const Ranked& r : ranked)
        examples.append(r.example);
    return examples;
}

// The examples of an item: its rows of the book's sentence table in preference order, or those of
// its senses when the table has none for it (or the book has no table).
QList<Example> itemExamples(const QSqlDatabase& db, qint32 itemId, const QString& bookName, EntryKind kind,
                            const QString& wordIds) {
    QList<Example> examples;
    const QString table = SentenceBookTableName(bookName);
    // An empty table name means the book has no sentence table, and the senses' examples are used
    // instead.
    if (!table.isEmpty()) {
        for (Records rows = QueryRows(db,
                                      u"SELECT WordID, SentID, SentKind FROM "_s + QuoteIdentifier(table) +
                                          u" WHERE ItemID = ? AND Kind = ? ORDER BY ID ASC"_s,
                                      {itemId, StoredNumber(kind)});
             !rows.eof(); rows.next())
            examples.append({rows[0].toInt(), rows[1].toInt(), rows[2].toInt()});
    }
    if (examples.isEmpty())
        examples = senseExamples(db, wordIds, kind);
    return examples;
}

// True when the sentence row still exists in the table for its kind. It is used to skip examples
// whose link outlives the sentence.
bool exampleExists(const QSqlDatabase& db, const Example& e) {
    return QueryValue(db, u"SELECT count(*) FROM "_s + SentenceTable(e.sentKind) + u" WHERE ID = ?"_s,
                      {e.sentId}, 0)
               .toInt() > 0;
}

} // namespace

SentenceLookup::SentenceLookup(const WordDb& words, QSqlDatabase records)
    : m_words(words)
    , m_records(std::move(records)) {}

void SentenceLookup::GetSentInfo(qint32 sentId, int sentKind, QString& enSent, QString& cnSent) const {
    // English is cleared before the query, so it is empty on failure or a missing row. Chinese is
    // left as the caller passed it.
    enSent.clear();
    guarded(u"7095 ", u"SentID:"_s + Number(sentId) + u","_s, [&] {
        Records row = QueryRows(
            m_words.connection(),
            u"SELECT EnSent, CnSent FROM "_s + SentenceTable(sentKind) + u" WHERE ID = ?"_s, {sentId});
        if (row.eof())
            return;
        // The stored English is deciphered with the sentence ID and kind, then trimmed.
        enSent = TrimBlanks(DecodeSentence(sentId, row[0].toString(), qint16(sentKind)));
        cnSent = TrimBlanks(row[1].toString());
    });
}

void SentenceLookup::GetRandomSentID(qint32 itemId, const QString& bookName, EntryKind kind,
                                     const QString& wordIds, int times, float grips, int bookId,
                                     LearningItem learnItem, qint32& sentId, int& sentKind,
                                     qint32& wordId) const {
    const QString context = u"WordIDs:"_s + wordIds + u",Kind:"_s + Number(StoredNumber(kind)) + u"Grips:"_s +
                            Number(grips) + u","_s;
    guarded(u"7071 ", context, [&] {
        // The notebook is keyed by one word ID, so `wordIds` is parsed as a single number. A list
        // of several IDs parses as 0. A notebook row with a non-positive SentID has already
        // written all three outputs. The general choice below then overwrites them only if the
        // item has examples.
        if (bookId == 0 && grips < kNotebookSentenceScore) {
            Records row =
                QueryRows(m_records,
                          u"SELECT SentID, SentKind FROM "_s + QuoteIdentifier(kNotebook.toString()) +
                              u" WHERE WordID = ? AND Kind = ? ORDER BY NoteTitleID"_s,
                          {wordIds.toLongLong(), StoredNumber(kind)});
            if (!row.eof()) {
                sentId = row[0].toInt();
                sentKind = row[1].toInt();
                wordId = wordIds.toInt();
                if (sentId > 0)
                    return;
            }
        }
        int offset = 0;
        if (times > kFirstOffsetReview && learnItem == LearningItem::Meaning)
            offset = (times - kReviewsPerStep) / kReviewsPerStep;

        const QSqlDatabase db = m_words.connection();
        const QList<Example> examples = itemExamples(db, itemId, bookName, kind, wordIds);
        const int n = int(examples.size());
        if (n == 0)
            return;
        // The offset is clamped to the last example. For example, offset 5 with 3 examples gives
        // candidate 2, and stepped becomes true because the wanted example was out of range.
        int candidate = std::min(offset, n - 1); // 0-based
        bool stepped = offset >= n;
        const HardWords hardWords(m_words, m_records);
        // Walks back while the candidate's hard words are not all learned. Index 0 is never
        // checked, so it is the final fallback. Any clamping or step back turns the choice into a
        // random draw up to the reached candidate.
        while (candidate > 0 &&
               !hardWords.hAllLearned(examples[candidate].sentId, examples[candidate].sentKind, wordIds, kind,
                                      bookName)) {
            --candidate;
            stepped = true;
        }
        if (stepped)
            candidate = RandomInt(0, candidate);
        Example chosen = examples[candidate];
        // If the chosen sentence row is missing, the examples are scanned from the first and the
        // first existing one is taken. If none exists, chosen ends as the last example.
        if (!exampleExists(db, chosen) && n > 1) {
            for (const Example& e : examples) {
                chosen = e;
                if (exampleExists(db, e))
                    break;
            }
        }
        // All three outputs are written together, only on this path or the notebook path.
        wordId = chosen.wordId;
        sentKind = chosen.sentKind;
        sentId = chosen.sentId;
    });
}

void SentenceLookup::GetFirstSent(const QString& wordIds, EntryKind kind, QString& enSent,
                                  QString& cnSent) const {
    const QSqlDatabase db = m_words.connection();
    // The first sense with any WordSent row decides. If that row's Sent is not positive, nothing
    // is read and later senses are not tried. Without a guard, query failures reach the caller.
    for (const qint32 id : SplitIds(wordIds)) {
        Records row = QueryRows(
            db, u"SELECT Sent FROM WordSent WHERE Word = ? AND Kind = ? ORDER BY Nandu ASC, rowid"_s,
            {id, StoredNumber(kind)});
        if (row.eof())
            continue;
        const qint32 sent = row[0].toInt();
        if (sent > 0)
            GetSentInfo(sent, kSentenceKind, enSent, cnSent);
        return;
    }
}

void SentenceLookup::GetExamSentID(qint32 wordId, EntryKind kind, qint32& sentId, int& sentKind) const {
    guarded(u"7083 ", u"WordID:"_s + Number(wordId) + u",Kind:"_s + Number(StoredNumber(kind)) + u","_s, [&] {
        Records rows = QueryRows(m_words.connection(),
                                 u"SELECT Sent FROM WordSent WHERE Word = ? AND Kind = ? ORDER BY rowid"_s,
                                 {wordId, StoredNumber(kind)});
        const int n = int(rows.count());
        if (n < 1)
            return;
        // Picks a 1-based row number and advances r - 1 rows from the first. For example, n = 3
        // and r = 3 gives two next() calls, landing on the third row. The kind is always 1 because
        // only WordSent is read.
        const int r = RandomInt(1, n);
        for (int i = 1; i < r; ++i)
            rows.next();
        sentId = rows[0].toInt();
        sentKind = kSentenceKind;
    });
}

void SentenceLookup::GetPlace(EntryKind kind, qint32 wordId, qint32 sentId, int sentKind,
                              QList<int>& places) const {
    // Cleared before the guarded query, so a failure leaves an empty list rather than the caller's
    // old one.
    places = {};
    guarded(u"7096 ",
            u"WordKind:"_s + Number(StoredNumber(kind)) + u",WordID:"_s + Number(wordId) + u",SentID:"_s +
                Number(sentId) + u","_s,
            [&] {
                for (Records rows = QueryRows(m_words.connection(),
                                              u"SELECT DCSX FROM "_s + LinkTable(sentKind) + u" WHERE "_s +
                                                  LinkSentenceColumn(sentKind) +
                                                  u" = ? AND DCBH = ? AND ZL = ? ORDER BY DCSX ASC"_s,
                                              {sentId, wordId, StoredNumber(kind)});
                     !rows.eof(); rows.next())
                    places.append(rows[0].toInt());
            });
}

void SentenceLookup::GetSentWordInfo(qint32 sentId, int sentKind, int position, QString& word,
                                     QString& wordClass, QString& cnMean, QString& phonetic) const {
    word.clear();
    wordClass.clear();
    cnMean.clear();
    phonetic.clear();
    guarded(u"7165 ", u"SentID:"_s + Number(sentId) + u",Place:"_s + Number(position) + u","_s, [&] {
        const QSqlDatabase db = m_words.connection();
        Records link = QueryRows(db,
                                 u"SELECT ZL, DCBH FROM "_s + LinkTable(sentKind) + u" WHERE "_s +
                                     LinkSentenceColumn(sentKind) + u" = ? AND DCSX = ? ORDER BY rowid"_s,
                                 {sentId, position});
        // A link to sense 0 marks a place with no word, and all four outputs stay empty.
        if (link.eof() || link[1].toInt() == 0)
            return;
        // A stored kind that EntryKindFromStored does not know is treated as a single word.
        const EntryKind kind = EntryKindFromStored(link[0].toInt()).value_or(EntryKind::Word);
        const qint32 sense = link[1].toInt();
        Records row = QueryRows(
            db, u"SELECT Word, WordClass, CnMean FROM "_s + SensesTable(kind) + u" WHERE ID = ?"_s, {sense});
        if (row.eof())
            return;
        word = DecodeEntryWord(sense, qint16(kind), row[0].toString());
        cnMean = DecodeMeaning(sense, row[2].toString());
        if (!row[1].isNull())
            wordClass = row[1].toString();
        // The phonetic is looked up by the deciphered headword, not by the sense ID.
        phonetic = EntryLookup(m_words).GetEnPhon(word);
    });
}

float SentenceLookup::hSentLength(qint32 sentId, int sentKind) const {
    if (sentId == 0)
        return 0.0f;
    return guarded(u"7140 ", u"SentID:"_s + Number(sentId) + u","_s, 0.0f, [&] {
        const QSqlDatabase db = m_words.connection();
        const QString from =
            u" FROM "_s + LinkTable(sentKind) + u" WHERE "_s + LinkSentenceColumn(sentKind) + u" = ?"_s;
        float f = 0.0f;
        // f is distinct linked senses + 1, plus the links with ZL = 1. For example, 2 senses and 1
        // such link give 4, which compresses to about 4.25. No links gives 0.
        const int distinct = QueryValue(db, u"SELECT count(DISTINCT DCBH)"_s + from, {sentId}, 0).toInt();
        if (distinct > 0)
            f = float(distinct + 1);
        f += float(QueryValue(db, u"SELECT count(*)"_s + from + u" AND ZL = 1"_s, {sentId}, 0).toInt());
        if (f > kLengthCompressFrom)
            f = float(std::pow(double(f), kLengthExponent) + 1.0);
        return f;
    });
}

qint32 SentenceLookup::hSentID(qint32 wordId, EntryKind kind) const {
    // Returns the first row by rowid, or 0 when the sense has none. Without a guard, errors reach
    // the caller.
    return QueryValue(m_words.connection(),
                      u"SELECT Sent FROM WordSent WHERE Word = ? AND Kind = ? ORDER BY rowid"_s,
                      {wordId, StoredNumber(kind)}, 0)
        .toInt();
}
