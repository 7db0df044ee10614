// SPDX-License-Identifier: GPL-3.0-or-later

#include "cnwordlookup.h"

#include "guarded.h"
#include "jiaomi.h"
#include "lookups_p.h"
#include "sql.h"
#include "worddb.h"

#include <algorithm>
#include <QVariantList>

using namespace Qt::StringLiterals;
using namespace lookups;

namespace {

constexpr QChar kWildcard = u'*';
// "*x*" is read as "anywhere" only when something stands between the asterisks.
constexpr qsizetype kMinAnywhereLength = 3;

// The Like pattern of a search text. The meaning index holds ",word1,word2," so that a whole
// meaning word is ",word," and its start and end are marked by the commas.
QString meaningPattern(const QString& text) {
    const bool leading = text.startsWith(kWildcard);
    const bool trailing = text.endsWith(kWildcard);
    if (leading && trailing && text.size() >= kMinAnywhereLength)
        return u'%' + text.mid(1, text.size() - 2) + u'%';
    if (leading)
        return u'%' + text.mid(1) + u",%"_s;
    if (trailing)
        return u"%,"_s + text.left(text.size() - 1) + u'%';
    return u"%,"_s + text + u",%"_s;
}

// The rows of WordMean whose meaning words match the search text, in index order.
struct MeaningQuery {
    QString sql;
    QVariantList params;
};

// The last character there is: an upper bound for every text that starts with a given one.
const QString kAfterEveryText = QString::fromUcs4(U"\U0010FFFF");

QString reversed(const QString& text) {
    QList<uint> codePoints = text.toUcs4();
    std::reverse(codePoints.begin(), codePoints.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), codePoints.size());
}

// A whole word, a beginning or an ending is found through the index of meaning words
// (MeaningWords, one row per word of a WordMean row, also spelled backwards); a search anywhere
// inside, or a text holding characters that the pattern treats specially, scans WordMean.
MeaningQuery meaningQuery(const QString& text) {
    const bool leading = text.startsWith(kWildcard);
    const bool trailing = text.endsWith(kWildcard);
    const QString core = text.mid(leading ? 1 : 0, text.size() - (leading ? 1 : 0) - (trailing ? 1 : 0));
    const bool plain = !core.isEmpty() && !core.contains(kWildcard) && !core.contains(u'%') &&
                       !core.contains(u'_') && !core.contains(u',');
    if (!plain || (leading && trailing))
        return {u"SELECT Word, ZL FROM WordMean WHERE Meaning LIKE ? ORDER BY rowid"_s,
                {meaningPattern(text)}};
    const QString select =
        u"SELECT Word, ZL FROM WordMean WHERE rowid IN (SELECT Mean FROM MeaningWords WHERE "_s;
    if (leading)
        return {select + u"Reversed >= ? AND Reversed < ?) ORDER BY rowid"_s,
                {reversed(core), QString(reversed(core) + kAfterEveryText)}};
    if (trailing)
        return {select + u"Word >= ? AND Word < ?) ORDER BY rowid"_s,
                {core, QString(core + kAfterEveryText)}};
    return {select + u"Word = ?) ORDER BY rowid"_s, {core}};
}

} // namespace

void GetCnWord3(const WordDb& words, const QString& text, QStringList& headwords, QStringList& senseLines,
                QStringList& enSents, QStringList& cnSents) {
    guarded(u"7205 ", u"Cn:"_s + text + u","_s, [&] {
        const QSqlDatabase db = words.connection();
        // One statement per sense, prepared once per lookup: a wildcard query reads thousands of
        // senses. The example is the sentence of the sense's first WordSent row, as hSentID gives it.
        const QString senseWithExample =
            u"SELECT x.Word, x.WordClass, x.CnMean, s.ID, s.EnSent, s.CnSent FROM %1 x "
            u"LEFT JOIN Sentences s ON s.ID = "
            u"(SELECT Sent FROM WordSent WHERE Word = x.ID AND Kind = ? ORDER BY rowid LIMIT 1) "
            u"WHERE x.ID = ?"_s;
        PreparedStatement wordSense(db, senseWithExample.arg(SensesTable(EntryKind::Word)));
        PreparedStatement phraseSense(db, senseWithExample.arg(SensesTable(EntryKind::Phrase)));
        // One read transaction keeps the file's shared lock for the whole lookup instead of taking
        // and releasing it (and checking the file) around each of thousands of statements.
        Transaction reading(db);
        const MeaningQuery query = meaningQuery(text);
        for (Records rows = QueryRows(db, query.sql, query.params); !rows.eof(); rows.next()) {
            const EntryKind kind = EntryKindFromStored(rows[1].toInt()).value_or(EntryKind::Word);
            const qint32 id = DecodeMeaningIndex(rows[0].toString());
            Records row = (kind == EntryKind::Word ? wordSense : phraseSense).query({StoredNumber(kind), id});
            if (row.eof() || row[0].toString().isEmpty())
                continue;
            QString en;
            QString cn;
            if (!row[3].isNull()) {
                en = DecodeSentence(row[3].toInt(), row[4].toString(), kSentenceKind);
                cn = row[5].toString();
            }
            headwords.append(DecodeEntryWord(id, qint16(StoredNumber(kind)), row[0].toString()));
            senseLines.append(row[1].toString() + u' ' + DecodeMeaning(id, row[2].toString()));
            enSents.append(en);
            cnSents.append(cn);
        }
        reading.commit();
    });
}
