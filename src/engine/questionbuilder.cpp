// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionbuilder.h"

#include "clock.h"
#include "datetext.h"
#include "entrylookup.h"
#include "etymology.h"
#include "guarded.h"
#include "hardwords.h"
#include "itemmeanings.h"
#include "jiaomi.h"
#include "recdb.h"
#include "recordtables_p.h"
#include "sentencelookup.h"
#include "sql.h"
#include "texthelpers.h"
#include "vocabulary.h"
#include "voicefile.h"
#include "wordclasses.h"
#include "worddb.h"

using namespace Qt::StringLiterals;
using recordtables::WrapIds;

namespace {

constexpr int kHoursPerDay = 24;

constexpr int kSentenceKind = 1;
constexpr float kWeakGrip = 1.0f;

// The memory aid that "abandon" always shows in place of its word-formation note.
constexpr QStringView kAbandon = u"abandon";
constexpr QStringView kAbandonAid =
    u"联想记忆 a（一个）+ bandon（发音：板凳）→ 一个坐冷板凳的人就是被“放弃”或“抛弃”了。";

QString senseTable(EntryKind kind) {
    return kind == EntryKind::Word ? u"Words"_s : u"Phrases"_s;
}

// The learning history, common to SetOldAsk and SetOldAsk2.
void copyHistory(Ask& ask, const Records& row) {
    ask.Times = row[u"Cs"_s].toInt();
    ask.LastJg = row[u"Jg"_s].toInt();
    ask.PrevJg = row[u"Pjg"_s].toInt();
    ask.LastSuxidu = row[u"Suxi"_s].toFloat();
    ask.Grips = row[u"Jfs"_s].toFloat();
    ask.LastGrip = row[u"Ljf"_s].toFloat();
    ask.PrevGrip = row[u"Pjf"_s].toFloat();
    const QVariant sk = row[u"Sk"_s];
    if (!sk.isNull())
        ask.AverSk = sk.toFloat();
    ask.LastDate = DateTimeOfNumber(row[u"Riqi1"_s].toDouble());
    ask.Grip = 1.0f;
    ask.Jindu = 0.0f;
    ask.Jindus = 0.0f;
    ask.JgHours = JgHours(ask.LastDate, CurrentClock().now());
}

// The first sense of `wordIds` that example `sentId` illustrates; 0 when none does. With a
// single sense that sense, untested.
qint32 senseInExample(const QSqlDatabase& words, const QString& wordIds, qint32 sentId, int sentKind) {
    const QStringList ids = wordIds.split(u',');
    if (ids.size() == 1)
        return ids.front().toInt();
    const QString sql = sentKind == kSentenceKind
                            ? u"SELECT Word FROM WordSent WHERE Sent = ? AND Word = ?"_s
                            : u"SELECT Word FROM WordPhrase WHERE Sent = ? AND Word = ?"_s;
    for (const QString& id : ids) {
        if (!QueryRows(words, sql, {sentId, id.toInt()}).eof())
            return id.toInt();
    }
    return 0;
}

} // namespace

int JgHours(const QDateTime& lastDate, const QDateTime& now) {
    if (!lastDate.isValid() || !now.isValid())
        return 0;
    const qint64 days = lastDate.date().daysTo(now.date());
    return int(days * kHoursPerDay + now.time().hour() - lastDate.time().hour());
}

QuestionBuilder::QuestionBuilder(const WordDb& words, const RecDB& rec)
    : m_words(words)
    , m_records(rec.records())
    , m_programFolder(rec.programFolder()) {}

void QuestionBuilder::SetOldAsk(Ask& ask, qint32 recId, LearningItem learnKind) const {
    const QString context = u"RecID:"_s + QString::number(recId) + u",LearnKind:"_s +
                            QString::number(StoredNumber(learnKind)) + u","_s;
    guarded(u"4055 ", context, [&] {
        Records row = QueryRows(
            m_records, u"SELECT * FROM "_s + LearnRecTable(learnKind) + u" WHERE RecID = ?"_s, {recId});
        if (row.eof())
            return;
        const QString wordIds = row[u"WordIDs"_s].toString();
        ask.WordIDs = wordIds.size() < 2 ? QString() : wordIds.mid(1, wordIds.size() - 2);
        const QVariant itemId = row[u"ItemID"_s];
        if (!itemId.isNull())
            ask.ItemID = itemId.toInt();
        ask.BookID = row[u"BookID"_s].toInt();
        ask.BookName = m_words.hBookName(ask.BookID);
        ask.TitleID = row[u"TitleID"_s].toInt();
        ask.IndexID = row[u"PXBH"_s].toInt();
        ask.Kind = EntryKindFromStored(row[u"ZL"_s].toInt()).value_or(EntryKind::Word);
        copyHistory(ask, row);
    });
}

