// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionaryqueries.h"

#include "guarded.h"
#include "sql.h"
#include "worddb.h"

using namespace Qt::StringLiterals;

QStringList GetPhrase(const WordDb& words, const QString& word) {
    const qint32 indexId = words.hIndexID(word);
    // An index ID of 0 means the word is not a headword. It is checked before the guard, so it
    // gives an empty list without a report.
    if (indexId == 0)
        return {};
    return guarded(u"7220  ", u"Word:"_s + word + u',', QStringList(), [&] {
        QStringList phrases;
        // The rows follow WordCizu's rowid, the order in which the links were stored. The join
        // drops links whose phrase has no PhraseIndex row.
        for (Records rows =
                 QueryRows(words.connection(),
                           u"SELECT p.Word FROM WordCizu c JOIN PhraseIndex p ON p.ID = c.PhraseID "
                           u"WHERE c.IndexID = ? AND p.Cnt1 > 0 ORDER BY c.rowid"_s,
                           {indexId});
             !rows.eof(); rows.next())
            phrases.append(rows[0].toString());
        return phrases;
    });
}

QStringList WordsSpelledInPinyin(const WordDb& words, const QString& pinyin) {
    return guarded(u"7222  ", u"Pinyin:"_s + pinyin + u',', QStringList(), [&] {
        QStringList found;
        // The pinyin must match exactly; no tones or blanks are stripped here.
        for (Records rows =
                 QueryRows(words.connection(),
                           u"SELECT Word FROM PinyinWords WHERE Pinyin = ? ORDER BY rowid"_s, {pinyin});
             !rows.eof(); rows.next())
            found.append(rows[0].toString());
        return found;
    });
}

QStringList SingleWordHeadwords(const WordDb& words) {
    // This query has no guard, so a database failure propagates to the caller instead of being
    // reported.
    QStringList headwords;
    for (Records rows = QueryRows(words.connection(), u"SELECT Word FROM WordPhone ORDER BY ID"_s);
         !rows.eof(); rows.next())
        headwords.append(rows[0].toString());
    return headwords;
}
