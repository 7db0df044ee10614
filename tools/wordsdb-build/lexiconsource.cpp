// SPDX-License-Identifier: GPL-3.0-or-later

#include "lexiconsource.h"

#include "meaningtext.h"
#include "pinyintable.h"
#include "sentenceforms.h"
#include "sourceerror.h"
#include "tsvtable.h"
#include "wordschema.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

// The largest signed 16-bit value; a BookID must lie in 1..32767.
constexpr int kMaxBookId = 32767;
constexpr int kMaxSenseCount = 9999;
// The program adds up the counts of a headword's senses as a 16-bit number.
constexpr int kMaxHeadwordCount = 32767;
// Difficulties range from 0 to 9. An empty Nandu cell means 1, and an empty Cnt1 cell of a phrase
// also means 1.
constexpr int kMaxNandu = 9;
constexpr int kDefaultNandu = 1;
constexpr int kDefaultCnt1 = 1;
// Counted in UTF-16 units, as QString::size() counts them.
constexpr int kMaxUnitLength = 5;
// A variant shorter than this is never looked up by the program.
constexpr qsizetype kMinVariantLength = 3;
// Upper bound of SentID, the largest signed 32-bit value.
constexpr int kMaxId = std::numeric_limits<qint32>::max();

// Each readable "*.txt" file in this folder of the source becomes a hint, named after the file
// without the suffix.
constexpr QStringView kHintsFolder = u"hints";
constexpr QStringView kHintSuffix = u".txt";

// The key of an item: its headword and the sorted numbers of its senses.
QString itemKey(int entry, QList<int> numbers) {
    // Sorting makes the key independent of the listed order: entry 4 with senses "3,1" and with
    // "1,3" both give "4:1:3". The numbers are sense numbers within the headword, not sense
    // positions.
    std::sort(numbers.begin(), numbers.end());
    QStringList parts{QString::number(entry)};
    for (int n : numbers)
        parts.append(QString::number(n));
    return parts.join(u':');
}

