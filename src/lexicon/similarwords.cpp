// SPDX-License-Identifier: GPL-3.0-or-later

#include "similarwords.h"

#include "drawdistinct.h"
#include "guarded.h"
#include "jiaomi.h"
#include "sql.h"
#include "vocabulary.h"

using namespace Qt::StringLiterals;

namespace {

// Wrong choices offered besides the right word.
constexpr int kWrongChoices = 2;
// Shorter words have no other spelling.
constexpr qsizetype kShortestVariant = 3;

// Appends up to two of `pieces`, different places drawn at random.
void AppendDrawn(const QStringList& pieces, QStringList& choices) {
    // DrawDistinct yields 1-based places, hence the minus one when indexing `pieces`.
    for (int place : DrawDistinct(static_cast<int>(pieces.size()), kWrongChoices))
        choices.append(pieces.at(place - 1));
}

// `text` as a LIKE pattern that matches it literally.
QString LikeLiteral(const QString& text) {
    QString escaped = text;
    // The backslash is escaped first, so the backslashes added for % and _ are not doubled. For
    // example, "50%_a" becomes "50\%\_a", matching the ESCAPE '\' clause below.
    escaped.replace(u'\\', u"\\\\"_s);
    escaped.replace(u'%', u"\\%"_s);
    escaped.replace(u'_', u"\\_"_s);
    return escaped;
}

} // namespace

void GetLeisiword(const QSqlDatabase& wordDb, qint32 senseId, qint32 sentId, const QString& word,
                  EntryKind kind, QStringList& choices) {
    // Cleared first, so the caller gets an empty list whenever nothing is found or the lookup
    // fails.
    choices.clear();
    const QString context = u"WordID:"_s + QString::number(senseId) + u",SentID:"_s +
                            QString::number(sentId) + u",Word:"_s + word + u",Kind:"_s + u","_s;
    guarded(u"7175 ", context, [&] {
        if (word.isEmpty())
            return;
        const bool words = kind == EntryKind::Word;

        // The list chosen for this sense in this example.
        Records chosen =
            QueryRows(wordDb,
                      u"SELECT LeisiWords FROM "_s + (words ? u"LeisiWord"_s : u"LeisiPhrase"_s) +
                          u" WHERE WordID = ? AND SentID = ?"_s,
                      {senseId, sentId});
        QString similar;
        if (!chosen.eof())
            similar = DecodeSimilarWords(senseId, chosen.value(0).toString());
        if (!similar.isEmpty()) {
            // The right word always comes first, followed by the drawn wrong choices.
            choices.append(word);
            AppendDrawn(similar.split(u','), choices);
            return;
        }

        // Otherwise a group of mutually similar words that holds the word: ",big,large,huge,".
        Records groups = QueryRows(wordDb,
                                   u"SELECT Word FROM "_s + (words ? u"LeisiWord1"_s : u"LeisiPhrase1"_s) +
                                       u" WHERE Word LIKE ? ESCAPE '\\'"_s,
                                   {QString(u"%,"_s + LikeLiteral(word) + u",%"_s)});
        if (groups.eof())
            return;
        QString group = groups.value(0).toString();
        choices.append(word);
        // Only the first matching group is used. Removing ",big," and then the outer commas turns
        // ",big,large,huge," into "large,huge", leaving only the other words to draw from.
        group.replace(u","_s + word + u","_s, u","_s);
        group = group.mid(1, group.size() - 2);
        AppendDrawn(group.split(u','), choices);
    });
}

QString hSameWord(const QSqlDatabase& wordDb, const QString& word) {
    // Words shorter than three characters, or containing an apostrophe or a space, return empty
    // without a query.
    if (word.size() < kShortestVariant || word.contains(u'\'') || word.contains(u' '))
        return {};
    return guarded(u"7145 ", u"Word:"_s + word + u","_s, QString(), [&] {
        Records rows = QueryRows(wordDb, u"SELECT Word1, Word2 FROM SameWords WHERE Word1 = ? OR Word2 = ?"_s,
                                 {word, word});
        if (rows.eof())
            return QString();
        const QString word1 = rows.value(0).toString();
        const QString word2 = rows.value(1).toString();
        // Only the first matching row is used, and the other column of that pair is returned.
        if (word1 == word)
            return word2;
        if (word2 == word)
            return word1;
        return QString();
    });
}
