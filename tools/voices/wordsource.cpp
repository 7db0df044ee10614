// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordsource.h"

#include "failure.h"
#include "jiaomi.h"
#include "sql.h"
#include "worddb.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

QStringList ReadWordList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(u"cannot read the word list "_s + path + u": "_s + file.errorString());
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The whole file is decoded at once, so invalid UTF-8 anywhere in it rejects the list.
    const QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        throw Failure(u"the word list "_s + path + u" is not UTF-8 text"_s);
    QStringList entries;
    // Splitting at '\n' and then trimming each line also removes the '\r' of CRLF files.
    for (const QString& line : text.split(u'\n')) {
        const QString entry = line.trimmed();
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

QStringList ReadWordDatabase(const QString& folder) {
    WordDb words(folder);
    try {
        // ConnWordDB reports failure by throwing ProgramEnd, which is turned here into a Failure
        // that names the folder.
        words.ConnWordDB();
    } catch (const ProgramEnd&) {
        // WordDb has shown why (on standard error in this tool).
        throw Failure(u"cannot open the word database in "_s + folder);
    }
    QStringList entries;
    QSet<QString> seen;
    // Keeps the first occurrence of each text in reading order and skips empty texts.
    const auto add = [&](const QString& text) {
        if (!text.isEmpty() && !seen.contains(text)) {
            seen.insert(text);
            entries.append(text);
        }
    };
    // Declared after `words`, so that this handle is released before WordDb closes the connection.
    const QSqlDatabase db = words.connection();
    struct Enciphered {
        QString sql;
        qint16 kind; // 0: the kind is the row's third column
    };
    const Enciphered enciphered[] = {
        {u"SELECT ID, Word FROM Words ORDER BY ID"_s, 1},
        {u"SELECT ID, Word FROM Phrases ORDER BY ID"_s, 2},
        {u"SELECT DCBH, Word, ZL FROM Ciku1 ORDER BY DCBH"_s, 0},
    };
    for (const Enciphered& table : enciphered) {
        for (Records rows = QueryRows(db, table.sql); !rows.eof(); rows.next()) {
            // Words rows decode with kind 1, Phrases rows with kind 2, and Ciku1 rows with the
            // value of their own ZL column.
            const auto kind = table.kind ? table.kind : static_cast<qint16>(rows[2].toInt());
            // Column 0 is the row's ID (DCBH for Ciku1) and column 1 the stored, enciphered word.
            add(DecodeEntryWord(rows[0].toInt(), kind, rows[1].toString()));
        }
    }
    // These tables hold headwords as plain text, so their words are added without decoding, after
    // all the deciphered ones.
    for (const QString& sql :
         {u"SELECT Word FROM WordPhone ORDER BY ID"_s, u"SELECT Word FROM PhraseIndex ORDER BY ID"_s}) {
        for (Records rows = QueryRows(db, sql); !rows.eof(); rows.next())
            add(rows[0].toString());
    }
    return entries;
}
