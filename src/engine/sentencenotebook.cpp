// SPDX-License-Identifier: GPL-3.0-or-later

#include "sentencenotebook.h"

#include "recdb.h"
#include "recordsschema.h"
#include "sql.h"
#include "worddb.h"

using namespace Qt::StringLiterals;

namespace {

// The due time of a new entry is on the hour: the minutes of the date number yyyymmddhhmm go.
constexpr qint64 kMinutesPart = 100;

// The pinyin of an entry's meaning, as the word database keeps it beside the senses.
QString partPhone(const WordDb& words, qint32 wordId, EntryKind kind) {
    // A phrase reads the Phrases table and any other kind reads Words. Semicolons in the pinyin
    // become commas, as they do for the meaning question.
    const QString table = kind == EntryKind::Phrase ? u"Phrases"_s : u"Words"_s;
    return QueryValue(words.connection(), u"SELECT PartPhone FROM "_s + table + u" WHERE ID = ?"_s, {wordId})
        .toString()
        .replace(u';', u',');
}

} // namespace

bool AddWordFromSent(const WordDb& words, RecDB& records, const CollectedWord& collected, qint64 now) {
    const QSqlDatabase db = records.records();
    const QString notebook = QuoteIdentifier(kSentenceNotebook.toString());
    const int kind = StoredNumber(collected.kind);
    // The word is already in the notebook under the same kind: Repeat, and nothing is written.
    if (QueryValue(db, u"SELECT count(*) FROM "_s + notebook + u" WHERE WordID = ? AND Kind = ?"_s,
                   {collected.wordId, kind}, 0)
            .toInt() > 0)
        return true;
    // The commas make the match whole: ",12," is found in ",5,12," but not in ",112,". The same
    // text becomes WordIDs of the three new learning rows.
    const QString senses = u","_s + QString::number(collected.wordId) + u","_s;
    // A book's entry lists its senses as ",id,id,"; one of them is this word.
    if (QueryValue(db, u"SELECT count(*) FROM MeanRec WHERE ZL = ? AND instr(WordIDs, ?) > 0"_s,
                   {kind, senses}, 0)
            .toInt() > 0)
        return true;

    // These lookups only read, so they run before the transaction starts.
    const QString pinyin = partPhone(words, collected.wordId, collected.kind);
    const QString unit = collected.word.left(1);
    const qint32 indexId = words.hIndexID(collected.word, collected.kind);
    // Integer division drops the minutes: a number ending in 1437 becomes one ending in 1400.
    const qint64 due = now / kMinutesPart * kMinutesPart;

    // All four inserts run inside this transaction, and it is committed only after the last one.
    Transaction transaction(db);
    Execute(db,
            u"INSERT INTO "_s + notebook +
                u" (Word, CnMean, PY, DY, WordID, Kind, SentID, SentKind, Yuxi, Suxi)"
                u" VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 0)"_s,
            {collected.word, collected.cnMean, pinyin, unit, collected.wordId, kind, collected.sentId,
             collected.sentKind});
    // The largest NoteTitleID is read inside the transaction, after the insert, and is taken as
    // the new notebook row's ID; it links the learning rows to that row.
    const qint32 titleId = QueryValue(db, u"SELECT max(NoteTitleID) FROM "_s + notebook).toInt();
    // The placeholder order is TitleID, Riqi1, Riqi2, ZL, PXBH, DY, WordIDs. Both due times start
    // at the rounded `due`, and the literal BookID 0 in each insert marks a notebook entry.
    const QVariantList values{titleId, due, due, kind, indexId, unit, senses};
    Execute(db,
            u"INSERT INTO MeanRec (TitleID, Stage, Riqi1, Riqi2, Jg, Pjg, Cs, Suxi, Jfs, Ljf, Pjf, ZL, PXBH,"
            u" BookID, DY, WordIDs) VALUES (?, 1, ?, ?, 0, 0, 0, 0, 0, 0, 0, ?, ?, 0, ?, ?)"_s,
            values);
    // Spelling and dictation rows have the same columns as the meaning row, except Stage.
    for (const QString& table : {u"WordRec"_s, u"DictRec"_s})
        Execute(
            db,
            u"INSERT INTO "_s + table +
                u" (TitleID, Riqi1, Riqi2, Jg, Pjg, Cs, Suxi, Jfs, Ljf, Pjf, ZL, PXBH, BookID, DY, WordIDs)"
                u" VALUES (?, ?, ?, 0, 0, 0, 0, 0, 0, 0, ?, ?, 0, ?, ?)"_s,
            values);
    transaction.commit();
    // False means the word was added, not a Repeat.
    return false;
}
