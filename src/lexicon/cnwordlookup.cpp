#include "cnwordlookup.h"

#include "guarded.h"
#include "jiaomi.h"
#include "lookups_p.h"
#include "sentencelookup.h"
#include "sql.h"
#include "worddb.h"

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

} // namespace

void GetCnWord3(const WordDb& words, const QString& text, QStringList& headwords, QStringList& senseLines,
                QStringList& enSents, QStringList& cnSents) {
    guarded(u"7205 ", u"Cn:"_s + text + u","_s, [&] {
        const QSqlDatabase db = words.connection();
        const SentenceLookup sentences(words, QSqlDatabase());
        for (Records rows =
                 QueryRows(db, u"SELECT Word, ZL FROM WordMean WHERE Meaning LIKE ? ORDER BY rowid"_s,
                           {meaningPattern(text)});
             !rows.eof(); rows.next()) {
            const EntryKind kind = EntryKindFromStored(rows[1].toInt()).value_or(EntryKind::Word);
            const qint32 sense = DecodeMeaningIndex(rows[0].toString());
            Records row = QueryRows(
                db, u"SELECT Word, WordClass, CnMean FROM "_s + SensesTable(kind) + u" WHERE ID = ?"_s,
                {sense});
            if (row.eof() || row[0].toString().isEmpty())
                continue;
            const QString headword = DecodeEntryWord(sense, qint16(StoredNumber(kind)), row[0].toString());
            const QString meaning = DecodeMeaning(sense, row[2].toString());
            QString en;
            QString cn;
            const qint32 sent = sentences.hSentID(sense, kind);
            Records example = QueryRows(db, u"SELECT EnSent, CnSent FROM Sentences WHERE ID = ?"_s, {sent});
            if (!example.eof()) {
                en = DecodeSentence(sent, example[0].toString(), kSentenceKind);
                cn = example[1].toString();
            }
            headwords.append(headword);
            senseLines.append(row[1].toString() + u' ' + meaning);
            enSents.append(en);
            cnSents.append(cn);
        }
    });
}
