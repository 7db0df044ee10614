// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordslearningdata.h"

#include "failure.h"
#include "groupcomposer.h"
#include "guarded.h"
#include "itemmeanings.h"
#include "itemstate.h"
#include "questionbuilder.h"
#include "recdb.h"
#include "resultsave.h"
#include "resultstore.h"
#include "selectionindexes.h"
#include "sentencelookup.h"
#include "similarwords.h"
#include "sql.h"
#include "statistics.h"
#include "user.h"
#include "userprofile.h"
#include "vocabulary.h"
#include "worddb.h"

using namespace Qt::StringLiterals;

// Keeps only the two getters; neither database is asked for until a method runs, so the object can
// be built before start-up opens them.
RecordsLearningData::RecordsLearningData(std::function<WordDb*()> words, std::function<RecDB*()> records)
    : m_words(std::move(words))
    , m_records(std::move(records)) {}

RecordsLearningData::~RecordsLearningData() = default;

// Calls the getter each time, so a database opened or replaced after construction is found; a null
// or closed one throws Failure instead of being used.
WordDb& RecordsLearningData::words() const {
    WordDb* words = m_words();
    if (!words || !words->isOpen())
        throw Failure(u"词库尚未打开"_s);
    return *words;
}

RecDB& RecordsLearningData::records() const {
    RecDB* records = m_records();
    if (!records || !records->isOpen())
        throw Failure(u"学习记录尚未打开"_s);
    return *records;
}

// The store is rebuilt whenever the records getter yields a different RecDB object than the one it
// was made for, so answers are never written through a connection that has been replaced.
ResultStore& RecordsLearningData::resultStore() {
    RecDB& rec = records();
    if (!m_store || m_storeRecords != &rec) {
        m_store = std::make_unique<ResultStore>(rec);
        m_storeRecords = &rec;
    }
    return *m_store;
}

void RecordsLearningData::ChooseOld(Job& job, const QString& selectRange, const QString& bookName, int bookId,
                                    LearningItem learnItem, LearningWay learnWay) {
    // The body runs under guarded with the code "5040 " and the selection range as context text.
    guarded(u"5040 ", u"SelectRange:"_s + selectRange + u","_s, [&] {
        RecDB& rec = records();
        // Selection indexes are ensured once per book name for this object's life; a second call
        // for the same book skips EnsureSelectionIndexes, and an empty name never triggers it.
        if (!bookName.isEmpty() && !m_indexedBooks.contains(bookName)) {
            EnsureSelectionIndexes(rec.records(), bookName);
            m_indexedBooks.insert(bookName);
        }
        GroupComposer(words(), rec, bookName, bookId)
            .ChooseOld(job, selectRange, bookId, learnItem, learnWay, 0);
    });
}

void RecordsLearningData::ChooseOld2(Job& job, const KeyedList<Job::AskPtr>& asks1, const QString& bookName,
                                     int bookId, LearningItem learnItem) {
    // Unlike ChooseOld this is not wrapped in guarded, so a Failure from words() or records()
    // reaches the caller.
    GroupComposer(words(), records(), bookName, bookId).ChooseOld2(job, asks1, learnItem);
}

void RecordsLearningData::SetAskMeanSent(Ask& ask, LearningWay learnWay, LearningItem learnItem) {
    QuestionBuilder(words(), records()).SetAskMeanSent(ask, learnWay, learnItem);
}

bool RecordsLearningData::SaveResult(const QString& userName, LearningItem learnItem, LearningWay learnWay,
                                     Ask& ask, const User& user) {
    ModelFigures figures;
    figures.Jiyili = user.Jiyili;
    // For the Meaning item the word-database figures are not looked up and keep the values
    // ModelFigures starts with; only Jiyili is always taken from the user.
    if (learnItem != LearningItem::Meaning) {
        const WordDb& lexicon = words();
        figures.WordUseCnt = lexicon.hWordUseCnt(ask.IndexID, ask.Kind);
        figures.ActiveWord = lexicon.hIsActiveWord(ask.Word);
    }
    // The leading scope operator selects the free function; without it the call would resolve to
    // this member and recurse.
    return ::SaveResult(resultStore(), userName, learnItem, learnWay, ask, figures);
}

// The free function is named with "::" because this member of the same name would otherwise hide
// it.
void RecordsLearningData::SetDelWord1(const Ask& ask, LearningItem learnItem) {
    ::SetDelWord1(records(), ask.BookID, ask.BookName, learnItem, ask.Kind, ask.ItemID, ask.WordIDs,
                  ask.IndexID);
}

void RecordsLearningData::SetDelWord2(const Ask& ask, LearningItem learnItem) {
    ::SetDelWord2(records(), learnItem, ask.Kind, ask.WordID, ask.ItemID, ask.BookID, ask.BookName,
                  ask.IndexID);
}

void RecordsLearningData::SetSuxidu(const Ask& ask, float value, LearningItem learnItem) {
    ::SetSuxidu(records(), ask.BookID, ask.BookName, ask.TitleID, ask.ItemID, ask.IndexID, ask.Kind, value,
                learnItem);
}

void RecordsLearningData::GetFirstSent(const QString& wordIds, EntryKind kind, QString& enSent,
                                       QString& cnSent) {
    // A new SentenceLookup is built for each call on the word database and the records' own
    // connection.
    SentenceLookup(words(), records().records()).GetFirstSent(wordIds, kind, enSent, cnSent);
}

QString RecordsLearningData::hMoreMean(const QString& bookName, qint32 itemId, qint32 indexId,
                                       EntryKind kind) {
    return ItemMeanings(words(), records().records()).hMoreMean(bookName, itemId, indexId, kind);
}

float RecordsLearningData::hSentLength(qint32 sentId, int sentKind) {
    return SentenceLookup(words(), records().records()).hSentLength(sentId, sentKind);
}

// Unlike the other methods this does not throw while the word database is closed: it returns a
// lookup that answers an empty text for every word.
SameWordLookup RecordsLearningData::sameWord() {
    WordDb* lexicon = m_words();
    if (!lexicon || !lexicon->isOpen())
        return [](const QString&) { return QString(); };
    const QSqlDatabase connection = lexicon->connection();
    // The lambda keeps the connection handle taken at this call, so a word database reopened later
    // is not followed by it.
    return [connection](const QString& word) { return hSameWord(connection, word); };
}

// Only a null RecDB gives an empty text; a closed one still answers with its folder.
QString RecordsLearningData::programFolder() const {
    RecDB* rec = m_records();
    return rec ? rec->programFolder() : QString();
}
