// SPDX-License-Identifier: GPL-3.0-or-later

#include "groupcomposer.h"

#include "bookintake.h"
#include "clock.h"
#include "datetext.h"
#include "failure.h"
#include "guarded.h"
#include "itemmeanings.h"
#include "questionbuilder.h"
#include "recdb.h"
#include "recordtables_p.h"
#include "selectionindexes.h"
#include "sql.h"
#include "vocabulary.h"
#include "worddb.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using recordtables::kGroupSize;

namespace {

// Each selection asks for a few rows more than a group holds, for candidates already taken.
constexpr int kRowsAsked = 25;
// New entries taken into learning when the stored new items cannot fill a group.
constexpr int kIntakeSize = 50;
// Items due within this many seconds may be pulled forward when many are due.
constexpr qint64 kSoonSeconds = 3600;
constexpr int kHighestFamiliarityRange = 5;
constexpr float kGoodGrip = 1.0f;

// The record IDs chosen for a group, in the order taken, each at most once, at most a group's worth.
class Candidates {
public:
    bool full() const { return m_ids.size() >= kGroupSize; }
    qsizetype size() const { return m_ids.size(); }
    const QList<qint32>& ids() const { return m_ids; }

    // Takes the rows' first column until the group is full; an ID already held is skipped.
    void take(Records rows) {
        for (; !rows.eof() && !full(); rows.next()) {
            const qint32 id = rows[0].toInt();
            if (!m_ids.contains(id))
                m_ids.append(id);
        }
    }

private:
    QList<qint32> m_ids;
};

// The familiarity bound n of a range "熟悉度<n": its last character read as a number, at most 5.
int familiarityBound(const QString& range) {
    const QChar last = range.isEmpty() ? QChar() : range.back();
    const int n = last.isDigit() ? last.digitValue() : 0;
    return std::min(n, kHighestFamiliarityRange);
}

} // namespace

GroupComposer::GroupComposer(const WordDb& words, const RecDB& rec, QString lastBook, int lastBookId)
    : m_words(words)
    , m_rec(rec)
    , m_lastBook(std::move(lastBook))
    , m_lastBookId(lastBookId) {}

void GroupComposer::GetNewWords(int addCnt, int yuxi, qint32& itemId, EntryKind& kind) const {
    BookIntake(m_words, m_rec, m_lastBook, m_lastBookId).GetNewWords(addCnt, yuxi, itemId, kind);
}

void GroupComposer::ChooseOld(Job& job, const QString& selectRange, int bookId, LearningItem learnItem,
                              LearningWay learnWay, int changeWay) const {
    Q_UNUSED(learnWay);
    Q_UNUSED(changeWay);
    job.Asks.clear();
    const bool smart = selectRange == kSmartRange;
    guarded(u"5040 ", u"SelectRange:"_s + selectRange + u","_s, [&] {
        const QSqlDatabase db = m_rec.records();
        const QString table = LearnRecTable(learnItem);
        // The book's name comes from the options: only a book of the catalogue names a table.
        const bool catalogued = !m_lastBook.isEmpty() && m_words.hBookID(m_lastBook) != 0;
        EnsureSelectionIndexes(db, catalogued ? m_lastBook : QString());
        // Repeats (another meaning of a headword that already has a spelling row) are never asked.
        const QString base = u"SELECT RecID FROM "_s + table + u" WHERE Cf = 0 AND "_s;
        const QDateTime now = CurrentClock().now();
        const qint64 nowNumber = DateNumber(now);
        const auto rows = [&](const QString& condition, QVariantList params) {
            params.append(kRowsAsked);
            return QueryRows(db, base + condition + u" LIMIT ?"_s, params);
        };

        Candidates candidates;
        if (smart) {
            // Due reviews of this book, shortest interval first.
            candidates.take(rows(u"Cs > 0 AND Riqi2 <= ? AND Hg = 0 AND Sc = 0 AND BookID = ?"
                                 u" ORDER BY Jg ASC, RecID ASC"_s,
                                 {nowNumber, bookId}));
            // Due items of the sentence notebook, new or reviewed.
            if (!candidates.full())
                candidates.take(
                    rows(u"Riqi2 <= ? AND Hg = 0 AND Sc = 0 AND BookID = 0 ORDER BY Jg ASC, RecID ASC"_s,
                         {nowNumber}));
            // When more than a group of meaning items is due within the hour, those are pulled forward.
            if (learnItem == LearningItem::Meaning && !candidates.full()) {
                const qint64 soon = DateNumber(now.addSecs(kSoonSeconds));
                const int dueSoon =
                    QueryValue(
                        db,
                        u"SELECT count(*) FROM (SELECT 1 FROM MeanRec WHERE Cs > 0 AND Riqi2 <= ? AND Hg = 0"
                        u" AND Sc = 0 AND BookID IN (?, 0) LIMIT ?)"_s,
                        {soon, bookId, kGroupSize + 1}, 0)
                        .toInt();
                if (dueSoon > kGroupSize)
                    candidates.take(rows(u"Cs > 0 AND Riqi2 > ? AND Riqi2 <= ? AND Hg = 0 AND Sc = 0"
                                         u" AND BookID IN (?, 0) ORDER BY Jg ASC, RecID ASC"_s,
                                         {nowNumber, soon, bookId}));
            }
            // New items of this book in book order; when they cannot fill the group, new entries
            // are taken into learning first.
            if (!candidates.full()) {
                const QString newItems = u"Cs = 0 AND Riqi2 <= ? AND Hg = 0 AND Sc = 0 AND BookID = ?"
                                         u" ORDER BY TitleID ASC, RecID ASC"_s;
                Records stored = rows(newItems, {nowNumber, bookId});
                const qsizetype held = candidates.size();
                if (held + stored.count() < kGroupSize) {
                    qint32 itemId = 0;
                    EntryKind kind = EntryKind::Word;
                    GetNewWords(kIntakeSize - int(held), 0, itemId, kind);
                    stored = rows(newItems, {nowNumber, bookId});
                }
                candidates.take(stored);
            }
        } else if (selectRange.startsWith(kFamiliarityRangePrefix)) {
            const int bound = familiarityBound(selectRange);
            candidates.take(rows(u"Sc = 0 AND Hg = 0 AND Cs > 0 AND Suxi < ? AND BookID IN (0, ?)"
                                 u" ORDER BY Riqi1 ASC, RecID ASC"_s,
                                 {bound, bookId}));
            if (!candidates.full())
                candidates.take(rows(u"Sc = 0 AND Hg = 0 AND Cs = 0 AND Suxi < ? AND BookID IN (0, ?)"
                                     u" ORDER BY Suxi ASC, RecID ASC"_s,
                                     {bound, bookId}));
        } else if (selectRange == kNewWordsRange) {
            qint32 itemId = 0;
            EntryKind kind = EntryKind::Word;
            GetNewWords(kIntakeSize, 0, itemId, kind);
            candidates.take(rows(u"Riqi2 <= ? AND Cs = 0 AND Sc = 0 AND BookID = ? ORDER BY RecID ASC"_s,
                                 {nowNumber, bookId}));
        }

        const QuestionBuilder builder(m_words, m_rec);
        for (const qint32 recId : candidates.ids()) {
            if (job.Asks.count() >= kGroupSize)
                break;
            auto ask = std::make_shared<Ask>();
            ask->RecID = recId;
            builder.SetOldAsk(*ask, recId, job.Kind);
            const QString key = QString::number(recId);
            // A candidate that is in the group already is skipped in the smart range; in the other
            // ranges it cannot occur, and adding it again fails as a broken selection.
            if (smart && job.Asks.contains(key))
                continue;
            job.Asks.add(key, ask);
            ask->Sequence = int(job.Asks.count());
        }
    });
}

