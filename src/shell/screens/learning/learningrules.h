// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gripask.h"
#include "statistics.h"
#include "vocabulary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class Ask;
class Job;

// The fixed rules of the learning screens that need no widget: the texts they compose, the
// colours and pictures they choose and the layouts they compute. The group driver, the answer
// input and the question screen apply them.

// ---- Group-end summary

// The summary's four counts of one pass's scores: excellent g > 1, good g = 1, average
// 0.61 <= g < 1, poor g < 0.61.
struct GripCounts {
    int excellent = 0;
    int good = 0;
    int average = 0;
    int poor = 0;
    bool operator==(const GripCounts&) const = default;
};
GripCounts CountGrips(const QList<float>& grips);

// The score of `entry` in the pass of learning item `learnItem` (1 CnGrip, 2 EnGrip, 3 DictGrip).
float PassGrip(const GripAsk& entry, LearningItem learnItem);

// The summary text, lines ended by CR LF; the heading line is the one to stand out.
QString GroupSummaryText(const GripCounts& counts);
// The heading of the summary, as it appears in GroupSummaryText.
QString GroupSummaryHeading();
// How to go on from the summary: its last line, also the operation hint while it shows.
QString GroupSummaryGoOn();

// ---- Group start

// Above this many questions shown since the last reminder, the next group start reminds of a rest.
inline constexpr int kRestAfterQuestions = 500;
// Learners with more than this many entries taken into learning are reminded of an incomplete
// voice library when a question has no recording.
inline constexpr int kVoiceReminderEntries = 100;
// The rest reminder: the first user of a first start is addressed without his name.
QString RestReminderText(const QString& userName);
// No item of `range` is due.
QString EmptyRangeText(const QString& range);

// ---- Question screens

// The texts of a meaning question: its title, its operation hint and the question the key line
// asks after the word on learning way 2. They point at the example (例句) or the collocation (搭配)
// the question shows; an item without either is asked about the word itself.
struct MeaningQuestionTexts {
    QString title;
    QString useHint;
    QString keyQuestion;
};
MeaningQuestionTexts MeaningQuestionTextsOf(const Ask& ask);
// What the question's example is called: "例句" for a sentence, "搭配" for a collocation.
QString SentenceWord(const Ask& ask);

// The length hint of a spelling question: "(a5)" for the word apple, "(词组：l2)" for look after.
QString LengthHint(const Ask& ask);

// The parts into which a word-formation note (etymon, e.g. "re port" or "re (back) port") cuts
// `text`, printed alternately in navy and red starting with navy. The text beyond the note's parts
// is one more part; a text shorter than the note ends at the part it reaches.
QStringList EtymonParts(const QString& text, const QString& etymon);

// The letter-by-letter comparison of a wrong typed answer with the word.
struct ComparedLetter {
    QChar letter;
    bool same = false; // same letter at the same place of the word
};
struct LetterComparison {
    QList<ComparedLetter> letters;
    bool differs = false; // a letter differs, or the text runs past the word
    QString prefix;       // the text before the first letter that differs
};
LetterComparison CompareLetters(const QString& typed, const QString& word);

// The picture of the right/wrong mark: wrong (`mistaken` and not right), right and quick
// (inGrip <= 0), right but slow; meaning questions have their own set. Empty: no mark.
QString MarkPictureName(LearningItem learnItem, bool isRight, bool mistaken, float inGrip);

// The familiarity the scale shows: the hand-set one when set, else the one before the group.
float ScaleValue(const Ask& ask);
// The digit 0..5 the scale shows in red for `value` (i <= value < i + 1); -1 for none.
int ScaleRedDigit(float value);
// The digit whose zone on the scale (`width` × `height`) holds the point (x, y); -1 for none.
int ScaleDigitAt(int x, int y, int width, int height);

// How the three choices are drawn: by how often the question has been shown in the group.
enum class ChoiceTone { FirstShowing, SecondShowing, LaterShowing };
ChoiceTone ChoiceToneOf(int keyCnts);

// How the progress mark of a question is drawn: the question on screen, a deleted item, a
// question with progress in this group, any other.
enum class MarkTone { OnScreen, Deleted, Progressed, Waiting };
MarkTone ProgressMarkTone(const Ask& ask, bool onScreen);
// The tones of a group's progress marks by composition order (Sequence 1 first).
QList<MarkTone> ProgressMarkTones(const Job& job, const Ask* onScreen);

// The more-info box: the entry's typical example, its memory aid and its other meanings.
struct MoreInfo {
    QString firstEnSent;
    QString firstCnSent;
    QString etymonMean;
    QString otherMeanings;
    bool withFutureNote = false; // the note that the other meanings come later
};
QString MoreInfoText(const MoreInfo& info);
// Ranges of the more-info text to set off: the first of each heading, and the note.
enum class SpanTone { Heading, Note };
struct TextSpan {
    int start = 0;
    int length = 0;
    SpanTone tone = SpanTone::Heading;
    bool operator==(const TextSpan&) const = default;
};
QList<TextSpan> MoreInfoSpans(const QString& text);

// The example-sentence line: the tokens of the English example with the entry's own words (its
// link positions, punctuation tokens not counted) marked red.
struct LineToken {
    QString text;
    bool red = false;
};
QList<LineToken> ExampleLineTokens(const QString& enSent, const QList<int>& places);

// The answers typed so far as the key-list line prints them: a piece ending in an ASCII character
// other than ")" (a word) large, any other piece (a meaning) small.
struct TypedPiece {
    QString text;
    bool word = false;
};
QList<TypedPiece> TypedPieces(const QString& typedAnswers);

// A dictation answer is complete once the typed answers hold a meaning (a piece ending outside
// ASCII) and a word (a piece beginning and ending in ASCII).
bool DictationHasWordAndMeaning(const QString& typedAnswers);

// True when the last character of `text` lies outside ASCII.
bool EndsOutsideAscii(QStringView text);
// True when `text` holds a character outside ASCII.
bool HasNonAscii(QStringView text);

// The caption under the answer area after a deletion, by learning item.
QString DeletedCaption(LearningItem learnItem, const QString& deletedText);
// The caption that invites setting the familiarity, and the scale's tooltip, by learning item.
QString FamiliarityCaption(LearningItem learnItem);
QString FamiliarityTooltip(LearningItem learnItem);

// The status line in preview: the words and phrases met in the book.
QString PreviewStatusText(const ReviewCounts& counts);
