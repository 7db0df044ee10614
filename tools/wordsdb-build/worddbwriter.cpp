// SPDX-License-Identifier: GPL-3.0-or-later

#include "worddbwriter.h"

#include "failure.h"
#include "jiaomi.h"
#include "jiaomiencode.h"
#include "lexiconsource.h"
#include "meaningtext.h"
#include "reporter.h"
#include "sourceerror.h"
#include "sql.h"
#include "wordschema.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Gives each call its own connection name. It is atomic, so calls made from different threads
// still get different names.
std::atomic<int> g_writerCount{0};

// Collects what the decoders report while the tool reads its own output back, instead of showing
// it; the reporter in place before is restored afterwards.
class CollectingReporter final : public Reporter {
public:
    // Installs itself as the current reporter in the constructor and restores the previous one in
    // its destructor. Nested instances must therefore be destroyed in the reverse order of their
    // creation.
    CollectingReporter()
        : m_previous(&CurrentReporter()) {
        SetReporter(this);
    }
    ~CollectingReporter() override { SetReporter(m_previous); }
    // Copying is deleted because a copy would restore the previous reporter a second time.
    CollectingReporter(const CollectingReporter&) = delete;
    CollectingReporter& operator=(const CollectingReporter&) = delete;

    // Only the latest message is kept; an earlier one is overwritten.
    void showMessage(const QString&, const QString& text) override { m_last = text; }
    // Any question is answered "no" at once, without being shown.
    bool askYesNo(const QString&, const QString&) override { return false; }
    // The last report since the previous call, as one line.
    QString take() {
        // simplified() folds line breaks into blanks, so the report fits inside the one-line error
        // message.
        QString text = m_last.simplified();
        m_last.clear();
        return text;
    }

private:
    Reporter* m_previous;
    QString m_last;
};

// Enciphers fields and reads each back through its decoder, so that a text the cipher cannot
// carry stops the build at its source row instead of reaching the learner garbled.
class FieldCipher {
public:
    // Each wrapper pairs an encoder with its matching decoder, passing the same id and kind to
    // both, and names the column that messages report.
    QString entryWord(qint32 id, qint16 kind, const QString& plain, const SourceRef& at) {
        return checked(
            at, u"Headword", plain, [&] { return EncodeEntryWord(id, kind, plain); },
            [&](const QString& stored) { return DecodeEntryWord(id, kind, stored); });
    }
    QString meaning(qint32 id, const QString& plain, const SourceRef& at, QStringView column) {
        return checked(
            at, column, plain, [&] { return EncodeMeaning(id, plain); },
            [&](const QString& stored) { return DecodeMeaning(id, stored); });
    }
    QString sentence(qint32 id, qint16 kind, const QString& plain, const SourceRef& at) {
        return checked(
            at, u"English", plain, [&] { return EncodeSentence(id, plain, kind); },
            [&](const QString& stored) { return DecodeSentence(id, stored, kind); });
    }
    QString phonetic(const QString& plain, const SourceRef& at) {
        return checked(
            at, u"Phonetic", plain, [&] { return EncodePhonetic(plain); },
            [&](const QString& stored) { return DecodePhonetic(stored); });
    }
    QString etymon(qint32 id, const QString& plain, const SourceRef& at) {
        return checked(
            at, u"Etymon", plain, [&] { return EncodeEtymon(id, plain); },
            [&](const QString& stored) { return DecodeEtymon(id, stored); });
    }
    QString similarWords(qint32 senseId, const QString& plain, const SourceRef& at) {
        return checked(
            at, u"Words", plain, [&] { return EncodeSimilarWords(senseId, plain); },
            [&](const QString& stored) { return DecodeSimilarWords(senseId, stored); });
    }
    // The id is compared as text after the round trip; for example, 42 must decode back to 42 and
    // be shown as "42".
    QString meaningIndex(qint32 senseId, const SourceRef& at) {
        const QString plain = QString::number(senseId);
        return checked(
            at, u"Sense", plain, [&] { return EncodeMeaningIndex(senseId); },
            [&](const QString& stored) { return QString::number(DecodeMeaningIndex(stored)); });
    }

private:
    // Encodes the text, decodes the result, and requires the exact original back. A Failure from
    // either step becomes a SourceError at the source row. The stored text is what gets inserted.
    QString checked(const SourceRef& at, QStringView column, const QString& plain,
                    const std::function<QString()>& encode,
                    const std::function<QString(const QString&)>& decode) {
        QString stored;
        QString back;
        try {
            stored = encode();
            back = decode(stored);
        } catch (const Failure& f) {
            throw SourceError(at.file, at.line,
                              u"column "_s + column + u": the text cannot be enciphered: "_s +
                                  f.description());
        }
        // The comparison is exact, so even a changed blank or letter case stops the build.
        if (back != plain) {
            QString message = u"column "_s + column + u": \"%1\" reads back as \"%2\""_s.arg(plain, back);
            // take() also clears the report, so a later error cannot repeat it.
            if (const QString report = m_reports.take(); !report.isEmpty())
                message += u" ("_s + report + u')';
            throw SourceError(at.file, at.line, message);
        }
        return stored;
    }

