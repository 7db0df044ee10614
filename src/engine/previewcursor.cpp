// SPDX-License-Identifier: GPL-3.0-or-later

#include "previewcursor.h"

#include "bookintake.h"
#include "clock.h"
#include "datetext.h"
#include "failure.h"
#include "guarded.h"
#include "recdb.h"
#include "sql.h"
#include "statistics.h"
#include "worddb.h"

using namespace Qt::StringLiterals;

namespace {

// An entry met in preview but never reviewed counts as just seen.
constexpr double kJustSeenFamiliarity = 0.1;
// The speed figure of an entry met in preview.
constexpr int kPreviewSpeed = 3;

// The condition a move by kind adds: any kind (0), or entries of that ZL.
QString KindCondition(int kind) {
    // The ZL placeholder comes before the TitleID placeholder, so callers must add the kind to the
    // parameters before the TitleID.
    return kind != 0 ? u"ZL = ? AND "_s : QString();
}

} // namespace

PreviewCursor::PreviewCursor(const WordDb& words, RecDB& rec, QString lastBook, int lastBookId)
    : m_words(words)
    , m_rec(rec)
    , m_lastBook(std::move(lastBook))
    , m_lastBookId(lastBookId) {}

QString PreviewCursor::cursorOption(int bookId) {
    // There is one option per book ID, so each book keeps its own preview position.
    return u"YuxiLastID_"_s + QString::number(bookId);
}

QString PreviewCursor::bookTable() const {
    // Only a book known to the word database may name a table. Otherwise a Failure is thrown,
    // which guarded reports, and the caller gets 0.
    if (m_lastBook.isEmpty() || m_words.hBookID(m_lastBook) == 0)
        throw Failure(u"找不到输入表或查询“"_s + m_lastBook + u"”。"_s);
    return QuoteIdentifier(m_lastBook);
}

void PreviewCursor::storeCursor(qint32 titleId) const {
    m_rec.SetOptValue(cursorOption(m_lastBookId), QString::number(titleId));
}

qint32 PreviewCursor::hLastTitleID() const {
    return guarded(u"5065 ", u"LastBookID:"_s + QString::number(m_lastBookId) + u","_s, qint32(0), [&] {
        if (m_lastBook.isEmpty())
            return qint32(0);
        // A cursor that is not a number counts as none.
        const qint32 stored = m_rec.GetOptValue(cursorOption(m_lastBookId)).trimmed().toInt();
        // A stored cursor of 0, or one that is missing or not a number, leads to the first-entry
        // setup below.
        if (stored != 0)
            return stored;
        // The first TitleID is read from the book's table on the word database connection, not the
        // records database.
        const qint32 first =
            QueryValue(m_words.connection(),
                       u"SELECT TitleID FROM "_s + bookTable() + u" ORDER BY TitleID ASC LIMIT 1"_s, {}, 0)
                .toInt();
        qint32 itemId = 0;
        EntryKind kind = EntryKind::Word;
        // With itemId 0 and yuxi -1, BookIntake takes the next entry not yet taken, in book order.
        BookIntake(m_words, m_rec, m_lastBook, m_lastBookId).GetNewWords(1, -1, itemId, kind);
        // The cursor is stored so the next call returns it directly. For an empty book, 0 is
        // stored, and the next call runs this setup again.
        storeCursor(first);
        return first;
    });
}

qint32 PreviewCursor::hNextTitleID(qint32 titleId, int kind, bool& needFuxi) const {
    const QString context =
        u"LastBookID:"_s + QString::number(m_lastBookId) + u",TitleID:"_s + QString::number(titleId) + u","_s;
    return guarded(u"5075 ", context, qint32(0), [&] {
        const QSqlDatabase db = m_rec.records();
        QVariantList params;
        if (kind != 0)
            params << kind;
        params << titleId;
        Records next = QueryRows(db,
                                 u"SELECT TitleID, ItemID, ZL FROM "_s + bookTable() + u" WHERE "_s +
                                     KindCondition(kind) + u"TitleID > ? ORDER BY TitleID ASC LIMIT 1"_s,
                                 params);
        if (next.eof())
            return qint32(0);
        const qint32 t = next[0].toInt();
        qint32 itemId = next[1].toInt();
        EntryKind entryKind = EntryKindFromStored(next[2].toInt()).value_or(EntryKind::Word);

        // Set when this move creates a meaning record or gives a never-reviewed one its first
        // familiarity.
        bool addsWork = false;
        Records meaning =
            QueryRows(db, u"SELECT Cs, Suxi, Sk FROM MeanRec WHERE ItemID = ? AND BookID = ? AND ZL = ?"_s,
                      {itemId, m_lastBookId, StoredNumber(entryKind)});
        if (meaning.eof()) {
            // With itemId above 0 and yuxi non-zero, BookIntake takes exactly this entry rather
            // than the next untaken one.
            BookIntake(m_words, m_rec, m_lastBook, m_lastBookId).GetNewWords(1, -1, itemId, entryKind);
            addsWork = true;
        } else {
            // Cs 0 marks a record never reviewed; it is raised to the just-seen familiarity. The
            // update selects by TitleID and book, not by ItemID.
            if (meaning[0].toInt() == 0) {
                Execute(db, u"UPDATE MeanRec SET Suxi = ? WHERE TitleID = ? AND BookID = ?"_s,
                        {kJustSeenFamiliarity, t, m_lastBookId});
                addsWork = true;
            }
            // Filling in the speed figure does not count as added work.
            if (meaning[2].toDouble() == 0)
                Execute(db, u"UPDATE MeanRec SET Sk = ? WHERE TitleID = ? AND BookID = ?"_s,
                        {kPreviewSpeed, t, m_lastBookId});
        }
        // The review count is queried only when work was added. When due reviews exceed the limit,
        // needFuxi is set and 0 returned without moving the cursor, but the intake or update above
        // is kept.
        if (addsWork && hReviewMeanCnt(m_rec, m_lastBookId, EntryKind::Word) > kMostDueReviews) {
            needFuxi = true;
            return qint32(0);
        }
        storeCursor(t);
        return t;
    });
}

qint32 PreviewCursor::hPrevTitleID(qint32 titleId, int kind) const {
    const QString context = u"LastBook:"_s + m_lastBook + u",TitleID:"_s + QString::number(titleId) +
                            u",ZL:"_s + QString::number(kind) + u","_s;
    return guarded(u"5080 ", context, qint32(0), [&] {
        QVariantList params;
        if (kind != 0)
            params << kind;
        params << titleId;
        // QueryValue falls back to 0 when no earlier entry (of that kind) exists.
        const qint32 previous =
            QueryValue(m_words.connection(),
                       u"SELECT TitleID FROM "_s + bookTable() + u" WHERE "_s + KindCondition(kind) +
                           u"TitleID < ? ORDER BY TitleID DESC LIMIT 1"_s,
                       params, 0)
                .toInt();
        // When there is no earlier entry, the stored cursor is left unchanged.
        if (previous != 0)
            storeCursor(previous);
        return previous;
    });
}
