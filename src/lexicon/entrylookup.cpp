// SPDX-License-Identifier: GPL-3.0-or-later

#include "entrylookup.h"

#include "guarded.h"
#include "jiaomi.h"
#include "lookups_p.h"
#include "sentencelookup.h"
#include "sql.h"
#include "vocabulary.h"
#include "wordclasses.h"
#include "worddb.h"

using namespace Qt::StringLiterals;
using namespace lookups;

namespace {

// GetWordInfo7 reads at most this many senses, and its class regrouping assumes exactly this
// count.
constexpr int kShortEntrySenses = 3;
constexpr int kMeaningLineSenses = 5;
// Hint numbers 8 and 14 select the help texts named in hHelpContent.
constexpr int kEnterMeanHint = 8;
constexpr int kSuxiduHint = 14;

// Builds one "name:value," piece of a report context. Pieces are concatenated, e.g. "Word:go," +
// "Kind:1," gives "Word:go,Kind:1,".
QString context(const QString& name, const QString& value) {
    return name + u':' + value + u',';
}

// Kind of an English text: a phrase when it contains a blank.
EntryKind kindOfText(const QString& text) {
    return text.contains(u' ') ? EntryKind::Phrase : EntryKind::Word;
}

// The senses of headword `indexId`: a word's in word-class order, a phrase's in row order.
Records sensesOfHeadword(const QSqlDatabase& db, qint32 indexId, EntryKind kind) {
    // Word senses are grouped by class, with ties broken by ID. Phrases have only the ID order.
    const QString order =
        kind == EntryKind::Word ? u" ORDER BY WordClass ASC, ID ASC"_s : u" ORDER BY ID ASC"_s;
    return QueryRows(
        db, u"SELECT ID, WordClass, CnMean FROM "_s + SensesTable(kind) + u" WHERE IndexID = ?"_s + order,
        {indexId});
}

} // namespace

EntryLookup::EntryLookup(const WordDb& words)
    : m_words(words) {}

QString EntryLookup::hCikuWord(qint32 indexId, EntryKind kind) const {
    // Index ID 0 returns empty without a query or a report.
    if (indexId == 0)
        return {};
    return guarded(u"7118 ",
                   context(u"IndexID"_s, Number(indexId)) + context(u"Kind"_s, Number(StoredNumber(kind))),
                   QString(), [&] {
                       Records row = QueryRows(m_words.connection(),
                                               u"SELECT Word FROM Ciku1 WHERE DCBH = ? AND ZL = ?"_s,
                                               {indexId, StoredNumber(kind)});
                       if (row.eof())
                           return QString();
                       // The stored headword is deciphered with the index ID and kind, then
                       // trimmed of blanks.
                       return TrimBlanks(DecodeEntryWord(indexId, qint16(kind), row[0].toString()));
                   });
}

QString EntryLookup::hWord(qint32 wordId, EntryKind kind) const {
    return guarded(
        u"7241  ", u"WordID:"_s + Number(wordId) + u",Kind:"_s + Number(StoredNumber(kind)), QString(), [&] {
            Records row =
                QueryRows(m_words.connection(),
                          u"SELECT Word FROM "_s + SensesTable(kind) + u" WHERE ID = ?"_s, {wordId});
            if (row.eof())
                return QString();
            return DecodeEntryWord(wordId, qint16(kind), row[0].toString());
        });
}

void EntryLookup::GetTestWordInfo(qint32 wordId, EntryKind kind, QString& word, QString& cnMean,
                                  QString& wordClass) const {
    // The context is a bare ","; the sense ID is not part of the report.
    guarded(u"7130 ", u","_s, [&] {
        Records row = QueryRows(m_words.connection(),
                                u"SELECT Word, WordClass, CnMean, PartPhone FROM "_s + SensesTable(kind) +
                                    u" WHERE ID = ?"_s,
                                {wordId});
        // A missing row clears all three outputs, unlike GetTestWordInfo2, which leaves them
        // alone.
        if (row.eof()) {
            word.clear();
            cnMean.clear();
            wordClass.clear();
            return;
        }
        word = DecodeEntryWord(wordId, qint16(kind), row[u"Word"_s].toString());
        cnMean = DecodeMeaning(wordId, row[u"CnMean"_s].toString());
        wordClass = row[u"WordClass"_s].toString();
    });
}

