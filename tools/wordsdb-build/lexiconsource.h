// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <utility>

class PinyinTable;

// The content of a lexicon source folder (described in FORMAT.md), read, checked and numbered:
// everything the word database is written from. Indices point into the lists of LexiconSource.

// Where a value came from, for messages about it.
// The kind of an entry as the source gives it: 1 word, 2 phrase (EntryKind's stored numbers).
inline bool IsWordKind(qint16 kind) {
    return kind == StoredNumber(EntryKind::Word);
}
// The kind of a sentence row: 1 example sentence, 2 short example phrase.
inline bool IsSentenceKind(qint16 kind) {
    return kind == StoredNumber(SentenceKind::Sentence);
}

struct SourceRef {
    QString file;
    int line = 0;
};

struct LexEntry {
    QString headword;
    qint16 kind = 1;
    QString phonetic;
    int cnt1 = 1;
    qint32 indexId = 0;
    QList<int> senses; // in the order of senses.tsv
    QList<int> items;  // in item ID order
    SourceRef at;
};

struct LexSense {
    int entry = -1;
    int number = 0;
    QString wordClass;
    QString meaning;
    QString partPhone;
    QString phonetic; // the sense's own transcription; empty: the headword's
    int cnt = 0;
    int nandu = 1;
    qint32 id = 0;
    int item = -1;
    SourceRef at;
};

// A learning item of meaning: several senses of a word (items.tsv), or one sense.
struct LexItem {
    int entry = -1;
    QList<int> senses;
    QString meaning; // the combined meaning shown for the item
    qint32 id = 0;
    SourceRef at;
};

struct LexBookRow {
    int item = -1;
    QString unit;
};

struct LexBook {
    qint32 id = 0;
    QString name;
    QList<LexBookRow> rows;
    SourceRef at;
};

struct LexSentence {
    qint32 id = 0;
    qint16 kind = 1;
    QString english;
    QString chinese;
    SourceRef at;
};

// One word of a sentence linked to a sense (a row of DCJZ or DCDY).
struct LexOccurrence {
    int sense = -1;
    int sentence = -1;
    int position = 0;
    int order = 0; // row of links.tsv, to keep the author's order at one position
};

// A sentence that is an example of a sense (a row of WordSent or WordPhrase).
struct LexExample {
    int sense = -1;
    int sentence = -1;
    int nandu = 0;
};

struct LexSimilar {
    int sense = -1;
    int sentence = -1;
    QString words; // comma-separated
    SourceRef at;
};

struct LexGroup {
    qint16 kind = 1;
    QStringList words;
};

struct LexEtymon {
    int entry = -1;
    QString etymon;
    QString explanation;
    QString rule;
    SourceRef at;
};

struct LexIrregularVerb {
    QString word;
    QString past;
    QString participle;
};

struct LexHint {
    QString name;
    QString content;
};

struct LexiconSource {
    QList<LexEntry> entries;
    QList<LexSense> senses;
    QList<LexItem> items; // in item ID order
    QList<LexBook> books;
    QList<LexSentence> sentences;
    QList<LexOccurrence> occurrences;
    QList<LexExample> examples;
    QList<LexSimilar> similar;
    QList<LexGroup> groups;
    QList<std::pair<QString, QString>> variants;
    QList<LexIrregularVerb> irregularVerbs;
    QList<std::pair<QString, QString>> irregularPlurals;
    QList<LexEtymon> etymons;
    QStringList activeWords;
    QList<LexHint> hints;
    // The whole pinyin of each Chinese meaning word (pinyin, word), when pinyin tables were given.
    QList<std::pair<QString, QString>> meaningSpellings;
};

// Reads and checks the source folder `dir`. `pinyin` (may be null or empty) fills empty PartPhone
// fields. The first bad row is thrown as SourceError.
LexiconSource ReadLexiconSource(const QString& dir, const PinyinTable* pinyin);

// A sense as the program shows it: the word class immediately followed by the meaning.
QString SenseLine(const LexSense& sense);
