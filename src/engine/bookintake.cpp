// SPDX-License-Identifier: GPL-3.0-or-later

#include "bookintake.h"

#include "clock.h"
#include "datetext.h"
#include "failure.h"
#include "guarded.h"
#include "recdb.h"
#include "recordtables_p.h"
#include "rounding.h"
#include "selectionindexes.h"
#include "sql.h"
#include "worddb.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;
using recordtables::WrapIds;

namespace {

// Starting familiarity: the use count is halved and capped, and counts as frequent from 80 on.
constexpr int kUseCountCap = 50;
constexpr double kUseCountScale = 20.0;
constexpr double kFrequentFrom = 2.0;
constexpr std::array<QStringView, 2> kBeginnerBookWords{u"中考", u"职称"};

// An entry taken from preview starts just above "never seen" and with the speed figure of a
// learned item.
constexpr float kPreviewFamiliarity = 0.1f;
constexpr float kPreviewSpeed = 3.0f;
// Dictation starts no more familiar than this.
constexpr float kDictationFamiliarityCap = 3.0f;

// Familiarity columns keep three decimals.
constexpr int kFamiliarityDecimals = 3;

// A single-precision familiarity as the decimal it stands for (3.3333333f as 3.333).
double storedFamiliarity(float value) {
    return StoredDecimal(value, kFamiliarityDecimals);
}

} // namespace

BookIntake::BookIntake(const WordDb& words, const RecDB& rec, QString bookName, int bookId)
    : m_words(words)
    , m_records(rec.records())
    , m_bookName(std::move(bookName))
    , m_bookId(bookId) {}

float BookIntake::StartFamiliarity(const QString& bookName, int useCount, int difficulty) {
    const double u = std::min(useCount / 2, kUseCountCap) / kUseCountScale;
    const bool frequent = u >= kFrequentFrom;
    const bool beginnerBook = std::any_of(kBeginnerBookWords.cbegin(), kBeginnerBookWords.cend(),
                                          [&](QStringView word) { return bookName.contains(word); });
    // Difficulty 2 and 3 start one step lower in the beginners' books.
    const int lower = beginnerBook ? 1 : 0;
    switch (difficulty) {
    case 2:
        return float((frequent ? 3 : 2) - lower);
    case 3:
        return float((frequent ? 2 : 1) - lower);
    default:
        return 0.0f;
    }
}

// The statements of one intake, prepared once for all its entries.
struct BookIntake::Statements {
    Statements(const QSqlDatabase& db, const QString& bookName)
        // The first entry not taken yet: min(TitleID) over both conditions, each served by its index.
        : nextEntry(db, u"SELECT * FROM (SELECT "_s + kEntryColumns + u" FROM "_s +
                            QuoteIdentifier(bookName) +
                            u" WHERE Yuxi = 0 ORDER BY TitleID LIMIT 1) UNION ALL SELECT * FROM (SELECT "_s +
                            kEntryColumns + u" FROM "_s + QuoteIdentifier(bookName) +
                            u" WHERE Suxi = -1 ORDER BY TitleID LIMIT 1) ORDER BY TitleID LIMIT 1"_s)
        , entry(db, u"SELECT "_s + kEntryColumns + u" FROM "_s + QuoteIdentifier(bookName) +
                        u" WHERE ItemID = ? AND ZL = ? ORDER BY TitleID LIMIT 1"_s)
        , mark(db, u"UPDATE "_s + QuoteIdentifier(bookName) +
                       u" SET Yuxi = 1, Suxi = 0 WHERE ItemID = ? AND ZL = ?"_s)
        // Whether the entry has a meaning record already, and whether its headword has a spelling
        // record in this book or the notebook (the meaning record written between the two tests
        // does not change the second).
        , held(db, u"SELECT (SELECT count(*) FROM MeanRec WHERE (ItemID = ? OR WordIDs = ?) AND ZL = ?),"
                   u" (SELECT count(*) FROM WordRec WHERE PXBH = ? AND BookID IN (?, 0))"_s)
        , state(db, u"SELECT Suxi, SC FROM "_s + QuoteIdentifier(bookName) +
                        u" WHERE ItemID = ? AND ZL = ? ORDER BY rowid LIMIT 1"_s)
        , store(db, u"UPDATE "_s + QuoteIdentifier(bookName) +
                        u" SET Sc = ?, Suxi = ?, Yuxi = 1 WHERE ItemID = ? AND ZL = ?"_s)
        , meaning(
              db,
              u"INSERT INTO MeanRec (Riqi1, Riqi2, TitleID, Jg, Pjg, Cs, Suxi, Stage, Jfs, Ljf, Pjf, Sk, ZL,"
              u" ItemID, WordIDs, PXBH, BookID, DY, Sc, Cf)"
              u" VALUES (?, ?, ?, 0, 0, 0, ?, 1, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, 0)"_s)
        , spelling(db, u"INSERT INTO WordRec"_s + kItemColumns)
        , dictation(db, u"INSERT INTO DictRec"_s + kItemColumns) {}

