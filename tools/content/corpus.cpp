// SPDX-License-Identifier: GPL-3.0-or-later

#include "corpus.h"

#include "failure.h"
#include "meaningparser.h"
#include "sentencetext.h"

#include <QFile>
#include <QSet>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// After KeepGbk, drops zero-width spaces (U+200B); simplified() then trims the ends and turns each
// inner run of whitespace into one space, so "你 \t 好" becomes "你 好".
QString cleanChinese(const QString& text) {
    QString out = KeepGbk(text);
    out.remove(QChar(0x200B));
    return out.simplified();
}

} // namespace

QList<CorpusSentence> LoadCorpus(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Failure(path + u": "_s + file.errorString());
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QList<CorpusSentence> sentences;
    QSet<QString> seen;
    QString line;
    // Counts every physical line, skipped rows included, so the line number in an error message
    // matches the line's place in the file.
    int lineNumber = 0;
    while (in.readLineInto(&line)) {
        ++lineNumber;
        // A stray tab inside a field makes four fields and so throws instead of being read.
        const QStringList fields = line.split(u'\t');
        // Every pair carries its credit: a row without it is damaged, never shipped uncredited.
        if (fields.size() != 3 || fields[2].trimmed().isEmpty())
            throw Failure(
                u"%1:%2: expected English, Chinese and credit separated by tabs"_s.arg(path).arg(lineNumber));
        CorpusSentence s;
        s.english = NormalizeEnglishText(fields[0]);
        s.chinese = cleanChinese(fields[1]);
        s.credit = fields[2].trimmed();
        // A row that is skipped is not put in `seen`, so if the first row for an English sentence
        // has no Han characters, a later row with the same English can still be kept. Rows count
        // as duplicates after normalization, not by their raw English text.
        if (s.english.isEmpty() || !HasHan(s.chinese) || seen.contains(s.english))
            continue;
        seen.insert(s.english);
        sentences.append(s);
    }
    return sentences;
}
