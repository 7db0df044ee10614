// SPDX-License-Identifier: GPL-3.0-or-later

#include "tsvtable.h"

#include "sourceerror.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

// Only a '#' in the very first column marks a comment; the line is not trimmed for that test, so "
// # x" is read as a row.
bool isSkipped(const QString& line) {
    return line.trimmed().isEmpty() || line.startsWith(u'#');
}

// Empty fields are kept, so "a\t\tb" gives three fields, the middle one empty.
QStringList splitFields(const QString& line) {
    QStringList fields = line.split(u'\t');
    for (QString& f : fields)
        f = f.trimmed();
    return fields;
}

} // namespace

// The whole file is read at once and split at '\n'. Each line is decoded separately, so an
// encoding error names its own line. The first line that is not skipped is the header, and every
// later row must have as many fields as the header.
TsvTable TsvTable::read(const QString& dir, const QString& fileName, const QList<TsvColumn>& columns,
                        bool mustExist) {
    TsvTable table;
    table.m_path = QDir(dir).filePath(fileName);
    QFile file(table.m_path);
    if (!file.exists()) {
        if (mustExist)
            throw SourceError(table.m_path, 0, u"the file is missing"_s);
        return table;
    }
    if (!file.open(QIODevice::ReadOnly))
        throw SourceError(table.m_path, 0, u"cannot be read: "_s + file.errorString());
    QByteArray bytes = file.readAll();
    // The UTF-8 byte order mark is dropped so that it does not become part of the first column
    // name.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    const QList<QByteArray> lines = bytes.split('\n');
    bool haveHeader = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Numbering counts every physical line, including skipped ones, so the numbers in messages
        // match an editor.
        const int lineNumber = static_cast<int>(i) + 1;
        QByteArray raw = lines[i];
        // Removing a trailing CR lets files with CRLF line ends read the same as LF files.
        if (raw.endsWith('\r'))
            raw.chop(1);
        // A new stateless decoder is made for each line, so a bad sequence in one line cannot
        // affect the next.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder.decode(raw);
        if (decoder.hasError())
            throw SourceError(table.m_path, lineNumber, u"the line is not valid UTF-8"_s);
        if (isSkipped(line))
            continue;
        const QStringList fields = splitFields(line);
        if (!haveHeader) {
            haveHeader = true;
            // Header names may come in any order, but each must be a known column and appear only
            // once; value() later finds fields by their place in m_header.
            for (const QString& name : fields) {
                const bool known = std::any_of(columns.begin(), columns.end(),
                                               [&](const TsvColumn& c) { return c.name == name; });
                if (!known)
                    throw SourceError(table.m_path, lineNumber, u"unknown column \"%1\""_s.arg(name));
                if (table.m_header.contains(name))
                    throw SourceError(table.m_path, lineNumber, u"column %1 appears twice"_s.arg(name));
                table.m_header.append(name);
            }
            // Columns with `required` unset may be missing from the header; value() then gives an
            // empty text for them.
            for (const TsvColumn& c : columns) {
                if (c.required && !table.m_header.contains(c.name))
                    throw SourceError(table.m_path, lineNumber, u"the header lacks column %1"_s.arg(c.name));
            }
            continue;
        }
        // For example, a 3-name header and the row "a\tb" give "the row has 2 fields, the header
        // 3".
        if (fields.size() != table.m_header.size()) {
            throw SourceError(
                table.m_path, lineNumber,
                u"the row has %1 fields, the header %2"_s.arg(fields.size()).arg(table.m_header.size()));
        }
        table.m_rows.append({lineNumber, fields});
    }
    // An existing file that holds only blank and comment lines gives an empty table, unless
    // `mustExist` is set.
    if (!haveHeader && mustExist)
        throw SourceError(table.m_path, 0, u"the file has no header line"_s);
    return table;
}

// read() gives every row exactly m_header.size() fields, so any index found here is in range.
QString TsvTable::value(const Row& row, QStringView column) const {
    const qsizetype i = m_header.indexOf(column);
    return i < 0 ? QString() : row.fields[i];
}

// The field is already trimmed. Only the digits 0–9 are accepted, so "+5" and "-3" are refused and
// "007" gives 7. A value too large for qlonglong fails toLongLong, and the range is checked before
// the narrowing cast.
int TsvTable::integer(const Row& row, QStringView column, int min, int max,
                      std::optional<int> fallback) const {
    const QString text = value(row, column);
    if (text.isEmpty()) {
        if (fallback)
            return *fallback;
        // fail() never returns, so control does not fall through to the parsing below.
        fail(row, column, u"a number is required"_s);
    }
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    const bool plainDigits =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!ok || !plainDigits || number < min || number > max)
        fail(row, column, u"\"%1\" is not a whole number from %2 to %3"_s.arg(text).arg(min).arg(max));
    return static_cast<int>(number);
}

// The message is prefixed with "column <name>: " and carries the row's line number.
void TsvTable::fail(const Row& row, QStringView column, const QString& message) const {
    throw SourceError(m_path, row.line, u"column "_s + column + u": "_s + message);
}

void TsvTable::fail(const Row& row, const QString& message) const {
    throw SourceError(m_path, row.line, message);
}
