// SPDX-License-Identifier: GPL-3.0-or-later

#include "usageexamples.h"

#include "failure.h"
#include "sentencetext.h"

#include <QFile>
#include <QSet>
#include <QTextStream>

using namespace Qt::StringLiterals;

// Reads the file as UTF-8 text, one row per line, and checks every row before adding it. The first
// bad row throws with its 1-based line number, so the caller never receives a partly loaded set.
UsageExamples UsageExamples::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Failure(path + u": "_s + file.errorString());
    // The only family codes accepted in the second field. Matching is exact, so "N" or "noun"
    // rejects the row.
    static const QSet<QString> families = {u"n"_s, u"v"_s, u"adj"_s, u"adv"_s};
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    UsageExamples examples;
    QString line;
    int lineNumber = 0;
    while (in.readLineInto(&line)) {
        ++lineNumber;
        const QStringList fields = line.split(u'\t');
        // A tab inside the example would make more than three fields, so such a row is rejected.
        // Only the example is checked after trimming; the stored word and example keep their
        // surrounding spaces.
        if (fields.size() != 3 || fields[0].isEmpty() || !families.contains(fields[1]) ||
            fields[2].trimmed().isEmpty())
            throw Failure(
                u"%1:%2: expected word, word class (n, v, adj or adv) and example separated by tabs"_s
                    .arg(path)
                    .arg(lineNumber));
        examples.add(fields[0], fields[1], fields[2]);
    }
    // A file with no rows at all is an error as well.
    if (examples.isEmpty())
        throw Failure(path + u": no usage examples"_s);
    return examples;
}

void UsageExamples::add(const QString& word, const QString& family, const QString& example) {
    // The key is the lower-cased word, a tab and the family, the same key of() builds, so lookups
    // ignore the word's case. A repeated row is appended again, not merged.
    m_examples[word.toLower() + u'\t' + family].append(NormalizeEnglishText(example));
}

QStringList UsageExamples::of(const QString& word, const QString& family) const {
    return m_examples.value(word.toLower() + u'\t' + family);
}
