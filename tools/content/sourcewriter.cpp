// SPDX-License-Identifier: GPL-3.0-or-later

#include "sourcewriter.h"

#include "exams.h"
#include "failure.h"

#include <numeric>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// A field as the format carries it: no TAB, no line break, no blanks at the ends.
QString field(QString text) {
    // TAB and line breaks become blanks so that a value can never split a row or a line of the
    // TSV.
    text.replace(u'\t', u' ');
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text.trimmed();
}

// Writes through QSaveFile, so the target is replaced only by commit(). If a Failure is thrown
// before commit, the previous file stays untouched. The header row is written at construction, so
// rows and comments must follow it and precede commit().
class TsvFile {
public:
    TsvFile(const QString& path, const QStringList& header)
        : m_file(path) {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Text))
            throw Failure(path + u": "_s + m_file.errorString());
        m_out.setDevice(&m_file);
        m_out.setEncoding(QStringConverter::Utf8);
        m_out << header.join(u'\t') << u'\n';
    }
    // Comment lines begin with "# " and go through the same cleaning as fields.
    void comment(const QString& text) { m_out << u"# "_s << field(text) << u'\n'; }
    void row(const QStringList& fields) {
        QStringList clean;
        for (const QString& f : fields)
            clean.append(field(f));
        m_out << clean.join(u'\t') << u'\n';
    }
    void commit() {
        // QTextStream buffers its output. Flushing first makes sure commit() saves everything
        // written.
        m_out.flush();
        if (!m_file.commit())
            throw Failure(m_file.fileName() + u": "_s + m_file.errorString());
    }

private:
    QSaveFile m_file;
    QTextStream m_out;
};

// Turns 0-based sense indexes into the 1-based, comma-joined form: {0, 2} becomes "1,3".
QString senseNumbers(const QList<int>& senses) {
    QStringList numbers;
    for (int s : senses)
        numbers.append(QString::number(s + 1));
    return numbers.join(u',');
}

} // namespace

