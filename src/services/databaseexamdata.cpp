// SPDX-License-Identifier: GPL-3.0-or-later

#include "databaseexamdata.h"

#include "chooseexam.h"
#include "entrylookup.h"
#include "failure.h"
#include "guarded.h"
#include "meantestinfo.h"
#include "questionbuilder.h"
#include "recdb.h"
#include "resultsave.h"
#include "resultstore.h"
#include "scoring.h"
#include "sql.h"
#include "statistics.h"
#include "worddb.h"
#include "worddbmeantestlookups.h"
#include "wordformtables.h"

using namespace Qt::StringLiterals;

namespace {

// Turns query rows into exam source rows, reading WordIDs as text and ZL as the entry kind. The
// rows are consumed as they are walked.
QList<ExamSourceRow> sourceRows(Records rows) {
    QList<ExamSourceRow> result;
    for (; !rows.eof(); rows.next()) {
        // Only the phrase's stored number gives a phrase; any other ZL, a missing one included, is
        // taken as a word.
        const auto kind = rows.value(u"ZL"_s).toInt() == StoredNumber(EntryKind::Phrase) ? EntryKind::Phrase
                                                                                         : EntryKind::Word;
        result.append({rows.value(u"WordIDs"_s).toString(), kind});
    }
    return result;
}

// The rows of the book's word table and of the learned meanings of the book.
class DatabaseExamSource final : public ExamSource {
public:
    // Holds references only, so the source must not outlive the word database or the records it
    // reads.
    DatabaseExamSource(const WordDb& words, RecDB& records, QString bookName, int bookId)
        : m_words(words)
        , m_records(records)
        , m_bookName(std::move(bookName))
        , m_bookId(bookId) {}

    // The book name goes into the SQL as a table identifier. It must therefore be non-empty, have
    // a nonzero catalogue ID and name an existing table; otherwise a Failure names the book.
    QList<ExamSourceRow> bookRows() override {
        // The book name names a table: only a book of the catalogue is read.
        if (m_bookName.isEmpty() || m_words.hBookID(m_bookName) == 0 ||
            !TableExists(m_words.connection(), m_bookName))
            throw Failure(u"没有这本书：“"_s + m_bookName + u"”"_s);
        return sourceRows(
            QueryRows(m_words.connection(), u"SELECT WordIDs, ZL FROM "_s + QuoteIdentifier(m_bookName)));
    }

    QList<ExamSourceRow> learnedRows(float minFamiliarity) override {
        return sourceRows(QueryRows(m_records.records(),
                                    u"SELECT WordIDs, PXBH, ZL FROM MeanRec WHERE (BookID = 0 OR BookID = ?)"
                                    u" AND Suxi >= ?"_s,
                                    {m_bookId, double(minFamiliarity)}));
    }

private:
    const WordDb& m_words;
    RecDB& m_records;
    QString m_bookName;
    int m_bookId;
};

} // namespace

// Keeps getters rather than databases and calls them on every use, so the next call sees a
// database opened or replaced later.
DatabaseExamData::DatabaseExamData(std::function<WordDb*()> words, std::function<RecDB*()> records)
    : m_words(std::move(words))
    , m_records(std::move(records)) {}

DatabaseExamData::~DatabaseExamData() = default;

WordDb& DatabaseExamData::words() {
    WordDb* db = m_words ? m_words() : nullptr;
    if (!db)
        throw Failure(u"词库尚未打开"_s);
    return *db;
}

// Throws Failure when there is no getter, when it yields null, or when the records are not open.
RecDB& DatabaseExamData::records() {
    RecDB* rec = m_records ? m_records() : nullptr;
    if (!rec || !rec->isOpen())
        throw Failure(u"学习记录尚未打开"_s);
    return *rec;
}

QList<Ask> DatabaseExamData::chooseQuestions(ExamKind kind, int testCnt, const QString& bookName,
                                             int bookId) {
    // Both databases are checked before any question is chosen, and the source lives only for the
    // ChooseExam call.
    DatabaseExamSource source(words(), records(), bookName, bookId);
    return ChooseExam(kind, testCnt, source);
}

void DatabaseExamData::loadChoiceQuestion(Ask& ask) {
    WordDbMeanTestLookups lookups(words(), records().records());
    GetMeanTestInfo(lookups, ask);
}

void DatabaseExamData::loadSpellingQuestion(Ask& ask) {
    EntryLookup(words()).GetTestWordInfo(ask.WordID, ask.Kind, ask.Word, ask.CnMean, ask.WordClass);
}

QString DatabaseExamData::wordMeaning(const QString& word, EntryKind kind) {
    return EntryLookup(words()).hWordMean(word, kind);
}

// The form tables are built once per word database and rebuilt when words() yields a different
// one. The returned reference stays valid only until that rebuild.
const FormTables& DatabaseExamData::formTables() {
    WordDb& db = words();
    if (!m_tables || m_tablesOf != &db) {
        m_tables = std::make_unique<WordDbFormTables>(db);
        m_tablesOf = &db;
    }
    return *m_tables;
}

void DatabaseExamData::saveExam(const QString& userName, const QString& resultLine) {
    SaveExam(records(), userName, resultLine);
}

// Saves each missed question as one wrong answer to its meaning item, through the same grip
// calculation and SaveResult path as a learning answer. Questions without a meaning record are
// skipped, and the count saved is returned. Only the memory capacity is set in the model figures.
int DatabaseExamData::markForReview(const QList<Ask>& missed, const QString& userName, float memoryCapacity) {
    RecDB& rec = records();
    const WordDb& db = words();
    const QuestionBuilder builder(db, rec);
    // A fresh ResultStore fixes its day at the first save of this call, so these answers count
    // under the current day.
    ResultStore store(rec);
    ModelFigures figures;
    figures.Jiyili = memoryCapacity;
    int marked = 0;
    for (const Ask& question : missed) {
        // The lookup wraps WordIDs in commas, so "12,34" is matched as ",12,34,". When an entry
        // has several records, the lowest RecID is used.
        const QVariant recId = QueryValue(
            rec.records(), u"SELECT RecID FROM MeanRec WHERE WordIDs = ? AND ZL = ? ORDER BY RecID LIMIT 1"_s,
            {QString(u","_s + question.WordIDs + u","_s), StoredNumber(question.Kind)});
        if (!recId.isValid() || recId.isNull())
            continue;
        Ask ask;
        builder.SetOldAsk(ask, recId.toInt(), LearningItem::Meaning);
        ask.RecID = recId.toInt();
        ask.Word = question.Word;
        // The attempt is reset before the outcome fields below are set, so the reset does not
        // clear them.
        ask.ResetAttempt();
        // Answered wrongly once, as a review question whose meaning was not recalled.
        ask.Mistaken = true;
        ask.GoNext = true;
        ask.Errors = 1;
        CalInGrip(ask, QString(), LearningItem::Meaning, 0);
        AdjustGrip(ask, LearningItem::Meaning);
        ask.Jindus = 1.0f;
        SaveResult(store, userName, LearningItem::Meaning, LearningWay::Meaning, ask, figures);
        ++marked;
    }
    return marked;
}