void QuestionBuilder::SetOldAsk2(Ask& ask, LearningItem learnKind) const {
    guarded(u"4060 ", u"LearnKind:"_s + QString::number(StoredNumber(learnKind)) + u","_s, [&] {
        const QString table = learnKind == LearningItem::Spelling ? u"WordRec"_s : u"DictRec"_s;
        // Book entries are found by their item, notebook entries (no item) by their words.
        Records row = ask.BookID > 0
                          ? QueryRows(m_records,
                                      u"SELECT * FROM "_s + table +
                                          u" WHERE ItemID = ? AND PXBH = ? AND ZL = ? ORDER BY RecID"_s,
                                      {ask.ItemID, ask.IndexID, StoredNumber(ask.Kind)})
                          : QueryRows(m_records,
                                      u"SELECT * FROM "_s + table +
                                          u" WHERE WordIDs = ? AND PXBH = ? AND ZL = ? ORDER BY RecID"_s,
                                      {WrapIds(ask.WordIDs), ask.IndexID, StoredNumber(ask.Kind)});
        if (row.eof()) {
            ask.RecID = 0;
            return;
        }
        ask.RecID = row[u"RecID"_s].toInt();
        ask.Del = row[u"Sc"_s].toInt() != 0;
        copyHistory(ask, row);
    });
}

void QuestionBuilder::SetAskMeanSent(Ask& ask, LearningWay learnWay, LearningItem learnItem) const {
    Q_UNUSED(learnWay);
    guarded(u"4005 ", QString(), [&] {
        const QSqlDatabase words = m_words.connection();
        const SentenceLookup sentences(m_words, m_records);
        const EntryLookup entries(m_words);
        const auto chooseSentence = [&] {
            sentences.GetRandomSentID(ask.ItemID, ask.BookName, ask.Kind, ask.WordIDs, ask.Times, ask.Grips,
                                      ask.BookID, learnItem, ask.SentID, ask.SentKind, ask.WordID);
        };

        if (ask.BookID == 0) {
            // A notebook entry is one sense; WordIDs holds its ID.
            const qint32 senseId = ask.WordIDs.toInt();
            Records row = QueryRows(words,
                                    u"SELECT Word, CnMean, WordClass, PartPhone FROM "_s +
                                        senseTable(ask.Kind) + u" WHERE ID = ?"_s,
                                    {senseId});
            // A sense that is missing or has no meaning cannot be asked.
            if (row.eof() || row[1].toString().isEmpty()) {
                ask.Illegal = true;
                return;
            }
            ask.Word = DecodeEntryWord(senseId, qint16(ask.Kind), row[0].toString());
            ask.CnMean = DecodeMeaning(senseId, row[1].toString());
            if (!row[2].toString().isEmpty())
                ask.WordClass = row[2].toString();
            if (!row[3].toString().isEmpty())
                ask.CnPhon = row[3].toString().replace(u';', u',');
            chooseSentence();
            if (ask.SentID == 0) {
                ask.Illegal = true;
                return;
            }
        } else {
            ask.Word = entries.hCikuWord(ask.IndexID, ask.Kind);
            if (ask.Word.isEmpty()) {
                ask.Illegal = true;
                return;
            }
            ask.CnMean = ItemMeanings(m_words, m_records)
                             .GetBookCnMean(ask.ItemID, ask.WordIDs, ask.Kind, ask.IndexID, learnItem);
            if (ask.CnMean.isEmpty()) {
                ask.Illegal = true;
                return;
            }
            // The sentence of the last meaning question, kept in the entry's meaning record. The
            // record is matched by the entry as well, so that the row of another entry that happens
            // to have this question's RecID (spelling and dictation rows are counted apart) is
            // never taken for it.
            Records last =
                QueryRows(m_records,
                          u"SELECT LastJZBH, LastJZZL FROM MeanRec WHERE RecID = ? AND PXBH = ? AND ZL = ?"_s,
                          {ask.RecID, ask.IndexID, StoredNumber(ask.Kind)});
            const qint32 lastSent = last.eof() ? 0 : last[0].toInt();
            const int lastKind = last.eof() ? 0 : last[1].toInt();
            if (lastSent > 0 && ask.LastGrip < kWeakGrip && ask.Times > 0) {
                // A weak answer: the same sentence once more.
                ask.SentID = lastSent;
                ask.SentKind = lastKind;
                ask.WordID = senseInExample(words, ask.WordIDs, lastSent, lastKind);
                if (ask.WordID == 0) {
                    ask.Illegal = true;
                    return;
                }
            } else {
                // A book item whose senses have no example at all is asked without an example line:
                // the word database keeps such an item in its book rather than show a placeholder
                // made from the headword, and retiring it here would take it out of the book.
                chooseSentence();
            }
        }

        if (ask.SentID > 0) {
            sentences.GetSentInfo(ask.SentID, ask.SentKind, ask.EnSent, ask.CnSent);
            sentences.GetPlace(ask.Kind, ask.WordID, ask.SentID, ask.SentKind, ask.jPlace);
            ask.HardMeans =
                HardWords(m_words, m_records)
                    .hHardWordMean(ask.SentID, ask.SentKind, QString::number(ask.WordID), ask.Kind);
        }
        ask.VoiceFile = FindVoiceFile(m_programFolder, ask.Word);
        GetEtymon(m_words, ask.IndexID, ask.Etymon, ask.EtymonMean, ask.Gouci);
        if (!ask.EtymonMean.isEmpty())
            ask.EtymonMean += u"“"_s + DropBrackets(StripWordClasses(ask.CnMean)) + u"”"_s;
        if (ask.Word == kAbandon)
            ask.EtymonMean = kAbandonAid.toString();
        // The first sense of the item decides: an item's senses share their word class.
        ask.EnPhon = entries.GetEnPhon(ask.Word, ask.WordIDs.section(u',', 0, 0).toInt());
    });
}
