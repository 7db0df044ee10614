// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exams.h"

#include <array>
#include <QString>
#include <QStringList>
#include <QTextStream>

// The figures of a built word database, read back from the file itself: what the learner gets.

struct BookFigures {
    QString name;
    int items = 0;
    int headwords = 0; // single words
    int phrases = 0;
    int askable = 0;      // items with headword and meaning (the program asks one without an example too)
    int withSentence = 0; // items whose examples include an example sentence with a translation
    int withCollocationOnly = 0;
    int withUntranslatedOnly = 0; // items whose only examples are English usage examples
    int withoutExample = 0;       // items with no example in the book's sentence table
    int withPlaceholder = 0;      // items shown with a placeholder made from the headword ("the X")
    int wordsWithPhonetic = 0;
    int entriesWithVoice = 0; // words and phrases with a voice file (when a voice folder was given)
    int tagCount = 0;         // ECDICT's count of the examination's tag (0 when unknown)
    QString below;            // the name of the book below (see BookBelow); empty for the first
    int orderHead = 0;        // distinct headwords at the start of the book (at most kOrderHead)
    int orderHeadNew = 0;     // of them, headwords the book below does not hold
    int longestPhraseRun = 0; // the most distinct phrases standing one after another
};

struct ContentFigures {
    std::array<BookFigures, kExamCount> books;
    int sentences = 0;
    int collocations = 0;
    int itemsGivenSentences = 0;     // items the linker left bare that found a sentence once more
    int itemsGivenUsageExamples = 0; // … that found an English usage example
    int itemsWithoutExample = 0;     // … that found none (converter's figures)
    int wordLinks = 0;               // DCJZ
    int phraseLinks = 0;             // DCDY
    int examples = 0;                // WordSent + WordPhrase
    int headwords = 0;
    int senses = 0;
    int etymons = 0;
    int irregularVerbs = 0;
    int irregularPlurals = 0;
    int variants = 0;
    int similarLists = 0;
    int similarGroups = 0;
    int activeWords = 0;
    bool voicesChecked = false;

    // Checks of what a teacher would see.
    int phonetics = 0;               // single words with a phonetic
    int phoneticsWithAsciiMarks = 0; // of them, written with ':' or '\'' instead of ː and ˈ
    int phoneticsWithLongShortO = 0; // of them, with the impossible long short o "ɒː"
    int senseTranscriptions = 0;     // senses with a transcription of their own (their class reads otherwise)
    int wordsWithSenseTranscriptions = 0; // … and the words they belong to
    int sentenceExamples = 0;             // example sentences of senses (WordSent rows)
    int untranslatedExamples = 0;         // of them, English usage examples without a translation
    int witnessedExamples = 0;        // of the others, whose Chinese translation shows the sense's meaning
    int grammarWordItems = 0;         // book items of grammar words (articles, pronouns, be, …)
    int similarChoices = 0;           // similar words offered as wrong choices (LeisiWord, all lists)
    int similarSynonyms = 0;          // of them, words that share a whole meaning with the sense
    int sensesWithSentences = 0;      // senses with example sentences
    int sensesOverExampleLimit = 0;   // of them, with more than kExamplesPerSense
    int sensesWithNearDuplicates = 0; // of them, with two examples differing by a few words only
    int shortExamples = 0;            // example sentences under kMinSentenceWords words
    int comfortableExamples = 0;      // example sentences of kPreferredMinWords to kPreferredMaxWords words
    int typoExamples = 0;             // example sentences whose translation has an evident typo
    int similarWordLists = 0;         // similar-word lists of word senses (LeisiWord)
    int paddedSimilarLists = 0;       // of them, lists with a word neither alike nor of the word's group
};

// Reads the figures of the database `dbPath`. `figuresPath` (may be empty) is the converter's
// figures file (ECDICT tag counts, what became of the items left without an example); `programFolder` (may be
// empty) is a folder with Voices/ to count voice files in. Throws Failure when the database cannot be read.
ContentFigures ReadContentFigures(const QString& dbPath, const QString& figuresPath,
                                  const QString& programFolder);

// The report as a table, one row per book, then the totals.
void PrintContentReport(const ContentFigures& figures, QTextStream& out);

// The quality bars the real database must meet; each failed bar as one line, empty when all hold:
// headwords within 20 % of the ECDICT tag count, at least 95 % of the items askable as a meaning
// question, no item shown with a placeholder made from its headword, at least 98 % of the single words with a
// phonetic; no phonetic with ASCII marks or "ɒː"; at least 70 % of the translated example sentences witnessed
// by their translation; no grammar word asked as a meaning item; at most 2 % of the similar-word choices
// sharing a whole meaning with the sense; at least 80 % of the first headwords of a book absent from the book
// below; at most kMaxPhraseRun phrases one after another; at most 1 % of the similar-word lists padded with a
// word that neither looks alike nor belongs to the word's group; no sense with more than kExamplesPerSense
// example sentences or with two that differ by a few words only, no example sentence under kMinSentenceWords
// words or with an evident typo in its translation.
QStringList FailedQualityBars(const ContentFigures& figures);

inline constexpr double kHeadwordTolerance = 0.20;
inline constexpr double kMinAskableShare = 0.95;
inline constexpr double kMinPhoneticShare = 0.98;
inline constexpr double kMinWitnessedShare = 0.70;
inline constexpr double kMaxSynonymChoiceShare = 0.02;
inline constexpr double kMinNewAtHeadShare = 0.80;
inline constexpr double kMaxPaddedListShare = 0.01;
inline constexpr int kMaxPhraseRun = 2;