bool hasControlCharacter(const QString& text) {
    // Category Cc covers tab, newline, carriage return and the other C0 and C1 control characters.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A comma-separated list: trimmed items, none empty.
QStringList listItems(const QString& text) {
    // Empty items are kept: "a, ,b" gives "a", "" and "b", and an empty cell gives one empty item.
    // Callers such as senseNumbers, readSimilar and formList reject these.
    QStringList items = text.split(u',');
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

// Reads the source TSV files into one LexiconSource and resolves cross-references through hashes
// filled by earlier stages. Every index it stores is a position in one of m_source's lists, not an
// ID from the files.
class SourceReader {
public:
    SourceReader(const QString& dir, const PinyinTable* pinyin)
        : m_dir(dir)
        , m_pinyin(pinyin) {}

    // The order matters. Entries come before senses (entryOf), senses before items, items before
    // bookitems (m_itemByKey), sentences before links, and links before similar
    // (m_examplesOfSense). m_source is moved out at the end.
    LexiconSource read() {
        readBooks();
        readEntries();
        readSenses();
        readItems();
        readBookItems();
        readSentences();
        readLinks();
        readSimilar();
        readSimilarGroups();
        readVariants();
        readIrregularVerbs();
        readIrregularPlurals();
        readEtymons();
        readActiveWords();
        readHints();
        return std::move(m_source);
    }

private:
    SourceRef ref(const TsvTable& table, const TsvTable::Row& row) const { return {table.path(), row.line}; }

    // Looks up the exact, case-sensitive headword and returns its position in m_source.entries,
    // not its indexId.
    int entryOf(const TsvTable& table, const TsvTable::Row& row) const {
        const QString headword = table.value(row, u"Headword");
        if (headword.isEmpty())
            table.fail(row, u"Headword", u"a headword is required"_s);
        const auto it = m_entryByHeadword.constFind(headword);
        if (it == m_entryByHeadword.constEnd())
            table.fail(row, u"Headword", u"\"%1\" is not in entries.tsv"_s.arg(headword));
        return *it;
    }

    // The Sense cell is required and must lie in 1..9999. The result is a position in
    // m_source.senses.
    int senseOf(const TsvTable& table, const TsvTable::Row& row, int entry) const {
        const int number = table.integer(row, u"Sense", 1, kMaxSenseCount, std::nullopt);
        const auto it = m_senseByNumber.constFind({entry, number});
        if (it == m_senseByNumber.constEnd()) {
            table.fail(row, u"Sense",
                       u"\"%1\" has no sense %2"_s.arg(m_source.entries[entry].headword).arg(number));
        }
        return *it;
    }

    // Converts a SentID from the file into the sentence's position in m_source.sentences.
    int sentenceOf(const TsvTable& table, const TsvTable::Row& row) const {
        const int id = table.integer(row, u"SentID", 1, kMaxId, std::nullopt);
        const auto it = m_sentenceById.constFind(id);
        if (it == m_sentenceById.constEnd())
            table.fail(row, u"SentID", u"sentence %1 is not in sentences.tsv"_s.arg(id));
        return *it;
    }

    // Kind must be 1 or 2; readEntries treats kind 1 as a single word.
    qint16 kindOf(const TsvTable& table, const TsvTable::Row& row) const {
        return static_cast<qint16>(table.integer(row, u"Kind", 1, 2, std::nullopt));
    }

    void readBooks() {
        const TsvTable t = TsvTable::read(m_dir, u"books.tsv"_s, {{u"BookID"_s}, {u"BookName"_s}}, true);
        // A book name must not match a fixed or later word table or start with SQLite's reserved
        // "sqlite_" prefix. Names are compared in lower case because SQLite table names ignore
        // case.
        QSet<QString> reserved;
        for (const WordTable& table : FixedWordTables() + LaterWordTables())
            reserved.insert(table.name.toLower());
        QSet<int> ids;
        QSet<QString> names;
        for (const TsvTable::Row& row : t.rows()) {
            LexBook book;
            book.id = t.integer(row, u"BookID", 1, kMaxBookId, std::nullopt);
            book.name = t.value(row, u"BookName");
            book.at = ref(t, row);
            if (ids.contains(book.id))
                t.fail(row, u"BookID", u"book %1 is listed twice"_s.arg(book.id));
            if (book.name.isEmpty())
                t.fail(row, u"BookName", u"a name is required"_s);
            if (hasControlCharacter(book.name) || book.name.contains(u'"'))
                t.fail(row, u"BookName", u"the name contains a control character or a double quote"_s);
            const QString folded = book.name.toLower();
            if (reserved.contains(folded) || folded.startsWith(u"sqlite_"_s))
                t.fail(row, u"BookName", u"\"%1\" is the name of another table"_s.arg(book.name));
            // Repeated names are also found case-insensitively, so "Book" and "book" clash.
            if (names.contains(folded))
                t.fail(row, u"BookName", u"\"%1\" is listed twice"_s.arg(book.name));
            ids.insert(book.id);
            names.insert(folded);
            // Maps the file's BookID to the book's position in m_source.books.
            m_bookById.insert(book.id, static_cast<int>(m_source.books.size()));
            m_source.books.append(book);
        }
        if (m_source.books.isEmpty())
            throw SourceError(t.path(), 0, u"no book is listed"_s);
    }

    void readEntries() {
        const TsvTable t =
            TsvTable::read(m_dir, u"entries.tsv"_s,
                           {{u"Headword"_s}, {u"Kind"_s}, {u"Phonetic"_s, false}, {u"Cnt1"_s, false}}, true);
        for (const TsvTable::Row& row : t.rows()) {
            LexEntry entry;
            entry.headword = t.value(row, u"Headword");
            entry.kind = kindOf(t, row);
            entry.phonetic = t.value(row, u"Phonetic");
            entry.at = ref(t, row);
            if (entry.headword.isEmpty())
                t.fail(row, u"Headword", u"a headword is required"_s);
            if (hasControlCharacter(entry.headword))
                t.fail(row, u"Headword", u"the headword contains a control character"_s);
            if (m_entryByHeadword.contains(entry.headword))
                t.fail(row, u"Headword", u"\"%1\" is listed twice"_s.arg(entry.headword));
            // Kind-1 headwords are single words without blanks. Only they may carry a Phonetic,
            // and only phrases may fill Cnt1.
            if (IsWordKind(entry.kind) && entry.headword.contains(u' '))
                t.fail(row, u"Kind", u"a single word (kind 1) cannot contain a blank"_s);
            if (!IsWordKind(entry.kind) && !entry.phonetic.isEmpty())
                t.fail(row, u"Phonetic", u"only single words have a phonetic"_s);
            if (IsWordKind(entry.kind) && !t.value(row, u"Cnt1").isEmpty())
                t.fail(row, u"Cnt1", u"only phrases have Cnt1"_s);
            // For a single word this cell must be empty, so its Cnt1 is always the default 1.
            entry.cnt1 = t.integer(row, u"Cnt1", 0, kMaxHeadwordCount, kDefaultCnt1);
            // indexId numbers entries from 1 in file order, so the third row of entries.tsv gets
            // 3.
            entry.indexId = static_cast<qint32>(m_source.entries.size()) + 1;
            m_entryByHeadword.insert(entry.headword, static_cast<int>(m_source.entries.size()));
            m_source.entries.append(entry);
        }
        if (m_source.entries.isEmpty())
            throw SourceError(t.path(), 0, u"no entry is listed"_s);
    }

    void readSenses() {
        const TsvTable t = TsvTable::read(m_dir, u"senses.tsv"_s,
                                          {{u"Headword"_s},
                                           {u"Sense"_s},
                                           {u"WordClass"_s, false},
                                           {u"Meaning"_s},
                                           {u"PartPhone"_s, false},
                                           {u"Cnt"_s, false},
                                           {u"Nandu"_s, false},
                                           {u"Phonetic"_s, false}},
                                          true);
        // Only lower-case ASCII letters are allowed, and the star lets a group be empty.
        static const QRegularExpression initials(u"^[a-z]*$"_s);
        // A running sum of Cnt for each entry position, checked row by row.
        QHash<int, int> countOfEntry;
        for (const TsvTable::Row& row : t.rows()) {
            LexSense sense;
            sense.entry = entryOf(t, row);
            sense.number = t.integer(row, u"Sense", 1, kMaxSenseCount, std::nullopt);
            sense.wordClass = t.value(row, u"WordClass");
            sense.meaning = t.value(row, u"Meaning");
            sense.partPhone = t.value(row, u"PartPhone");
            sense.phonetic = t.value(row, u"Phonetic");
            // An empty Cnt means 0.
            sense.cnt = t.integer(row, u"Cnt", 0, kMaxSenseCount, 0);
            sense.nandu = t.integer(row, u"Nandu", 0, kMaxNandu, kDefaultNandu);
            // Sense IDs run from 1 over the whole file in row order, across all headwords.
            sense.id = static_cast<qint32>(m_source.senses.size()) + 1;
            sense.at = ref(t, row);
            const LexEntry& entry = m_source.entries[sense.entry];
            // Repeated (entry, number) pairs are rejected, so senseOf and readItems each find
            // exactly one sense.
            if (m_senseByNumber.contains({sense.entry, sense.number}))
                t.fail(row, u"Sense", u"\"%1\" has sense %2 twice"_s.arg(entry.headword).arg(sense.number));
            if (sense.wordClass.contains(u' ') || hasControlCharacter(sense.wordClass))
                t.fail(row, u"WordClass", u"a word class is one label without blanks"_s);
            if (!sense.phonetic.isEmpty() && !IsWordKind(entry.kind))
                t.fail(row, u"Phonetic", u"only senses of single words have a phonetic"_s);
            if (sense.meaning.isEmpty())
                t.fail(row, u"Meaning", u"a meaning is required"_s);
            if (sense.meaning.contains(u'‖') || hasControlCharacter(sense.meaning))
                t.fail(row, u"Meaning", u"the meaning contains \"‖\" or a control character"_s);
            const QStringList pieces = MeaningInitialPieces(sense.meaning);
            // An empty PartPhone is filled from the pinyin table only when a non-empty table is
            // given: one group of initials per piece of the meaning, joined by commas. Otherwise
            // an empty PartPhone stays empty.
            if (sense.partPhone.isEmpty() && m_pinyin && !m_pinyin->isEmpty()) {
                QStringList groups;
                for (const QString& piece : pieces)
                    groups.append(m_pinyin->initials(piece));
                sense.partPhone = groups.join(u',');
            } else if (!sense.partPhone.isEmpty()) {
                // A given PartPhone needs exactly one lower-case group per meaning piece, so a
                // meaning of three pieces needs three comma-separated groups.
                const QStringList groups = PartPhoneGroups(sense.partPhone);
                for (const QString& group : groups) {
                    if (!initials.match(group).hasMatch())
                        t.fail(row, u"PartPhone",
                               u"\"%1\" is not a group of lower-case letters"_s.arg(group));
                }
                if (groups.size() != pieces.size()) {
                    t.fail(
                        row, u"PartPhone",
                        u"%1 groups, but the meaning has %2 pieces"_s.arg(groups.size()).arg(pieces.size()));
                }
            }
            // The error names the row where the sum first passes 32767. For example, Cnt values
            // 20000 and 15000 for one headword fail on the second row.
            countOfEntry[sense.entry] += sense.cnt;
            if (countOfEntry[sense.entry] > kMaxHeadwordCount) {
                t.fail(row, u"Cnt",
                       u"the counts of \"%1\" add up to more than %2"_s.arg(entry.headword)
                           .arg(kMaxHeadwordCount));
            }
            const int index = static_cast<int>(m_source.senses.size());
            m_senseByNumber.insert({sense.entry, sense.number}, index);
            // entry.senses lists sense positions in the row order of senses.tsv.
            m_source.entries[sense.entry].senses.append(index);
            m_source.senses.append(sense);
        }
        // Every entry needs at least one sense, and the error points at the entry's row in
        // entries.tsv.
        for (const LexEntry& entry : m_source.entries) {
            if (entry.senses.isEmpty())
                throw SourceError(entry.at.file, entry.at.line,
                                  u"\"%1\" has no sense in senses.tsv"_s.arg(entry.headword));
        }
    }

    void readItems() {
        const TsvTable t = TsvTable::read(m_dir, u"items.tsv"_s,
                                          {{u"Headword"_s}, {u"Senses"_s}, {u"Meaning"_s, false}}, false);
        QList<LexItem> items;
        for (const TsvTable::Row& row : t.rows()) {
            LexItem item;
            item.entry = entryOf(t, row);
            item.at = ref(t, row);
            const LexEntry& entry = m_source.entries[item.entry];
            // Only kind-1 headwords can group several senses into one item.
            if (!IsWordKind(entry.kind))
                t.fail(row, u"Headword", u"only single words have items of several senses"_s);
            // An item needs two or more senses. Each listed sense must exist and must not belong
            // to another item already.
            const QList<int> numbers = senseNumbers(t, row, u"Senses");
            if (numbers.size() < 2)
                t.fail(row, u"Senses", u"an item groups two or more senses"_s);
            QStringList lines;
            for (int number : numbers) {
                const auto it = m_senseByNumber.constFind({item.entry, number});
                if (it == m_senseByNumber.constEnd())
                    t.fail(row, u"Senses", u"\"%1\" has no sense %2"_s.arg(entry.headword).arg(number));
                if (m_source.senses[*it].item >= 0)
                    t.fail(row, u"Senses", u"sense %1 already belongs to an item"_s.arg(number));
                // sense.item holds a position in the local items list for now; it is renumbered
                // after the sort below.
                m_source.senses[*it].item = static_cast<int>(items.size());
                item.senses.append(*it);
                lines.append(SenseLine(m_source.senses[*it]));
            }
            item.meaning = t.value(row, u"Meaning");
            if (item.meaning.contains(u'‖') || hasControlCharacter(item.meaning))
                t.fail(row, u"Meaning", u"the meaning contains \"‖\" or a control character"_s);
            // Without a Meaning of its own, the item shows its senses' lines in the listed order,
            // joined by the fullwidth semicolon "；".
            if (item.meaning.isEmpty())
                item.meaning = lines.join(u'；');
            // The item takes the ID of its first listed sense, so "3,1" uses sense 3's ID. Sense
            // IDs are unique and each sense belongs to one item, so item IDs are unique too.
            item.id = m_source.senses[item.senses.front()].id;
            items.append(item);
        }
        // Every other sense is an item of its own.
        for (qsizetype s = 0; s < m_source.senses.size(); ++s) {
            LexSense& sense = m_source.senses[s];
            if (sense.item >= 0)
                continue;
            LexItem item;
            item.entry = sense.entry;
            item.senses = {static_cast<int>(s)};
            item.meaning = SenseLine(sense);
            item.id = sense.id;
            item.at = sense.at;
            sense.item = static_cast<int>(items.size());
            items.append(item);
        }
        // Number the items in ID order and index them by headword and senses.
        QList<int> order(items.size());
        // Sorts the build positions by ID, then records each old position's new one. Items built
        // with IDs 5, 1 and 2 give order 1, 2, 0 and newIndex 2, 0, 1.
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) { return items[a].id < items[b].id; });
        QList<int> newIndex(items.size());
        for (qsizetype i = 0; i < order.size(); ++i) {
            newIndex[order[i]] = static_cast<int>(i);
            m_source.items.append(items[order[i]]);
        }
        // Rewrites sense.item from build positions to final positions.
        for (LexSense& sense : m_source.senses)
            sense.item = newIndex[sense.item];
        for (qsizetype i = 0; i < m_source.items.size(); ++i) {
            const LexItem& item = m_source.items[i];
            QList<int> numbers;
            for (int s : item.senses)
                numbers.append(m_source.senses[s].number);
            // The key uses sense numbers, so bookitems.tsv can name an item as a headword plus its
            // senses in any order.
            m_itemByKey.insert(itemKey(item.entry, numbers), static_cast<int>(i));
            // entry.items ends up in ID order, because items are visited in their final order.
            m_source.entries[item.entry].items.append(static_cast<int>(i));
        }
    }

    // Parses a Senses cell. Each part must be an integer of at least 1 without a leading '+',
    // which toInt would accept, and no number may repeat. An empty cell yields one empty part and
    // fails.
    QList<int> senseNumbers(const TsvTable& t, const TsvTable::Row& row, QStringView column) const {
        QList<int> numbers;
        for (const QString& part : listItems(t.value(row, column))) {
            bool ok = false;
            const int n = part.toInt(&ok);
            if (!ok || n < 1 || part.startsWith(u'+'))
                t.fail(row, column, u"\"%1\" is not a list of sense numbers"_s.arg(t.value(row, column)));
            if (numbers.contains(n))
                t.fail(row, column, u"sense %1 is listed twice"_s.arg(n));
            numbers.append(n);
        }
        return numbers;
    }

    void readBookItems() {
        const TsvTable t =
            TsvTable::read(m_dir, u"bookitems.tsv"_s,
                           {{u"BookID"_s}, {u"Headword"_s}, {u"Senses"_s, false}, {u"Unit"_s, false}}, true);
        // Keyed by book position and item position, so an item can appear once in each book.
        QSet<std::pair<int, int>> listed; // (book, item)
        for (const TsvTable::Row& row : t.rows()) {
            const int bookId = t.integer(row, u"BookID", 1, kMaxBookId, std::nullopt);
            const auto book = m_bookById.constFind(bookId);
            if (book == m_bookById.constEnd())
                t.fail(row, u"BookID", u"book %1 is not in books.tsv"_s.arg(bookId));
            const int entry = entryOf(t, row);
            const LexEntry& e = m_source.entries[entry];
            int item = -1;
            // Without Senses the headword must have exactly one item, and that item is used.
            if (t.value(row, u"Senses").isEmpty()) {
                if (e.items.size() != 1) {
                    t.fail(
                        row, u"Senses",
                        u"\"%1\" has %2 items: name the senses of one"_s.arg(e.headword).arg(e.items.size()));
                }
                item = e.items.front();
            } else {
                const QList<int> numbers = senseNumbers(t, row, u"Senses");
                // The match is exact: "1,2" finds only an item of senses 1 and 2, never an item of
                // senses 1, 2 and 3.
                const auto it = m_itemByKey.constFind(itemKey(entry, numbers));
                if (it == m_itemByKey.constEnd()) {
                    t.fail(row, u"Senses",
                           u"\"%1\" has no item of exactly the senses %2"_s.arg(e.headword,
                                                                                t.value(row, u"Senses")));
                }
                item = *it;
            }
            if (listed.contains({*book, item}))
                t.fail(row, u"the item is listed twice in book %1"_s.arg(bookId));
            listed.insert({*book, item});
            LexBookRow bookRow;
            bookRow.item = item;
            bookRow.unit = t.value(row, u"Unit");
            // Without a Unit, the first UTF-16 unit of the headword is used, so "apple" gives "a".
            if (bookRow.unit.isEmpty())
                bookRow.unit = e.headword.left(1);
            if (bookRow.unit.size() > kMaxUnitLength)
                t.fail(row, u"Unit", u"a unit has at most %1 characters"_s.arg(kMaxUnitLength));
            m_source.books[*book].rows.append(bookRow);
        }
    }

    void readSentences() {
        const TsvTable t = TsvTable::read(
            m_dir, u"sentences.tsv"_s, {{u"SentID"_s}, {u"Kind"_s}, {u"English"_s}, {u"Chinese"_s}}, false);
        for (const TsvTable::Row& row : t.rows()) {
            LexSentence sentence;
            sentence.id = t.integer(row, u"SentID", 1, kMaxId, std::nullopt);
            sentence.kind = kindOf(t, row);
            // The English text is normalized before the empty check, so a text that normalizes to
            // nothing is rejected.
            sentence.english = NormalizeEnglish(t.value(row, u"English"));
            sentence.chinese = t.value(row, u"Chinese");
            sentence.at = ref(t, row);
            if (m_sentenceById.contains(sentence.id))
                t.fail(row, u"SentID", u"sentence %1 is listed twice"_s.arg(sentence.id));
            if (sentence.english.isEmpty())
                t.fail(row, u"English", u"an English text is required"_s);
            if (hasControlCharacter(sentence.english) || hasControlCharacter(sentence.chinese))
                t.fail(row, u"the text contains a control character"_s);
            // Maps SentID to the sentence's position in m_source.sentences.
            m_sentenceById.insert(sentence.id, static_cast<int>(m_source.sentences.size()));
            m_source.sentences.append(sentence);
        }
    }

    void readLinks() {
        const TsvTable t = TsvTable::read(m_dir, u"links.tsv"_s,
                                          {{u"SentID"_s},
                                           {u"Headword"_s},
                                           {u"Sense"_s},
                                           {u"Form"_s, false},
                                           {u"Occurrence"_s, false},
                                           {u"Example"_s, false},
                                           {u"ExampleNandu"_s, false}},
                                          false);
        // Each sentence is tokenized once, at its first link, and reused by later rows.
        QHash<int, SentenceTokens> tokens;
        // The key packs the sense position into the high 32 bits and the sentence position into
        // the low ones, so sense 2 in sentence 7 gives (2 << 32) | 7. A word position linked twice
        // to the same sense yields one occurrence.
        QSet<std::pair<qint64, int>> occurrences; // ((sense, sentence), position)
        QSet<std::pair<int, int>> examples;       // (sense, sentence)
        QList<int> explicitNandu;                 // per example; -1 when computed
        int order = 0;
        for (const TsvTable::Row& row : t.rows()) {
            const int sentence = sentenceOf(t, row);
            const int entry = entryOf(t, row);
            const int sense = senseOf(t, row, entry);
            QString form = t.value(row, u"Form");
            // An empty Form means the headword itself.
            if (form.isEmpty())
                form = m_source.entries[entry].headword;
            if (const QString problem = FormProblem(form); !problem.isEmpty())
                t.fail(row, u"Form", problem);
            auto tok = tokens.find(sentence);
            if (tok == tokens.end())
                tok = tokens.insert(sentence, TokenizeSentence(m_source.sentences[sentence].english));
            // Each match is a list of token positions, with several positions for a form of
            // several words.
            QList<QList<int>> matches = FindForm(*tok, form);
            const qint32 sentenceId = m_source.sentences[sentence].id;
            if (matches.isEmpty())
                t.fail(row, u"Form", u"\"%1\" does not occur in sentence %2"_s.arg(form).arg(sentenceId));
            // An empty Occurrence gives 0, meaning every match. A value n keeps only the nth
            // match, so Occurrence 2 for a word found three times links the second.
            const int occurrence =
                t.integer(row, u"Occurrence", 1, static_cast<int>(std::numeric_limits<qint16>::max()), 0);
            if (occurrence > matches.size()) {
                t.fail(row, u"Occurrence",
                       u"\"%1\" occurs only %2 times in sentence %3"_s.arg(form)
                           .arg(matches.size())
                           .arg(sentenceId));
            }
            if (occurrence > 0)
                matches = {matches[occurrence - 1]};
            // Counts the rows that reach this point. The counter breaks ties at one position in
            // the sort below, keeping file order.
            ++order;
            for (const QList<int>& match : matches) {
                for (int position : match) {
                    const std::pair<qint64, int> key{(qint64(sense) << 32) | sentence, position};
                    if (occurrences.contains(key))
                        continue;
                    occurrences.insert(key);
                    m_source.occurrences.append({sense, sentence, position, order});
                }
            }
            const QString example = t.value(row, u"Example");
            // Example may be "1", "0" or empty, and only "1" makes the sentence an example.
            if (example != u"1"_s && example != u"0"_s && !example.isEmpty())
                t.fail(row, u"Example", u"\"%1\" is neither 0 nor 1"_s.arg(example));
            const bool isExample = example == u"1"_s;
            if (!isExample && !t.value(row, u"ExampleNandu").isEmpty())
                t.fail(row, u"ExampleNandu", u"only an example has a difficulty"_s);
            if (!isExample)
                continue;
            if (examples.contains({sense, sentence}))
                t.fail(row, u"Example", u"the sentence is an example of this sense already"_s);
            examples.insert({sense, sentence});
            // The difficulty is filled in after the loop. explicitNandu stays parallel to examples
            // by index, so both are appended together and read before examples is sorted.
            m_source.examples.append({sense, sentence, 0});
            // -1 marks an empty ExampleNandu, whose value is computed after the loop.
            explicitNandu.append(t.integer(row, u"ExampleNandu", 0, kMaxNandu, -1));
        }
        // An example is as hard as the hardest word linked in it, unless the source says otherwise.
        QHash<int, int> hardest;
        // Takes the highest sense difficulty over every link in the sentence, example or not, so
        // senses of difficulty 2 and 5 give 5. Each example has at least its own link, so each
        // gets a value.
        for (const LexOccurrence& o : m_source.occurrences)
            hardest[o.sentence] = std::max(hardest.value(o.sentence), m_source.senses[o.sense].nandu);
        for (qsizetype i = 0; i < m_source.examples.size(); ++i) {
            LexExample& e = m_source.examples[i];
            e.nandu = explicitNandu[i] >= 0 ? explicitNandu[i] : hardest.value(e.sentence);
        }
        // Links in sentence order, by position; at one position in the author's order.
        std::stable_sort(m_source.occurrences.begin(), m_source.occurrences.end(),
                         [&](const LexOccurrence& a, const LexOccurrence& b) {
                             const qint32 sa = m_source.sentences[a.sentence].id;
                             const qint32 sb = m_source.sentences[b.sentence].id;
                             if (sa != sb)
                                 return sa < sb;
                             if (a.position != b.position)
                                 return a.position < b.position;
                             // Links at the same sentence and position keep the order of their
                             // rows.
                             return a.order < b.order;
                         });
        // Examples of a sense, easiest first.
        std::stable_sort(m_source.examples.begin(), m_source.examples.end(),
                         [&](const LexExample& a, const LexExample& b) {
                             // Groups by sense position, then by difficulty, then by SentID.
                             if (a.sense != b.sense)
                                 return a.sense < b.sense;
                             if (a.nandu != b.nandu)
                                 return a.nandu < b.nandu;
                             return m_source.sentences[a.sentence].id < m_source.sentences[b.sentence].id;
                         });
        // Built from the sorted list, so each sense's sentences come easiest first; readSimilar
        // reads this map.
        for (const LexExample& e : m_source.examples)
            m_examplesOfSense[e.sense].append(e.sentence);
    }

    void readSimilar() {
        const TsvTable t =
            TsvTable::read(m_dir, u"similar.tsv"_s,
                           {{u"Headword"_s}, {u"Sense"_s}, {u"SentID"_s, false}, {u"Words"_s}}, false);
        QSet<std::pair<int, int>> given;
        for (const TsvTable::Row& row : t.rows()) {
            const int entry = entryOf(t, row);
            const int sense = senseOf(t, row, entry);
            // An empty SentID applies the word list to every example of the sense. A given SentID
            // must already be an example of that sense.
            const QList<int> examples = m_examplesOfSense.value(sense);
            QList<int> sentences;
            if (t.value(row, u"SentID").isEmpty()) {
                if (examples.isEmpty())
                    t.fail(row, u"SentID", u"the sense has no example sentence"_s);
                sentences = examples;
            } else {
                const int sentence = sentenceOf(t, row);
                if (!examples.contains(sentence)) {
                    t.fail(row, u"SentID",
                           u"sentence %1 is not an example of this sense"_s.arg(
                               m_source.sentences[sentence].id));
                }
                sentences = {sentence};
            }
            // Words are trimmed and stored joined by commas, so "big , large" is kept as
            // "big,large". An empty item or the headword itself is rejected.
            const QStringList words = listItems(t.value(row, u"Words"));
            for (const QString& word : words) {
                if (word.isEmpty())
                    t.fail(row, u"Words", u"a list of similar words is required, without empty items"_s);
                if (word == m_source.entries[entry].headword)
                    t.fail(row, u"Words", u"the headword itself is not a similar word"_s);
            }
            for (int sentence : sentences) {
                // Each (sense, sentence) pair takes one list, so a row without SentID clashes with
                // any other row for the same sense.
                if (given.contains({sense, sentence})) {
                    t.fail(row, u"similar words for sentence %1 of this sense are given already"_s.arg(
                                    m_source.sentences[sentence].id));
                }
                given.insert({sense, sentence});
                m_source.similar.append({sense, sentence, words.join(u','), ref(t, row)});
            }
        }
    }

    void readSimilarGroups() {
        const TsvTable t = TsvTable::read(m_dir, u"similar_groups.tsv"_s, {{u"Kind"_s}, {u"Words"_s}}, false);
        for (const TsvTable::Row& row : t.rows()) {
            LexGroup group;
            group.kind = kindOf(t, row);
            group.words = listItems(t.value(row, u"Words"));
            // An empty cell gives one empty member and fails here as well.
            if (group.words.size() < 2 || group.words.contains(QString()))
                t.fail(row, u"Words", u"a group has two or more members, none empty"_s);
            // A set smaller than the list means a repeated member; the comparison is
            // case-sensitive.
            if (QSet<QString>(group.words.begin(), group.words.end()).size() != group.words.size())
                t.fail(row, u"Words", u"a member is listed twice"_s);
            m_source.groups.append(group);
        }
    }

    void readVariants() {
        const TsvTable t = TsvTable::read(m_dir, u"variants.tsv"_s, {{u"Word1"_s}, {u"Word2"_s}}, false);
        for (const TsvTable::Row& row : t.rows()) {
            const QString a = t.value(row, u"Word1");
            const QString b = t.value(row, u"Word2");
            // Both spellings must have three or more characters, no blank and no apostrophe.
            for (const auto& [column, word] : {std::pair{u"Word1"_s, a}, std::pair{u"Word2"_s, b}}) {
                if (word.size() < kMinVariantLength || word.contains(u' ') || word.contains(u'\''))
                    t.fail(row, column,
                           u"a variant has three or more characters, no blank and no apostrophe"_s);
            }
            // The comparison is exact and case-sensitive, so two spellings that differ only in
            // case pass.
            if (a == b)
                t.fail(row, u"Word2", u"the two spellings are the same"_s);
            m_source.variants.append({a, b});
        }
    }

    void readIrregularVerbs() {
        const TsvTable t = TsvTable::read(m_dir, u"irregular_verbs.tsv"_s,
                                          {{u"Word"_s}, {u"Past"_s}, {u"PastParticiple"_s}}, false);
        QSet<QString> words;
        for (const TsvTable::Row& row : t.rows()) {
            // Each verb appears once. Its past and participle cells are each a comma list checked
            // by formList.
            LexIrregularVerb verb{t.value(row, u"Word"), QString(), QString()};
            if (verb.word.isEmpty() || verb.word.contains(u' '))
                t.fail(row, u"Word", u"a verb without blanks is required"_s);
            if (words.contains(verb.word))
                t.fail(row, u"Word", u"\"%1\" is listed twice"_s.arg(verb.word));
            words.insert(verb.word);
            verb.past = formList(t, row, u"Past");
            verb.participle = formList(t, row, u"PastParticiple");
            m_source.irregularVerbs.append(verb);
        }
    }

    // Trims and rejoins a comma list, so "went, gone" gives "went,gone". An empty cell yields one
    // empty form and fails.
    QString formList(const TsvTable& t, const TsvTable::Row& row, QStringView column) const {
        const QStringList forms = listItems(t.value(row, column));
        for (const QString& form : forms) {
            if (form.isEmpty() || form.contains(u' '))
                t.fail(row, column, u"a list of forms without blanks is required"_s);
        }
        return forms.join(u',');
    }

    void readIrregularPlurals() {
        const TsvTable t =
            TsvTable::read(m_dir, u"irregular_plurals.tsv"_s, {{u"Word"_s}, {u"Plural"_s}}, false);
        // Only an exactly repeated (word, plural) pair is rejected, so one word may list several
        // plurals in separate rows.
        QSet<std::pair<QString, QString>> pairs;
        for (const TsvTable::Row& row : t.rows()) {
            const std::pair<QString, QString> pair{t.value(row, u"Word"), t.value(row, u"Plural")};
            if (pair.first.isEmpty())
                t.fail(row, u"Word", u"a word is required"_s);
            if (pair.second.isEmpty())
                t.fail(row, u"Plural", u"a plural is required"_s);
            if (pairs.contains(pair))
                t.fail(row, u"the pair is listed twice"_s);
            pairs.insert(pair);
            m_source.irregularPlurals.append(pair);
        }
    }

    void readEtymons() {
        const TsvTable t =
            TsvTable::read(m_dir, u"etymons.tsv"_s,
                           {{u"Headword"_s}, {u"Etymon"_s}, {u"Explanation"_s}, {u"Rule"_s, false}}, false);
        // Allows one note per headword, tracked by entry position.
        QSet<int> entries;
        for (const TsvTable::Row& row : t.rows()) {
            LexEtymon etymon;
            etymon.entry = entryOf(t, row);
            etymon.etymon = t.value(row, u"Etymon");
            etymon.explanation = t.value(row, u"Explanation");
            etymon.rule = t.value(row, u"Rule");
            etymon.at = ref(t, row);
            if (entries.contains(etymon.entry))
                t.fail(row, u"Headword",
                       u"\"%1\" has a note already"_s.arg(m_source.entries[etymon.entry].headword));
            if (etymon.etymon.isEmpty())
                t.fail(row, u"Etymon", u"the parts of the word are required"_s);
            if (etymon.explanation.isEmpty())
                t.fail(row, u"Explanation", u"an explanation is required"_s);
            if (etymon.explanation.contains(u'‖'))
                t.fail(row, u"Explanation", u"the explanation contains \"‖\""_s);
            entries.insert(etymon.entry);
            m_source.etymons.append(etymon);
        }
    }

    void readActiveWords() {
        const TsvTable t = TsvTable::read(m_dir, u"active.tsv"_s, {{u"Word"_s}}, false);
        QSet<QString> words;
        for (const TsvTable::Row& row : t.rows()) {
            const QString word = t.value(row, u"Word");
            if (word.isEmpty())
                t.fail(row, u"Word", u"a word is required"_s);
            if (words.contains(word))
                t.fail(row, u"Word", u"\"%1\" is listed twice"_s.arg(word));
            words.insert(word);
            m_source.activeWords.append(word);
        }
    }

    void readHints() {
        // The hints folder is optional; without it there are no hints.
        const QDir folder(QDir(m_dir).filePath(kHintsFolder.toString()));
        if (!folder.exists())
            return;
        // Takes only readable regular files ending in ".txt", in name order.
        const QStringList files =
            folder.entryList({u"*"_s + kHintSuffix}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString& name : files) {
            const QString path = folder.filePath(name);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw SourceError(path, 0, u"cannot be read: "_s + file.errorString());
            QByteArray bytes = file.readAll();
            // A UTF-8 byte order mark is stripped before decoding, so it does not become part of
            // the text.
            if (bytes.startsWith("\xEF\xBB\xBF"))
                bytes.remove(0, 3);
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            QString content = decoder.decode(bytes);
            if (decoder.hasError())
                throw SourceError(path, 0, u"the file is not valid UTF-8"_s);
            // CRLF line ends become '\n' and all trailing line ends are dropped, so
            // "a\r\nb\r\n\r\n" becomes "a\nb".
            content.replace(u"\r\n"_s, u"\n"_s);
            while (content.endsWith(u'\n'))
                content.chop(1);
            // The hint's name is the file name without ".txt", so "apple.txt" gives "apple".
            m_source.hints.append({name.chopped(kHintSuffix.size()), content});
        }
    }

    QString m_dir;
    const PinyinTable* m_pinyin;
    LexiconSource m_source;
    // Maps BookID to the position in m_source.books.
    QHash<int, int> m_bookById;
    QHash<QString, int> m_entryByHeadword;
    QHash<std::pair<int, int>, int> m_senseByNumber; // (entry, number) → sense
    // Maps itemKey to the position in m_source.items, after the renumbering in readItems.
    QHash<QString, int> m_itemByKey;
    // Maps SentID to the position in m_source.sentences.
    QHash<int, int> m_sentenceById;
    QHash<int, QList<int>> m_examplesOfSense; // sense → sentences, easiest first
};

} // namespace

// The word class is joined to the meaning without a separator, so "n." and "apple" give "n.apple".
QString SenseLine(const LexSense& sense) {
    return sense.wordClass + sense.meaning;
}

LexiconSource ReadLexiconSource(const QString& dir, const PinyinTable* pinyin) {
    if (!QDir(dir).exists())
        throw SourceError(dir, 0, u"the source folder does not exist"_s);
    return SourceReader(dir, pinyin).read();
}