    static constexpr QStringView kEntryColumns = u"TitleID, ItemID, IndexID, ZL, DY, WordIDs";
    static constexpr QStringView kItemColumns =
        u" (Riqi1, Riqi2, TitleID, Jg, Pjg, Cs, Suxi, Jfs, Ljf, Pjf, Sk, ZL, ItemID, WordIDs, PXBH, BookID, "
        u"DY, Sc,"
        u" Cf) VALUES (?, ?, ?, 0, 0, 0, ?, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?, 0, ?)";

    PreparedStatement nextEntry;
    PreparedStatement entry;
    PreparedStatement mark;
    PreparedStatement held;
    PreparedStatement state;
    PreparedStatement store;
    PreparedStatement meaning;
    PreparedStatement spelling;
    PreparedStatement dictation;
};

void BookIntake::GetNewWords(int addCnt, int yuxi, qint32& itemId, EntryKind& kind) const {
    guarded(u"5018 ", QString(), [&] {
        if (m_bookName.isEmpty() || m_words.hBookID(m_bookName) == 0)
            throw Failure(u"找不到输入表或查询“"_s + m_bookName + u"”。"_s);
        const QSqlDatabase db = m_records;
        EnsureSelectionIndexes(db, m_bookName);
        Statements statements(db, m_bookName);
        // One transaction for the whole intake (one write to disk instead of one per statement);
        // each entry in a savepoint of its own, so that a failure undoes only the entry at hand.
        Transaction transaction(db);
        try {
            for (int handled = 0; handled < addCnt; ++handled) {
                Savepoint entry(transaction);
                const bool taken = takeEntry(statements, yuxi, itemId, kind);
                entry.release();
                if (!taken)
                    break;
            }
        } catch (...) {
            // The entries taken before the failure stay taken, unless the one at hand could not
            // be undone: then the whole intake goes.
            transaction.commitIfIntact();
            throw;
        }
        transaction.commit();
    });
}

bool BookIntake::takeEntry(Statements& s, int yuxi, qint32& itemId, EntryKind& kind) const {
    Records entry =
        itemId < 1 || yuxi == 0 ? s.nextEntry.query() : s.entry.query({itemId, StoredNumber(kind)});
    if (entry.eof())
        return false;
    const qint32 titleId = entry[0].toInt();
    itemId = entry[1].toInt();
    const qint32 indexId = entry[2].toInt();
    kind = EntryKindFromStored(entry[3].toInt()).value_or(EntryKind::Word);
    const QString unit = entry[4].toString();
    const QString wordIds = WrapIds(entry[5].toString());
    s.mark.execute({itemId, StoredNumber(kind)});

    QDateTime hour = CurrentClock().now();
    hour.setTime(QTime(hour.time().hour(), 0));
    const qint64 t = DateNumber(hour);

    Records held = s.held.query({itemId, wordIds, StoredNumber(kind), indexId, m_bookId});
    if (held[0].toInt() > 0)
        return true;

    Records state = s.state.query({itemId, StoredNumber(kind)});
    const int deleted = state.eof() ? 0 : (state[1].toInt() != 0 ? 1 : 0);
    float familiarity = state.eof() ? 0.0f : state[0].toFloat();
    if (familiarity <= 0.0f) {
        qint16 useCount = 0;
        qint16 difficulty = 0;
        m_words.WordUseCnt(entry[5].toString(), kind, useCount, difficulty);
        familiarity = StartFamiliarity(m_bookName, useCount, difficulty);
    }
    float speed = 0.0f;
    if (yuxi != 0) {
        if (familiarity == 0.0f)
            familiarity = kPreviewFamiliarity;
        speed = kPreviewSpeed;
    }
    s.store.execute({deleted, storedFamiliarity(familiarity), itemId, StoredNumber(kind)});
    s.meaning.execute({t, t, titleId, storedFamiliarity(familiarity), double(speed), StoredNumber(kind),
                       itemId, wordIds, indexId, m_bookId, unit, deleted});

    const float spelling = m_words.hWordSuxidu(indexId, kind);
    // Further meanings of a headword get spelling and dictation records marked as repeats: only
    // the first is ever asked for spelling and dictation.
    const int repeat = held[1].toInt() > 0 ? 1 : 0;
    s.spelling.execute({t, t, titleId, storedFamiliarity(spelling), StoredNumber(kind), itemId, wordIds,
                        indexId, m_bookId, unit, repeat});
    s.dictation.execute({t, t, titleId, storedFamiliarity(std::min(spelling, kDictationFamiliarityCap)),
                         StoredNumber(kind), itemId, wordIds, indexId, m_bookId, unit, repeat});
    return true;
}