    // Built together with the FieldCipher, so the collecting reporter is in place for the whole
    // life of the DatabaseWriter that owns the cipher.
    CollectingReporter m_reports;
};

// One prepared INSERT, executed once per row.
// A text spelled backwards, character by character (whole code points).
QString backwards(const QString& text) {
    // Works on code points rather than UTF-16 units, so a surrogate pair stays whole: "ab😀"
    // becomes "😀ba", not two broken halves followed by "ba".
    QList<uint> codePoints = text.toUcs4();
    std::reverse(codePoints.begin(), codePoints.end());
    // uint and char32_t are both 32-bit, so the list can be passed as char32_t data.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), codePoints.size());
}

// The SQL is built and prepared once. add() binds values by position, so they must come in the
// order of `columns`. rows() counts only the executions that succeeded.
class Inserter {
public:
    Inserter(const QSqlDatabase& db, const QString& table, const QStringList& columns)
        : m_query(db)
        , m_table(table) {
        QStringList quoted;
        for (const QString& c : columns)
            quoted.append(QuoteIdentifier(c));
        // For table Books with ID, BookName and OrderID, this gives INSERT INTO Books
        // (ID,BookName,OrderID) VALUES (?,?,?) with each name quoted, and one "?" per column.
        const QString sql = u"INSERT INTO "_s + QuoteIdentifier(table) + u" ("_s + quoted.join(u',') +
                            u") VALUES ("_s + QStringList(columns.size(), u"?"_s).join(u',') + u')';
        if (!m_query.prepare(sql))
            throw Failure(m_table + u": "_s + m_query.lastError().text());
    }

    void add(const QVariantList& values) {
        for (qsizetype i = 0; i < values.size(); ++i)
            m_query.bindValue(static_cast<int>(i), values[i]);
        // A failed insert throws, which leaves write() before its commit.
        if (!m_query.exec())
            throw Failure(m_table + u": "_s + m_query.lastError().text());
        ++m_rows;
    }

    qint64 rows() const { return m_rows; }

private:
    QSqlQuery m_query;
    QString m_table;
    qint64 m_rows = 0;
};

