// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class WordDb;

// What the rest of the program shows about an entry, read from the word database and deciphered:
// headword texts, word classes, meanings, phonetics, the dictionary's short and full entries, the
// sense a word of a sentence stands for, and the help texts.
//
// Kinds: 1 a single word (tables Words, WordPhone), 2 a phrase (Phrases, PhraseIndex). Sentence
// kinds: 1 an example sentence (Sentences, DCJZ), 2 a short example phrase (Duanyu, DCDY).
// Each operation that has a location code reports its own failure through ReportError and returns
// what it has; hHelpContent throws its failure to the caller.
class EntryLookup {
public:
    // Whether a word as it stands in a sentence is a form of a headword ("went" of "go"); the
    // morphology's matcher.
    using FormTest = std::function<bool(const QString& headword, const QString& word)>;

    // The dictionary's short entry: up to three senses.
    struct ShortEntry {
        QString phonetic;
        QList<qint32> senseIds;
        QStringList wordClasses;
        QStringList meanings;
    };
    // The dictionary's full entry: the senses that have an example sentence, with the newest one.
    struct FullEntry {
        QString phonetic;
        QList<qint32> senseIds;
        QStringList wordClasses;
        QStringList meanings;
        QStringList enSents;
        QStringList cnSents;
    };

    explicit EntryLookup(const WordDb& words);

    // The headword of index ID `indexId` (Ciku1), trimmed; empty for index ID 0 or no row (7118).
    QString hCikuWord(qint32 indexId, EntryKind kind) const;
    // The headword of sense `wordId`; empty when there is no row (7241).
    QString hWord(qint32 wordId, EntryKind kind) const;
    // Headword, meaning and word class of sense `wordId`; all three empty without a row (7130).
    void GetTestWordInfo(qint32 wordId, EntryKind kind, QString& word, QString& cnMean,
                         QString& wordClass) const;
    // The same with the pinyin initials; without a row the outputs keep their values, the word class
    // is set only when stored. A failure is reported (7065) and ends the program (ProgramEnd).
    void GetTestWordInfo2(qint32 wordId, EntryKind kind, QString& wordClass, QString& word, QString& cnMean,
                          QString& partPhone) const;
    // The phonetic transcription of a single word; empty for a phrase, an empty text, an unknown
    // word or a word without one (7080).
    QString GetEnPhon(const QString& word) const;
    // The transcription of sense `wordId` of `word` where the word database gives the sense one of
    // its own (record n. ˈrekɔːd, v. rɪˈkɔːd), else the headword's (GetEnPhon).
    QString GetEnPhon(const QString& word, qint32 wordId) const;

    // The dictionary's short entry of `text` (a phrase when it contains a blank). Senses of a word
    // come in word-class order; of three senses whose first and third share a class that the
    // second lacks, the third moves up to second place. Nothing is written when `text` is not a
    // headword. A failure is reported (7235) and leaves `entry` unchanged.
    void GetWordInfo7(const QString& text, ShortEntry& entry) const;
    // The dictionary's full entry of `text`: every sense (in the order of the short entry) that an
    // example sentence contains, with the newest such sentence; senses without one are left out.
    // Nothing is written when `text` is not a headword; a failure (7210) leaves `entry` unchanged.
    void GetWordInfo5(const QString& text, FullEntry& entry) const;
    // Up to five sense lines (class + meaning) of `text`, most frequent first, joined by "；" (7200).
    QString hWordMean(const QString& text, EntryKind kind) const;

    // The sense that `word`, pointed at in sentence `sentId`, stands for, given the meaning that
    // point-and-translate showed (word class + meaning): the first linked sense, in sentence order,
    // whose meaning is the shown one (both without word classes) and of whose headword `word` is a
    // form; else the last linked sense; 0 when the sentence has no links or on a failure (7243).
    qint32 GetWordID(qint32 sentId, int sentKind, const QString& word, const QString& shownMean,
                     const FormTest& isFormOf) const;

    // Help text 8 (EnterMean2) or 14 (Suxidu); empty for other numbers or without a row.
    // A failure is thrown to the caller.
    QString hHelpContent(int hintNumber) const;

private:
    const WordDb& m_words;
};
