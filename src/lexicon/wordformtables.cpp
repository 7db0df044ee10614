// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordformtables.h"

#include "similarwords.h"
#include "sql.h"
#include "worddb.h"

using namespace Qt::StringLiterals;

// Only a reference is kept, so the WordDb must outlive this object; each call fetches its current
// connection.
WordDbFormTables::WordDbFormTables(const WordDb& words)
    : m_words(words) {}

bool WordDbFormTables::hasHeadword(const QString& word) const {
    // LIMIT 1 suffices: only whether a row exists matters.
    return !QueryRows(m_words.connection(), u"SELECT 1 FROM WordPhone WHERE Word = ? LIMIT 1"_s, {word})
                .eof();
}

std::optional<QString> WordDbFormTables::singularOfPlural(const QString& plural) const {
    // ORDER BY rowid makes the first stored row win when one plural has several singulars.
    Records row =
        QueryRows(m_words.connection(),
                  u"SELECT Word FROM Pluralities WHERE Plurality = ? ORDER BY rowid LIMIT 1"_s, {plural});
    // nullopt tells "no irregular plural" apart from a row that holds an empty text.
    if (row.eof())
        return std::nullopt;
    return row[0].toString();
}

QString WordDbFormTables::pluralOfSingular(const QString& singular) const {
    // Unlike singularOfPlural, a missing row does not give an optional, only the text QueryValue
    // returns.
    return QueryValue(m_words.connection(),
                      u"SELECT Plurality FROM Pluralities WHERE Word = ? ORDER BY rowid LIMIT 1"_s,
                      {singular})
        .toString();
}

std::optional<FormTables::VerbForms> WordDbFormTables::verbForms(const QString& verb) const {
    Records row =
        QueryRows(m_words.connection(),
                  u"SELECT Word, Guoqu1, Guoqu2 FROM Tenses WHERE Word = ? ORDER BY ID LIMIT 1"_s, {verb});
    if (row.eof())
        return std::nullopt;
    return VerbForms{row[0].toString(), row[1].toString(), row[2].toString()};
}

QList<FormTables::VerbForms> WordDbFormTables::verbsWithFormText(const QString& form) const {
    // instr() finds the text literally, whatever characters it holds.
    QList<VerbForms> verbs;
    // A substring match, so a cell holding several forms is found by any one of them, and also by
    // a shorter text that lies inside a form.
    for (Records rows = QueryRows(m_words.connection(),
                                  u"SELECT Word, Guoqu1, Guoqu2 FROM Tenses "
                                  u"WHERE instr(Guoqu1, ?) > 0 OR instr(Guoqu2, ?) > 0 ORDER BY ID"_s,
                                  {form, form});
         !rows.eof(); rows.next())
        verbs.append({rows[0].toString(), rows[1].toString(), rows[2].toString()});
    return verbs;
}

bool WordDbFormTables::listHolds(WordList list, const QString& word) const {
    // Any list other than Adjectives or Verbs reads the nouns table.
    QString table = u"nouns"_s;
    if (list == WordList::Adjectives)
        table = u"adjs"_s;
    else if (list == WordList::Verbs)
        table = u"verbs"_s;
    return !QueryRows(m_words.connection(), u"SELECT 1 FROM "_s + table + u" WHERE Word = ? LIMIT 1"_s,
                      {word})
                .eof();
}

QString WordDbFormTables::otherSpelling(const QString& word) const {
    // Unlike the other methods, which throw, hSameWord reports its own failure and returns an
    // empty text.
    return hSameWord(m_words.connection(), word);
}