QVariant nullIfEmpty(const QString& text) {
    // A null QVariant of string type makes the column NULL rather than an empty text.
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

// The word lists by class that the inflection engine reads.
enum class ClassList { Nouns, Adjectives, Verbs };

// The word class is split at "/", "&" and ",", and each part is trimmed. "n./vt." gives Nouns and
// Verbs; "vt.&vi." gives Verbs once; "adj., adv." gives only Adjectives, because "adv." is not in
// the table.
QList<ClassList> classListsOf(const QString& wordClass) {
    static const QHash<QString, ClassList> lists{{u"n."_s, ClassList::Nouns},
                                                 {u"adj."_s, ClassList::Adjectives},
                                                 {u"v."_s, ClassList::Verbs},
                                                 {u"vt."_s, ClassList::Verbs},
                                                 {u"vi."_s, ClassList::Verbs}};
    QList<ClassList> result;
    static const QRegularExpression separators(u"[/&,]"_s);
    for (const QString& part : wordClass.split(separators, Qt::SkipEmptyParts)) {
        const auto it = lists.constFind(part.trimmed());
        if (it != lists.constEnd() && !result.contains(*it))
            result.append(*it);
    }
    return result;
}

class DatabaseWriter {
public:
    DatabaseWriter(const LexiconSource& source, QSqlDatabase db)
        : m_s(source)
        , m_db(std::move(db)) {}

    TableCounts write() {
        Execute(m_db, u"PRAGMA journal_mode = OFF"_s);
        Execute(m_db, u"PRAGMA synchronous = OFF"_s);
        Transaction transaction(m_db);
        for (const WordTable& table : FixedWordTables() + LaterWordTables())
            Execute(m_db, table.createSql);
        for (const LexBook& book : m_s.books)
            Execute(m_db, BookWordTable(book.name).createSql);

        writeBooks();
        writeEntries();
        writeSenses();
        writeItems();
        writeSentences();
        writeLinks();
        writeSentenceBooks();
        writeMeaningIndex();
        writeMeaningSpellings();
        writeClassLists();
        writeSimilar();
        writeMorphology();
        writeEtymons();
        writeNotes();

        for (const QString& statement : FixedWordIndexStatements())
            Execute(m_db, statement);
        for (const LexBook& book : m_s.books) {
            for (const QString& statement : BookWordIndexStatements(book.name))
                Execute(m_db, statement);
        }
        transaction.commit();
        return m_counts;
    }

private:
    // Counts are appended in the order the tables are finished.
    void count(const Inserter& inserter, const QString& table) { m_counts.append({table, inserter.rows()}); }

    // OrderID is the book's 1-based place in m_s.books. Each book also fills a table named after
    // it, where the row's 1-based position is both ID and TitleID, and Yuxi, Suxi and SC start as
    // 0, -1 and 0. The Books count is recorded after all the book tables.
    void writeBooks() {
        Inserter books(m_db, u"Books"_s, {u"ID"_s, u"BookName"_s, u"OrderID"_s});
        for (qsizetype i = 0; i < m_s.books.size(); ++i) {
            const LexBook& book = m_s.books[i];
            books.add({book.id, book.name, static_cast<int>(i) + 1});
            Inserter rows(m_db, book.name,
                          {u"ID"_s, u"TitleID"_s, u"ItemID"_s, u"ZL"_s, u"IndexID"_s, u"WordIDs"_s, u"DY"_s,
                           u"Yuxi"_s, u"Suxi"_s, u"SC"_s});
            for (qsizetype r = 0; r < book.rows.size(); ++r) {
                // Book rows hold indexes into m_s.items, and items hold indexes into m_s.entries;
                // these are list positions, not database ids.
                const LexItem& item = m_s.items[book.rows[r].item];
                const LexEntry& entry = m_s.entries[item.entry];
                const int position = static_cast<int>(r) + 1;
                rows.add({position, position, item.id, entry.kind, entry.indexId, senseIds(item),
                          book.rows[r].unit, 0, -1, 0});
            }
            count(rows, book.name);
        }
        count(books, u"Books"_s);
    }

    // item.senses holds indexes into m_s.senses; senses with ids 12 and 15 give "12,15".
    QString senseIds(const LexItem& item) const {
        QStringList ids;
        for (int s : item.senses)
            ids.append(QString::number(m_s.senses[s].id));
        return ids.join(u',');
    }

    // Works in two passes. The first maps word headwords to index ids; the second writes every
    // entry to Ciku1 with its headword enciphered, writes words to WordPhone, and writes phrases
    // to PhraseIndex along with the words they contain.
    void writeEntries() {
        Inserter words(m_db, u"WordPhone"_s, {u"ID"_s, u"Word"_s, u"Phonetic"_s});
        Inserter phrases(m_db, u"PhraseIndex"_s, {u"ID"_s, u"Word"_s, u"Cnt1"_s});
        Inserter ciku(m_db, u"Ciku1"_s, {u"DCBH"_s, u"ZL"_s, u"Word"_s});
        Inserter cizu(m_db, u"WordCizu"_s, {u"IndexID"_s, u"PhraseID"_s});
        QHash<QString, qint32> wordIndex;
        QHash<QString, qint32> lowerWordIndex;
        for (const LexEntry& entry : m_s.entries) {
            if (!IsWordKind(entry.kind))
                continue;
            // In the exact map a later duplicate headword replaces the earlier one; the lower-case
            // map keeps the first.
            wordIndex.insert(entry.headword, entry.indexId);
            if (!lowerWordIndex.contains(entry.headword.toLower()))
                lowerWordIndex.insert(entry.headword.toLower(), entry.indexId);
        }
        for (const LexEntry& entry : m_s.entries) {
            ciku.add({entry.indexId, entry.kind,
                      m_cipher.entryWord(entry.indexId, entry.kind, entry.headword, entry.at)});
            if (IsWordKind(entry.kind)) {
                const QVariant phonetic = entry.phonetic.isEmpty()
                                              ? QVariant(QMetaType(QMetaType::QString))
                                              : QVariant(m_cipher.phonetic(entry.phonetic, entry.at));
                words.add({entry.indexId, entry.headword, phonetic});
                continue;
            }
            phrases.add({entry.indexId, entry.headword, entry.cnt1});
            // The words a phrase is made of lead to it from the dictionary.
            QSet<qint32> linked;
            for (const QString& part : entry.headword.split(u' ', Qt::SkipEmptyParts)) {
                // The exact spelling is tried first, then the lower-case one, so "Look after"
                // still finds the word "look". A missing key gives 0, which is treated as "no
                // word".
                qint32 index = wordIndex.value(part);
                if (index == 0)
                    index = lowerWordIndex.value(part.toLower());
                // The set keeps a phrase that repeats a word, such as "step by step", from linking
                // that word twice.
                if (index != 0 && !linked.contains(index)) {
                    linked.insert(index);
                    cizu.add({index, entry.indexId});
                }
            }
        }
        count(words, u"WordPhone"_s);
        count(phrases, u"PhraseIndex"_s);
        count(ciku, u"Ciku1"_s);
        count(cizu, u"WordCizu"_s);
    }

    // Senses go to Words or Phrases by the kind of their entry, with the same columns in both. The
    // headword is enciphered with the sense id, not the entry's index id. A sense's own phonetic,
    // when it has one, goes to a separate table.
    void writeSenses() {
        const QStringList columns{u"ID"_s,     u"IndexID"_s,   u"Word"_s, u"WordClass"_s,
                                  u"CnMean"_s, u"PartPhone"_s, u"Cnt"_s,  u"Nandu"_s};
        Inserter words(m_db, u"Words"_s, columns);
        Inserter phrases(m_db, u"Phrases"_s, columns);
        Inserter phonetics(m_db, kSensePhoneTable.toString(), {u"ID"_s, u"Phonetic"_s});
        for (const LexSense& sense : m_s.senses) {
            const LexEntry& entry = m_s.entries[sense.entry];
            (IsWordKind(entry.kind) ? words : phrases)
                .add({sense.id, entry.indexId,
                      m_cipher.entryWord(sense.id, entry.kind, entry.headword, sense.at),
                      nullIfEmpty(sense.wordClass),
                      m_cipher.meaning(sense.id, sense.meaning, sense.at, u"Meaning"), sense.partPhone,
                      sense.cnt, sense.nandu});
            if (!sense.phonetic.isEmpty())
                phonetics.add({sense.id, m_cipher.phonetic(sense.phonetic, sense.at)});
        }
        count(words, u"Words"_s);
        count(phrases, u"Phrases"_s);
        count(phonetics, kSensePhoneTable.toString());
    }

    void writeItems() {
        Inserter items(m_db, u"Words1"_s, {u"ID"_s, u"IndexID"_s, u"Words"_s, u"CnMean"_s});
        for (const LexItem& item : m_s.items) {
            const LexEntry& entry = m_s.entries[item.entry];
            if (!IsWordKind(entry.kind))
                continue; // a phrase's item is its sense
            // Words1 holds the sense ids of the item in the same comma-joined form as the book
            // tables.
            items.add({item.id, entry.indexId, senseIds(item),
                       m_cipher.meaning(item.id, item.meaning, item.at, u"Meaning")});
        }
        count(items, u"Words1"_s);
    }

    // The English text is enciphered with the sentence's id and kind; the Chinese text is stored
    // as it is.
    void writeSentences() {
        Inserter sentences(m_db, u"Sentences"_s, {u"ID"_s, u"EnSent"_s, u"CnSent"_s});
        Inserter phrases(m_db, u"Duanyu"_s, {u"ID"_s, u"EnSent"_s, u"CnSent"_s});
        for (const LexSentence& s : m_s.sentences) {
            (IsSentenceKind(s.kind) ? sentences : phrases)
                .add({s.id, m_cipher.sentence(s.id, s.kind, s.english, s.at), s.chinese});
        }
        count(sentences, u"Sentences"_s);
        count(phrases, u"Duanyu"_s);
    }

    // Occurrences carry the word's position in the sentence and the sense's difficulty; examples
    // carry their own difficulty. Whether a row goes to the sentence table or the phrase table
    // depends on the kind of the sentence, and ZL takes the kind of the entry.
    void writeLinks() {
        const QStringList sentenceLinks{u"DCBH"_s, u"ZL"_s, u"JZBH"_s, u"DCSX"_s, u"Nandu"_s};
        const QStringList phraseLinks{u"DCBH"_s, u"ZL"_s, u"DYBH"_s, u"DCSX"_s, u"Nandu"_s};
        Inserter dcjz(m_db, u"DCJZ"_s, sentenceLinks);
        Inserter dcdy(m_db, u"DCDY"_s, phraseLinks);
        for (const LexOccurrence& o : m_s.occurrences) {
            const LexSense& sense = m_s.senses[o.sense];
            const LexSentence& sentence = m_s.sentences[o.sentence];
            (IsSentenceKind(sentence.kind) ? dcjz : dcdy)
                .add({sense.id, m_s.entries[sense.entry].kind, sentence.id, o.position, sense.nandu});
        }
        count(dcjz, u"DCJZ"_s);
        count(dcdy, u"DCDY"_s);

        const QStringList exampleColumns{u"Word"_s, u"Kind"_s, u"Sent"_s, u"Nandu"_s};
        Inserter wordSent(m_db, u"WordSent"_s, exampleColumns);
        Inserter wordPhrase(m_db, u"WordPhrase"_s, exampleColumns);
        for (const LexExample& e : m_s.examples) {
            const LexSense& sense = m_s.senses[e.sense];
            const LexSentence& sentence = m_s.sentences[e.sentence];
            (IsSentenceKind(sentence.kind) ? wordSent : wordPhrase)
                .add({sense.id, m_s.entries[sense.entry].kind, sentence.id, e.nandu});
        }
        count(wordSent, u"WordSent"_s);
        count(wordPhrase, u"WordPhrase"_s);
    }

    // The examples of each item of a standard book, easiest first, in its sentence table.
    void writeSentenceBooks() {
        // Keys are indexes into m_s.senses, and the values point into m_s.examples, which stays
        // unchanged while the writer runs.
        QHash<int, QList<const LexExample*>> examplesOfSense;
        for (const LexExample& e : m_s.examples)
            examplesOfSense[e.sense].append(&e);
        // Several books may share one sentence table. An item is listed only once per table, at
        // its first row in the first such book.
        for (const QString& table : SentenceBookTableNames()) {
            Inserter rows(m_db, table, {u"ItemID"_s, u"Kind"_s, u"WordID"_s, u"SentID"_s, u"SentKind"_s});
            QSet<int> listed;
            for (const LexBook& book : m_s.books) {
                if (SentenceBookTableName(book.name) != table)
                    continue;
                for (const LexBookRow& row : book.rows) {
                    if (listed.contains(row.item))
                        continue;
                    listed.insert(row.item);
                    const LexItem& item = m_s.items[row.item];
                    struct Choice {
                        int nandu;
                        qint16 sentenceKind;
                        qsizetype senseOrder;
                        qint32 sentenceId;
                        qint32 senseId;
                    };
                    QList<Choice> choices;
                    for (qsizetype k = 0; k < item.senses.size(); ++k) {
                        for (const LexExample* e : examplesOfSense.value(item.senses[k])) {
                            const LexSentence& s = m_s.sentences[e->sentence];
                            choices.append({e->nandu, s.kind, k, s.id, m_s.senses[e->sense].id});
                        }
                    }
                    // Ties on difficulty are broken by sentence kind, then by the sense's place in
                    // the item, then by sentence id. For example, two examples of difficulty 1
                    // with kinds 2 and 1 come out kind 1 first.
                    std::sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
                        return std::tie(a.nandu, a.sentenceKind, a.senseOrder, a.sentenceId) <
                               std::tie(b.nandu, b.sentenceKind, b.senseOrder, b.sentenceId);
                    });
                    const qint16 kind = m_s.entries[item.entry].kind;
                    for (const Choice& c : choices)
                        rows.add({item.id, kind, c.senseId, c.sentenceId, c.sentenceKind});
                }
            }
            count(rows, table);
        }
    }

    // Each sense with meaning words gets one WordMean row, whose Meaning column wraps the words in
    // commas: ["a","b"] gives ",a,b,". Each word, with its commas, then appears as a whole
    // substring. Every word also gets a MeaningWords row pointing at that WordMean row.
    void writeMeaningIndex() {
        Inserter index(m_db, u"WordMean"_s, {u"Meaning"_s, u"Word"_s, u"ZL"_s});
        Inserter words(m_db, u"MeaningWords"_s, {u"Word"_s, u"Reversed"_s, u"Mean"_s});
        qint64 row = 0; // the rowid of the WordMean row: the table is new, rows are numbered from 1
        for (const LexSense& sense : m_s.senses) {
            const QStringList meaningWords = MeaningWords(sense.meaning);
            if (meaningWords.isEmpty())
                continue;
            index.add({QString(u","_s + meaningWords.join(u',') + u","_s),
                       m_cipher.meaningIndex(sense.id, sense.at), m_s.entries[sense.entry].kind});
            // The counter is advanced only after a WordMean row is actually added, so senses
            // without meaning words do not shift the numbering.
            ++row;
            for (const QString& word : meaningWords)
                words.add({word, backwards(word), row});
        }
        count(index, u"WordMean"_s);
        count(words, u"MeaningWords"_s);
    }

    void writeMeaningSpellings() {
        Inserter spellings(m_db, u"PinyinWords"_s, {u"Pinyin"_s, u"Word"_s});
        // Pairs are written as the source gives them, without checks or removal of duplicates.
        for (const auto& [typed, word] : m_s.meaningSpellings)
            spellings.add({typed, word});
        count(spellings, u"PinyinWords"_s);
    }

    // An entry is added at most once to each list, even when several of its senses share a class,
    // and its headword is stored in plain text.
    void writeClassLists() {
        Inserter nouns(m_db, u"nouns"_s, {u"Word"_s});
        Inserter adjs(m_db, u"adjs"_s, {u"Word"_s});
        Inserter verbs(m_db, u"verbs"_s, {u"Word"_s});
        for (const LexEntry& entry : m_s.entries) {
            if (!IsWordKind(entry.kind))
                continue;
            QList<ClassList> lists;
            for (int s : entry.senses) {
                for (ClassList list : classListsOf(m_s.senses[s].wordClass)) {
                    if (!lists.contains(list))
                        lists.append(list);
                }
            }
            for (ClassList list : lists) {
                Inserter& target = list == ClassList::Nouns        ? nouns
                                   : list == ClassList::Adjectives ? adjs
                                                                   : verbs;
                target.add({entry.headword});
            }
        }
        count(nouns, u"nouns"_s);
        count(adjs, u"adjs"_s);
        count(verbs, u"verbs"_s);
    }

    // The similar-word lists are enciphered with the sense id. Each group is stored as one
    // comma-wrapped text, in the same form as the meaning index.
    void writeSimilar() {
        const QStringList columns{u"WordID"_s, u"SentID"_s, u"LeisiWords"_s};
        Inserter words(m_db, u"LeisiWord"_s, columns);
        Inserter phrases(m_db, u"LeisiPhrase"_s, columns);
        for (const LexSimilar& s : m_s.similar) {
            const LexSense& sense = m_s.senses[s.sense];
            (IsWordKind(m_s.entries[sense.entry].kind) ? words : phrases)
                .add(
                    {sense.id, m_s.sentences[s.sentence].id, m_cipher.similarWords(sense.id, s.words, s.at)});
        }
        count(words, u"LeisiWord"_s);
        count(phrases, u"LeisiPhrase"_s);

        Inserter wordGroups(m_db, u"LeisiWord1"_s, {u"Word"_s});
        Inserter phraseGroups(m_db, u"LeisiPhrase1"_s, {u"Word"_s});
        for (const LexGroup& g : m_s.groups)
            (IsWordKind(g.kind) ? wordGroups : phraseGroups)
                .add({QString(u","_s + g.words.join(u',') + u","_s)});
        count(wordGroups, u"LeisiWord1"_s);
        count(phraseGroups, u"LeisiPhrase1"_s);
    }

    void writeMorphology() {
        Inserter tenses(m_db, u"Tenses"_s, {u"ID"_s, u"Word"_s, u"Guoqu1"_s, u"Guoqu2"_s});
        for (qsizetype i = 0; i < m_s.irregularVerbs.size(); ++i) {
            const LexIrregularVerb& v = m_s.irregularVerbs[i];
            // Tenses ids are the verb's 1-based position in the source list.
            tenses.add({static_cast<int>(i) + 1, v.word, v.past, v.participle});
        }
        Inserter plurals(m_db, u"Pluralities"_s, {u"Word"_s, u"Plurality"_s});
        for (const auto& [word, plural] : m_s.irregularPlurals)
            plurals.add({word, plural});
        Inserter variants(m_db, u"SameWords"_s, {u"Word1"_s, u"Word2"_s});
        for (const auto& [a, b] : m_s.variants)
            variants.add({a, b});
        count(tenses, u"Tenses"_s);
        count(plurals, u"Pluralities"_s);
        count(variants, u"SameWords"_s);
    }

    // The etymon's 1-based position is its id, and that id is the cipher key for both the etymon
    // and its explanation. SY holds the entry's index id as text.
    void writeEtymons() {
        Inserter notes(m_db, u"MainWords"_s, {u"ID"_s, u"SY"_s, u"PHone"_s, u"EtymonMean"_s, u"Gouci"_s});
        for (qsizetype i = 0; i < m_s.etymons.size(); ++i) {
            const LexEtymon& e = m_s.etymons[i];
            const qint32 id = static_cast<qint32>(i) + 1;
            notes.add({id, QString::number(m_s.entries[e.entry].indexId), m_cipher.etymon(id, e.etymon, e.at),
                       m_cipher.meaning(id, e.explanation, e.at, u"Explanation"), nullIfEmpty(e.rule)});
        }
        count(notes, u"MainWords"_s);
    }

    void writeNotes() {
        Inserter active(m_db, u"积极词汇"_s, {u"ID"_s, u"Word"_s});
        for (qsizetype i = 0; i < m_s.activeWords.size(); ++i)
            active.add({static_cast<int>(i) + 1, m_s.activeWords[i]});
        Inserter hints(m_db, u"Hints"_s, {u"HintName"_s, u"HintContent"_s});
        for (const LexHint& h : m_s.hints)
            hints.add({h.name, h.content});
        Inserter lastUser(m_db, u"LastUser"_s, {u"UserName"_s});
        // LastUser and Phones each get exactly one row with a fixed value.
        lastUser.add({QString(u""_s)});
        Inserter phones(m_db, u"Phones"_s, {u"IsFull"_s});
        phones.add({u"no"_s});
        count(active, u"积极词汇"_s);
        count(hints, u"Hints"_s);
        count(lastUser, u"LastUser"_s);
        count(phones, u"Phones"_s);
    }

    const LexiconSource& m_s;
    QSqlDatabase m_db;
    FieldCipher m_cipher;
    TableCounts m_counts;
};

} // namespace

// Each call opens its own named SQLite connection and always removes it afterwards. This holds on
// success, on a failed open and when writing throws.
TableCounts WriteWordDatabase(const LexiconSource& source, const QString& path) {
    const QString name = u"wordsdb-build-%1"_s.arg(++g_writerCount);
    TableCounts counts;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        // The local handle is closed and emptied before removeDatabase(), because Qt warns when a
        // connection is removed while a QSqlDatabase still refers to it.
        const auto closeAndForget = [&] {
            db.close();
            db = {};
            QSqlDatabase::removeDatabase(name);
        };
        if (!db.open()) {
            // The error text is copied before the connection is removed, since it is lost
            // afterwards.
            const QString error = db.lastError().text();
            closeAndForget();
            throw Failure(u"cannot create "_s + path + u": "_s + error);
        }
        try {
            // The temporary DatabaseWriter and its copy of the handle are destroyed at the end of
            // this statement, also when it throws, so only `db` still refers to the connection
            // when closeAndForget runs.
            counts = DatabaseWriter(source, db).write();
        } catch (...) {
            closeAndForget();
            // The exception is rethrown unchanged once the connection is gone.
            throw;
        }
        closeAndForget();
    }
    return counts;
}
