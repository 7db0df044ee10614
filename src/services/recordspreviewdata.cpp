// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordspreviewdata.h"

#include "ask.h"
#include "guarded.h"
#include "itemstate.h"
#include "previewcursor.h"
#include "recdb.h"
#include "statistics.h"
#include "worddb.h"

using namespace Qt::StringLiterals;

namespace {

// Preview works on all three learning items of an entry at once.
constexpr LearningItem kAllItems = LearningItem::None;

} // namespace

RecordsPreviewData::RecordsPreviewData(std::function<WordDb*()> words, std::function<RecDB*()> records)
    : m_words(std::move(words))
    , m_records(std::move(records)) {}

// True only when both getters yield an open database; otherwise the same records message is
// reported even when only the word database is missing.
bool RecordsPreviewData::open() const {
    WordDb* words = m_words();
    RecDB* records = m_records();
    if (words && words->isOpen() && records && records->isOpen())
        return true;
    ReportError(u"学习记录尚未打开"_s);
    return false;
}

// 0 stands for the failed case; a fresh PreviewCursor is built on both databases for each call.
qint32 RecordsPreviewData::hLastTitleID(const QString& bookName, int bookId) {
    if (!open())
        return 0;
    return PreviewCursor(*m_words(), *m_records(), bookName, bookId).hLastTitleID();
}

qint32 RecordsPreviewData::hNextTitleID(const QString& bookName, int bookId, qint32 titleId, bool& needFuxi) {
    if (!open())
        return 0;
    return PreviewCursor(*m_words(), *m_records(), bookName, bookId).hNextTitleID(titleId, 0, needFuxi);
}

qint32 RecordsPreviewData::hPrevTitleID(const QString& bookName, int bookId, qint32 titleId) {
    if (!open())
        return 0;
    return PreviewCursor(*m_words(), *m_records(), bookName, bookId).hPrevTitleID(titleId, 0);
}

// Returns false and leaves `ask` untouched when the databases are closed or the lookup yields an
// ItemID of 0.
bool RecordsPreviewData::GetYuxiWordInfo(Ask& ask, qint32 titleId, const QString& bookName) {
    if (!open())
        return false;
    WordDb::YuxiWordInfo info;
    m_words()->GetYuxiWordInfo(m_records()->records(), titleId, bookName, info);
    if (info.ItemID == 0)
        return false;
    ask.ID = info.ID;
    ask.ItemID = info.ItemID;
    ask.Kind = info.Kind;
    ask.WordIDs = info.WordIDs;
    ask.IndexID = info.IndexID;
    ask.Del = info.Del;
    // The last familiarity of the entry is carried from the record's Suxi field.
    ask.LastSuxidu = info.Suxi;
    return true;
}

// kAllItems marks the entry deleted or restored for all three learning items at once.
void RecordsPreviewData::SetDelWord(const Ask& ask, bool deleted) {
    if (!open())
        return;
    ::SetDelWord(*m_records(), ask.BookID, ask.BookName, ask.ItemID, ask.WordID, ask.IndexID, ask.Kind,
                 deleted, kAllItems);
}

// 0 when the databases are not open, as for an empty record.
int RecordsPreviewData::hLearnedCnt() {
    if (!open())
        return 0;
    return ::hLearnedCnt(*m_records());
}