void EntryLookup::GetTestWordInfo2(qint32 wordId, EntryKind kind, QString& wordClass, QString& word,
                                   QString& cnMean, QString& partPhone) const {
    // The lambda returns true even when no row exists. Only a failure makes guarded return its
    // fallback false, and only that ends the program.
    const bool read = guarded(
        u"7065 ", context(u"WordId"_s, Number(wordId)) + context(u"Kind"_s, Number(StoredNumber(kind))),
        false, [&] {
            Records row = QueryRows(m_words.connection(),
                                    u"SELECT WordClass, Word, CnMean, PartPhone FROM "_s + SensesTable(kind) +
                                        u" WHERE ID = ?"_s,
                                    {wordId});
            if (row.eof())
                return true;
            // A NULL word class leaves the caller's previous value in place.
            if (!row[0].isNull())
                wordClass = row[0].toString();
            word = DecodeEntryWord(wordId, qint16(kind), row[1].toString());
            cnMean = DecodeMeaning(wordId, row[2].toString());
            partPhone = row[3].toString();
            return true;
        });
    // The tests cannot go on without the entry they drew: after the report the program ends.
    if (!read)
        throw ProgramEnd();
}

QString EntryLookup::GetEnPhon(const QString& word) const {
    if (word.isEmpty() || word.contains(u' '))
        return {};
    const QString trimmed = TrimBlanks(word);
    return guarded(u"7080 ", context(u"Word"_s, trimmed), QString(), [&] {
        Records row =
            QueryRows(m_words.connection(), u"SELECT Phonetic FROM WordPhone WHERE Word = ?"_s, {trimmed});
        if (row.eof() || row[0].isNull())
            return QString();
        return DecodePhonetic(row[0].toString());
    });
}

QString EntryLookup::GetEnPhon(const QString& word, qint32 wordId) const {
    // A sense's own transcription is tried only for a positive ID, only when the database has
    // SensePhone, and only for a single word. An empty result, whether from NULL, no row or a
    // reported failure, falls back to the headword's transcription.
    if (wordId > 0 && m_words.hasSensePhonetics() && !word.contains(u' ')) {
        const QString own = guarded(u"7080 ", context(u"WordID"_s, QString::number(wordId)), QString(), [&] {
            const QVariant stored =
                QueryValue(m_words.connection(), u"SELECT Phonetic FROM SensePhone WHERE ID = ?"_s, {wordId});
            return stored.isNull() ? QString() : DecodePhonetic(stored.toString());
        });
        if (!own.isEmpty())
            return own;
    }
    return GetEnPhon(word);
}

void EntryLookup::GetWordInfo7(const QString& text, ShortEntry& entry) const {
    const EntryKind kind = kindOfText(text);
    const qint32 indexId = m_words.hIndexID(text, kind);
    // A text that is not a headword leaves `entry` untouched, and nothing is reported.
    if (indexId == 0)
        return;
    guarded(u"7235  ", context(u"Word"_s, text), [&] {
        // The entry is built in a local and moved into `entry` only at the end. A failure partway
        // through therefore leaves the caller's entry as it was.
        ShortEntry found;
        for (Records rows = sensesOfHeadword(m_words.connection(), indexId, kind);
             !rows.eof() && found.senseIds.size() < kShortEntrySenses; rows.next()) {
            const qint32 id = rows[0].toInt();
            found.senseIds.append(id);
            found.wordClasses.append(rows[1].toString());
            found.meanings.append(DecodeMeaning(id, rows[2].toString()));
        }
        // v., n., v.: the two senses of one class are shown together.
        if (found.senseIds.size() == kShortEntrySenses && found.wordClasses[2] == found.wordClasses[0] &&
            found.wordClasses[1] != found.wordClasses[0]) {
            found.senseIds.swapItemsAt(1, 2);
            found.wordClasses.swapItemsAt(1, 2);
            found.meanings.swapItemsAt(1, 2);
        }
        // GetEnPhon has its own guard. A phrase, which contains a blank, gets an empty phonetic.
        found.phonetic = GetEnPhon(text);
        entry = std::move(found);
    });
}

void EntryLookup::GetWordInfo5(const QString& text, FullEntry& entry) const {
    const EntryKind kind = kindOfText(text);
    const qint32 indexId = m_words.hIndexID(text, kind);
    if (indexId == 0)
        return;
    guarded(u"7210 ", context(u"Word"_s, text), [&] {
        const QSqlDatabase db = m_words.connection();
        const SentenceLookup sentences(m_words, QSqlDatabase());
        FullEntry found;
        for (Records rows = sensesOfHeadword(db, indexId, kind); !rows.eof(); rows.next()) {
            const qint32 id = rows[0].toInt();
            // The highest JZBH linked to the sense counts as its newest sentence. A sense with no
            // DCJZ link is skipped entirely, so it appears in no list.
            Records newest =
                QueryRows(db, u"SELECT JZBH FROM DCJZ WHERE DCBH = ? AND ZL = ? ORDER BY JZBH DESC LIMIT 1"_s,
                          {id, StoredNumber(kind)});
            if (newest.eof())
                continue;
            QString en;
            QString cn;
            // Sentence ID and text are read through SentenceLookup with the example-sentence kind.
            // Its outputs go straight into the parallel lists.
            sentences.GetSentInfo(newest[0].toInt(), kSentenceKind, en, cn);
            found.senseIds.append(id);
            found.wordClasses.append(rows[1].toString());
            found.meanings.append(DecodeMeaning(id, rows[2].toString()));
            found.enSents.append(en);
            found.cnSents.append(cn);
        }
        found.phonetic = GetEnPhon(text);
        entry = std::move(found);
    });
}