void WriteSourceFolder(const ContentModel& model, const QString& dir, const QString& hintsDir) {
    // mkpath also creates missing parents and succeeds when the folder already exists.
    if (!QDir().mkpath(dir))
        throw Failure(dir + u": cannot create the folder"_s);
    const QDir out(dir);

    TsvFile books(out.filePath(u"books.tsv"_s), {u"BookID"_s, u"BookName"_s});
    for (Exam exam : kAllExams)
        books.row({QString::number(int(exam) + 1), ExamBookName(exam)});
    books.commit();

    TsvFile entries(out.filePath(u"entries.tsv"_s), {u"Headword"_s, u"Kind"_s, u"Phonetic"_s, u"Cnt1"_s});
    TsvFile senses(out.filePath(u"senses.tsv"_s), {u"Headword"_s, u"Sense"_s, u"WordClass"_s, u"Meaning"_s,
                                                   u"Cnt"_s, u"Nandu"_s, u"Phonetic"_s});
    TsvFile items(out.filePath(u"items.tsv"_s), {u"Headword"_s, u"Senses"_s});
    // Alphabetical, and of two spellings that differ only in case the lower-case one first: the
    // program's lookups by text ignore case and take the first row ("may" before "May").
    QList<int> order(model.headwords.size());
    std::iota(order.begin(), order.end(), 0);
    // Texts are compared case-insensitively first. On a tie, a lower-case initial goes before an
    // upper-case one: "may" vs "May" gives true. Identical texts compare false, and stable_sort
    // keeps their model order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QString& ta = model.headwords[a].text;
        const QString& tb = model.headwords[b].text;
        const int byLower = QString::compare(ta, tb, Qt::CaseInsensitive);
        if (byLower != 0)
            return byLower < 0;
        return ta.front().isLower() && tb.front().isUpper();
    });
    for (int h : order) {
        const Headword& hw = model.headwords[h];
        // The phonetic is written only for kind 1, and Cnt1 (occurrences plus one) only for kind
        // 2. Other rows leave those fields empty.
        entries.row({hw.text, QString::number(hw.kind), hw.kind == 1 ? hw.phonetic : QString(),
                     hw.kind == 2 ? QString::number(hw.occurrences + 1) : QString()});
        for (int s = 0; s < hw.senses.size(); ++s) {
            const Sense& sense = hw.senses[s];
            // Sense numbers are 1-based, and a sense's pieces are joined with a full-width comma.
            senses.row({hw.text, QString::number(s + 1), sense.wordClass, sense.pieces.join(u"，"_s),
                        QString::number(sense.cnt), QString::number(sense.nandu), sense.phonetic});
        }
        // Items are written only for kind 1 headwords. An item covering a single sense produces no
        // row.
        if (hw.kind != 1)
            continue;
        for (const Item& item : hw.items) {
            if (item.senses.size() > 1)
                items.row({hw.text, senseNumbers(item.senses)});
        }
    }
    // The three files are committed together after the loop. A failure inside the loop leaves all
    // three unchanged.
    entries.commit();
    senses.commit();
    items.commit();

    TsvFile bookItems(out.filePath(u"bookitems.tsv"_s), {u"BookID"_s, u"Headword"_s, u"Senses"_s, u"Unit"_s});
    for (Exam exam : kAllExams) {
        for (const BookRow& row : model.books[int(exam)]) {
            const Headword& hw = model.headwords[row.headword];
            // row.item indexes the headword's items. Its senses are written in the same 1-based
            // form as items.tsv.
            bookItems.row(
                {QString::number(int(exam) + 1), hw.text, senseNumbers(hw.items[row.item].senses), row.unit});
        }
    }
    bookItems.commit();

    TsvFile sentences(out.filePath(u"sentences.tsv"_s), {u"SentID"_s, u"Kind"_s, u"English"_s, u"Chinese"_s});
    for (const ExampleText& text : model.examples) {
        // A credit goes in as a comment line just before the row of its sentence.
        if (!text.credit.isEmpty())
            sentences.comment(text.credit);
        sentences.row({QString::number(text.id), QString::number(text.kind), text.english, text.chinese});
    }
    sentences.commit();

    TsvFile links(out.filePath(u"links.tsv"_s), {u"SentID"_s, u"Headword"_s, u"Sense"_s, u"Form"_s,
                                                 u"Occurrence"_s, u"Example"_s, u"ExampleNandu"_s});
    for (const Link& link : model.links) {
        // Links name their sentence by its ID, not by its index in the model. The occurrence stays
        // empty unless positive. The example difficulty is written only for links marked as
        // examples.
        links.row({QString::number(model.examples[link.example].id), model.headwords[link.headword].text,
                   QString::number(link.sense + 1), link.form,
                   link.occurrence > 0 ? QString::number(link.occurrence) : QString(),
                   link.isExample ? u"1"_s : u"0"_s,
                   link.isExample ? QString::number(link.exampleNandu) : QString()});
    }
    links.commit();

    TsvFile similar(out.filePath(u"similar.tsv"_s), {u"Headword"_s, u"Sense"_s, u"Words"_s});
    for (const SimilarList& list : model.similar)
        similar.row(
            {model.headwords[list.headword].text, QString::number(list.sense + 1), list.words.join(u',')});
    similar.commit();

    TsvFile groups(out.filePath(u"similar_groups.tsv"_s), {u"Kind"_s, u"Words"_s});
    // Word groups are written with kind 1, then phrase groups with kind 2.
    for (const QStringList& group : model.wordGroups)
        groups.row({u"1"_s, group.join(u',')});
    for (const QStringList& group : model.phraseGroups)
        groups.row({u"2"_s, group.join(u',')});
    groups.commit();

    TsvFile variants(out.filePath(u"variants.tsv"_s), {u"Word1"_s, u"Word2"_s});
    for (const auto& [a, b] : model.variants)
        variants.row({a, b});
    variants.commit();

    TsvFile verbs(out.filePath(u"irregular_verbs.tsv"_s), {u"Word"_s, u"Past"_s, u"PastParticiple"_s});
    for (const IrregularVerb& verb : model.irregularVerbs)
        verbs.row({verb.word, verb.past, verb.participle});
    verbs.commit();

    TsvFile plurals(out.filePath(u"irregular_plurals.tsv"_s), {u"Word"_s, u"Plural"_s});
    for (const auto& [word, plural] : model.irregularPlurals)
        plurals.row({word, plural});
    plurals.commit();

    TsvFile etymons(out.filePath(u"etymons.tsv"_s),
                    {u"Headword"_s, u"Etymon"_s, u"Explanation"_s, u"Rule"_s});
    for (const Etymon& e : model.etymons)
        etymons.row({model.headwords[e.headword].text, e.parts, e.explanation, e.rule});
    etymons.commit();

    TsvFile active(out.filePath(u"active.tsv"_s), {u"Word"_s});
    for (const QString& word : model.activeWords)
        active.row({word});
    active.commit();

    const QDir hints(hintsDir);
    // An empty path would make QDir refer to the current folder, so it is ruled out explicitly.
    // Hints are copied only when the folder exists.
    if (!hintsDir.isEmpty() && hints.exists()) {
        if (!out.mkpath(u"hints"_s))
            throw Failure(out.filePath(u"hints"_s) + u": cannot create the folder"_s);
        for (const QString& name : hints.entryList({u"*.txt"_s}, QDir::Files)) {
            const QString target = out.filePath(u"hints/"_s + name);
            // QFile::copy does not overwrite, so an earlier copy is removed first.
            QFile::remove(target);
            if (!QFile::copy(hints.filePath(name), target))
                throw Failure(target + u": cannot copy the help text"_s);
        }
    }
}

void WriteSentenceCredits(const ContentModel& model, const QString& path) {
    // Only sentences with a credit get a row. It uses the same ID and kind as sentences.tsv.
    TsvFile credits(path, {u"SentID"_s, u"Kind"_s, u"Credit"_s});
    for (const ExampleText& text : model.examples) {
        if (!text.credit.isEmpty())
            credits.row({QString::number(text.id), QString::number(text.kind), text.credit});
    }
    credits.commit();
}

void WriteContentFigures(const ContentModel& model, const QString& path) {
    // Uses QSaveFile directly, with no header row. The target changes only when every line has
    // been written and committed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        throw Failure(path + u": "_s + file.errorString());
    QTextStream out(&file);
    for (Exam exam : kAllExams)
        out << u"tag_"_s << ExamTag(exam) << u'\t' << model.tagCounts[int(exam)] << u'\n';
    out << u"items_given_sentences\t"_s << model.itemsGivenSentences << u'\n';
    out << u"items_given_usage_examples\t"_s << model.itemsGivenUsageExamples << u'\n';
    out << u"items_without_example\t"_s << model.itemsWithoutExample << u'\n';
    out.flush();
    if (!file.commit())
        throw Failure(path + u": "_s + file.errorString());
}