bool GroupComposer::hLearnOver(const Ask& ask, LearningItem learnItem) const {
    if (learnItem == LearningItem::Meaning)
        return false;
    if (learnItem == LearningItem::Dictation && ask.VoiceFile.isEmpty())
        return true;
    return !QueryRows(m_rec.records(),
                      u"SELECT RecID FROM "_s + LearnRecTable(learnItem) +
                          u" WHERE PXBH = ? AND ZL = ? AND (Hg = 1 OR Sc = 1) LIMIT 1"_s,
                      {ask.IndexID, StoredNumber(ask.Kind)})
                .eof();
}

void GroupComposer::ChooseOld2(Job& job, const KeyedList<Job::AskPtr>& asks1, LearningItem learnItem) const {
    guarded(u"5020 ", QString(), [&] {
        const QuestionBuilder builder(m_words, m_rec);
        const ItemMeanings meanings(m_words, m_rec.records());
        for (qsizetype i = 1; i <= asks1.count(); ++i) {
            const Ask& a = *asks1.at(i);
            const QString key = QString::number(a.IndexID);
            // One spelling or dictation question per headword.
            if (job.Asks.contains(key) || hLearnOver(a, learnItem))
                continue;
            auto b = std::make_shared<Ask>();
            b->InGrip = -1.0f;
            b->NewSuxidu = -1.0f;
            b->TitleID = a.TitleID;
            b->WordID = a.WordID;
            b->WordIDs = a.WordIDs;
            b->ItemID = a.ItemID;
            b->BookID = a.BookID;
            b->BookName = a.BookName;
            b->IndexID = a.IndexID;
            b->VoiceFile = a.VoiceFile;
            b->Kind = a.Kind;
            b->Word = a.Word;
            b->EnPhon = a.EnPhon;
            b->CnPhon = a.CnPhon;
            b->Etymon = a.Etymon;
            b->SentID = a.SentID;
            b->SentKind = a.SentKind;
            b->EnSent = a.EnSent;
            b->CnSent = a.CnSent;
            b->jPlace = a.jPlace;
            b->EtymonMean = a.EtymonMean;

            b->CnMean = a.CnMean;
            if (b->BookID != 0 && a.Grip >= kGoodGrip) {
                // The book may present the headword with a meaning the learner knows less well.
                const QString book =
                    meanings.GetBookCnMean(a.ItemID, a.WordIDs, a.Kind, a.IndexID, learnItem);
                if (!book.isEmpty() && book != a.CnMean)
                    b->CnMean = u"1) "_s + book + u"；2) "_s + a.CnMean;
            }
            builder.SetOldAsk2(*b, job.Kind);
            // Without a record of this item the entry cannot be asked (nor its result saved).
            if (b->RecID == 0)
                continue;
            job.Asks.add(key, b);
            b->Sequence = int(job.Asks.count());
        }
    });
}