QString EntryLookup::hWordMean(const QString& text, EntryKind kind) const {
    const QString trimmed = TrimBlanks(text);
    return guarded(
        u"7200 ", context(u"Word"_s, trimmed) + context(u"Kind"_s, Number(StoredNumber(kind))), QString(),
        [&] {
            const QSqlDatabase db = m_words.connection();
            const QString index = kind == EntryKind::Phrase ? u"SELECT ID FROM PhraseIndex WHERE Word = ?"_s
                                                            : u"SELECT ID FROM WordPhone WHERE Word = ?"_s;
            // The ID is looked up in the kind's own index table. A text found in neither table
            // gives an empty string.
            Records found = QueryRows(db, index, {trimmed});
            if (found.eof())
                return QString();
            QStringList lines;
            // At most five senses are read, ordered by descending Cnt and then by ID. The class is
            // written directly before the meaning, with no blank, and the lines are joined with a
            // full-width semicolon.
            for (Records rows = QueryRows(db,
                                          u"SELECT ID, WordClass, CnMean FROM "_s + SensesTable(kind) +
                                              u" WHERE IndexID = ? ORDER BY Cnt DESC, ID ASC LIMIT ?"_s,
                                          {found[0].toInt(), kMeaningLineSenses});
                 !rows.eof(); rows.next())
                lines.append(rows[1].toString() + DecodeMeaning(rows[0].toInt(), rows[2].toString()));
            return lines.join(u'；');
        });
}

qint32 EntryLookup::GetWordID(qint32 sentId, int sentKind, const QString& word, const QString& shownMean,
                              const FormTest& isFormOf) const {
    // The shown meaning arrives with its word class. Stripping it here and stripping the stored
    // meaning below make the two comparable.
    const QString meaning = StripWordClasses(shownMean);
    return guarded(
        u"7243  ",
        context(u"Word"_s, word) + context(u"CnMean"_s, meaning) + context(u"SentID"_s, Number(sentId)),
        qint32(0), [&] {
            const QSqlDatabase db = m_words.connection();
            qint32 result = 0;
            // The links come in DCSX order, with rowid settling ties. That is the order in which
            // the words stand in the sentence.
            for (Records links = QueryRows(db,
                                           u"SELECT DCBH, ZL FROM "_s + LinkTable(sentKind) + u" WHERE "_s +
                                               LinkSentenceColumn(sentKind) + u" = ? ORDER BY DCSX, rowid"_s,
                                           {sentId});
                 !links.eof(); links.next()) {
                const qint32 sense = links[0].toInt();
                const EntryKind kind = EntryKindFromStored(links[1].toInt()).value_or(EntryKind::Word);
                // The result is updated before the sense row is checked, so the last link counts
                // even if its sense has no row. With links A, B, C and no match, the result is C.
                result = sense;
                Records row = QueryRows(
                    db, u"SELECT Word, CnMean FROM "_s + SensesTable(kind) + u" WHERE ID = ?"_s, {sense});
                if (row.eof())
                    continue;
                const QString headword = DecodeEntryWord(sense, qint16(kind), row[0].toString());
                // The shown meaning had its word class; both sides are compared without.
                const QString stored = StripWordClasses(DecodeMeaning(sense, row[1].toString()));
                // A match needs the stripped meanings to be equal and a non-empty form test that
                // accepts the word. Without a test, no link ever matches early.
                if (stored == meaning && isFormOf && isFormOf(headword, word))
                    return sense;
            }
            return result;
        });
}

QString EntryLookup::hHelpContent(int hintNumber) const {
    QString name;
    // Other numbers return empty without touching the database.
    if (hintNumber == kEnterMeanHint)
        name = u"EnterMean2"_s;
    else if (hintNumber == kSuxiduHint)
        name = u"Suxidu"_s;
    else
        return {};
    // There is no guard here, so a failure reaches the caller. A missing row gives a null value,
    // whose text is empty.
    return QueryValue(m_words.connection(), u"SELECT HintContent FROM Hints WHERE HintName = ?"_s, {name})
        .toString();
}
