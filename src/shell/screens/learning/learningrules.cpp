// SPDX-License-Identifier: GPL-3.0-or-later

#include "learningrules.h"

#include "ask.h"
#include "job.h"
#include "texthelpers.h"
#include "vocabulary.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr float kGoodGrip = 1.0f;
constexpr float kAverageGrip = 0.61f;

const QString kCrLf = u"\r\n"_s;

// The scale: digits 0..5, each with a zone of x (borders excluded); the marker only shows inside
// the scale's inner area.
constexpr int kScaleDigits = 6;
constexpr int kScaleInnerLeft = 76;
constexpr int kScaleRightMargin = 9;
constexpr int kScaleTopMargin = 6;
constexpr int kScaleFirstZoneEnd = 88;
constexpr int kScaleZoneStart = 96; // digit 1; digit d starts 20·(d − 1) further right
constexpr int kScaleZoneStep = 20;
constexpr int kScaleZoneWidth = 11;

// The headings of the more-info box that stand out, and the note that follows the meanings.
constexpr std::array<QStringView, 4> kMoreInfoHeadings{u"记忆技巧", u"典型例句", u"其它词义", u"错误选择"};
constexpr QStringView kNoteStart = u"[注";
constexpr int kNoteLength = 24;

// Tests one UTF-16 code unit, so each half of a surrogate pair counts as outside ASCII.
bool isAscii(QChar c) {
    return c.unicode() < 128;
}

} // namespace

// Each score lands in one class, tested top down: 1.2 excellent, 1.0 good, 0.61 average (the bound
// is inclusive), 0.6 poor. A NaN fails every comparison and counts as poor; an empty list gives
// four zeros.
GripCounts CountGrips(const QList<float>& grips) {
    GripCounts counts;
    for (const float g : grips) {
        if (g > kGoodGrip)
            ++counts.excellent;
        else if (g == kGoodGrip)
            ++counts.good;
        else if (g >= kAverageGrip)
            ++counts.average;
        else
            ++counts.poor;
    }
    return counts;
}

// Meaning and any other item fall to the default and use CnGrip.
float PassGrip(const GripAsk& entry, LearningItem learnItem) {
    switch (learnItem) {
    case LearningItem::Spelling:
        return entry.EnGrip;
    case LearningItem::Dictation:
        return entry.DictGrip;
    default:
        return entry.CnGrip;
    }
}

QString GroupSummaryHeading() {
    return u"本组单词全部学习完毕，下面是学习结果："_s;
}

// The heading comes from GroupSummaryHeading and the last line from GroupSummaryGoOn, so a caller
// can find either in this text by the same string.
QString GroupSummaryText(const GripCounts& counts) {
    return kCrLf + kCrLf + kCrLf + u"          "_s + GroupSummaryHeading() + kCrLf + kCrLf +
           u"       优秀："_s + QString::number(counts.excellent) + u"个，良好："_s +
           QString::number(counts.good) + u"个，一般："_s + QString::number(counts.average) + u"个，差："_s +
           QString::number(counts.poor) + u"个。"_s + kCrLf + kCrLf +
           u"       说明：生疏的单词已经记录在数据中，以后将被重点学习。"_s + kCrLf +
           u"       本组单词下一次的复习时间将根据各单词的熟悉度由程序自动安排，生疏者将被优先复习。"_s +
           kCrLf + kCrLf + u"       "_s + GroupSummaryGoOn() + kCrLf;
}

QString GroupSummaryGoOn() {
    return u"按回车键或点击右下角“继续”键学习其它单词；或点击左上角“返回”键学习其它项目。"_s;
}

// The name is compared without regard to case, so "USER1" also gets the reminder without a name;
// any other name, an empty one included, is placed between the leading blank and the comma.
QString RestReminderText(const QString& userName) {
    if (userName.compare(u"user1"_s, Qt::CaseInsensitive) == 0)
        return u" 辛苦了,休息一下吧！"_s;
    return u" "_s + userName + u",辛苦了,请休息一会！"_s;
}

QString EmptyRangeText(const QString& range) {
    return u"在“"_s + range + u"”范围内没有需要学习的单词，可返回到首页将学习范围更改为“智能安排”！"_s;
}

QString SentenceWord(const Ask& ask) {
    return ask.SentKind == StoredNumber(SentenceKind::Sentence) ? u"例句"_s : u"搭配"_s;
}

// An item without an English example gets the texts about the word alone; otherwise all three
// texts use the word SentenceWord picks.
MeaningQuestionTexts MeaningQuestionTextsOf(const Ask& ask) {
    if (ask.EnSent.isEmpty())
        return {
            u"回顾单词的含义，根据熟悉情况进行选择："_s,
            u"操作提示：1）回顾单词的意思；2）做出选择；3）在选项处右击鼠标学习下一个；4）也可点击“下一个”继续。"_s,
            u"的意思你知道吗？"_s};
    const QString sentWord = SentenceWord(ask);
    return {u"回顾红色部分在"_s + sentWord + u"中的含义，根据熟悉情况进行选择："_s,
            u"操作提示：1）回顾红色单词在"_s + sentWord +
                u"中的意思；2）做出选择；3）在选项处右击鼠标学习下一个；4）也可点击“下一个”继续。"_s,
            u"在"_s + sentWord + u"中的意思你知道吗？"_s};
}

// The word is trimmed first, so outer blanks do not count. A phrase counts its words split on
// blanks, skipping empty pieces: "look  after" gives 2. A word counts its characters: "apple"
// gives "(a5)". An empty word gives an empty first letter and 0.
QString LengthHint(const Ask& ask) {
    const QString word = ask.Word.trimmed();
    const QString first = word.left(1);
    if (ask.Kind == EntryKind::Phrase) {
        const auto words = word.split(u' ', Qt::SkipEmptyParts).size();
        return u"(词组："_s + first + QString::number(words) + u")"_s;
    }
    return u"("_s + first + QString::number(word.size()) + u")"_s;
}

// Each piece of the bracket-free note takes as many characters of the word as it has: "re port" on
// "reporter" gives "re", "port", then the rest "er". On "report" nothing is left to append. Once
// the word is used up, the loop returns the parts so far. A piece longer than what remains takes
// only the remainder.
QStringList EtymonParts(const QString& text, const QString& etymon) {
    const QString word = text.trimmed();
    const QStringList pieces = DropBrackets(etymon).split(u' ', Qt::SkipEmptyParts);
    QStringList parts;
    qsizetype at = 0;
    for (const QString& piece : pieces) {
        if (at >= word.size())
            return parts; // the word is shorter: printing stops at an empty part
        parts.append(word.mid(at, piece.size()));
        at += piece.size();
    }
    if (at < word.size())
        parts.append(word.mid(at));
    return parts;
}

// Only the typed text is walked. Typed letters past the word's end count as different, but a typed
// text that is a strict prefix of the word shows no difference: "app" against "apple" gives
// differs false and prefix "app", while "apxle" gives differs true and prefix "ap".
LetterComparison CompareLetters(const QString& typed, const QString& word) {
    LetterComparison result;
    qsizetype firstDifference = -1;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const bool same = i < word.size() && typed[i] == word[i];
        result.letters.append({typed[i], same});
        if (!same && firstDifference < 0)
            firstDifference = i;
    }
    result.differs = firstDifference >= 0;
    result.prefix = result.differs ? typed.left(firstDifference) : typed;
    return result;
}

// A wrong answer shows the wrong picture only when `mistaken` is set; otherwise it gets no mark. A
// right answer with inGrip 0 or below takes the first picture of its set.
QString MarkPictureName(LearningItem learnItem, bool isRight, bool mistaken, float inGrip) {
    const bool meaning = learnItem == LearningItem::Meaning;
    if (!isRight && mistaken)
        return meaning ? u"error.jpg"_s : u"error2.jpg"_s;
    if (!isRight)
        return QString();
    if (inGrip <= 0.0f)
        return meaning ? u"Right1.jpg"_s : u"Right12.jpg"_s;
    return meaning ? u"Right2.jpg"_s : u"Right22.jpg"_s;
}

// -1 marks an unset hand-set familiarity, and the test is exact, so any other value, 0 included,
// counts as set.
float ScaleValue(const Ask& ask) {
    return ask.NewSuxidu != -1.0f ? ask.NewSuxidu : ask.LastSuxidu;
}

// Half-open intervals: 2.0 gives 2, 5.99 gives 5, and 6.0 or a negative value gives -1.
int ScaleRedDigit(float value) {
    for (int i = 0; i < kScaleDigits; ++i) {
        if (static_cast<float>(i) <= value && value < static_cast<float>(i + 1))
            return i;
    }
    return -1;
}

// All bounds are exclusive. With the point inside the inner area, x = 80 gives 0 (below 88). Digit
// 1's zone is 97..106 (x > 96 and x < 107) and digit 5's is 177..186. x = 90 lies between the
// zones of 0 and 1 and gives -1.
int ScaleDigitAt(int x, int y, int width, int height) {
    if (!(x > kScaleInnerLeft && x < width - kScaleRightMargin && y > kScaleTopMargin &&
          y < height - kScaleTopMargin))
        return -1;
    if (x < kScaleFirstZoneEnd)
        return 0;
    for (int digit = 1; digit < kScaleDigits; ++digit) {
        const int start = kScaleZoneStart + kScaleZoneStep * (digit - 1);
        if (x > start && x < start + kScaleZoneWidth)
            return digit;
    }
    return -1;
}

// Counts of 0 or below are treated as the first showing.
ChoiceTone ChoiceToneOf(int keyCnts) {
    if (keyCnts <= 1)
        return ChoiceTone::FirstShowing;
    if (keyCnts == 2)
        return ChoiceTone::SecondShowing;
    return ChoiceTone::LaterShowing;
}

// Being on screen outranks deletion, and deletion outranks progress.
MarkTone ProgressMarkTone(const Ask& ask, bool onScreen) {
    if (onScreen)
        return MarkTone::OnScreen;
    if (ask.Del)
        return MarkTone::Deleted;
    return ask.Jindu > 0.0f ? MarkTone::Progressed : MarkTone::Waiting;
}

// Each mark goes to place Sequence − 1. The list grows to the highest sequence, and places no
// question fills stay Waiting. Sequence 0 or below gives no mark. When two questions share a
// Sequence, the one visited later sets the tone.
QList<MarkTone> ProgressMarkTones(const Job& job, const Ask* onScreen) {
    QList<MarkTone> tones;
    job.Asks.forEach([&](const Job::AskPtr& ask) {
        const int place = ask->Sequence - 1;
        if (place < 0)
            return;
        if (tones.size() <= place)
            tones.resize(place + 1, MarkTone::Waiting);
        tones[place] = ProgressMarkTone(*ask, ask.get() == onScreen);
    });
    return tones;
}

// The sections follow in a fixed order: example, memory aid, other meanings. Each one after the
// first is set off by a blank line, and empty fields are left out. The example needs only
// firstEnSent, while the future note is added only when other meanings exist.
QString MoreInfoText(const MoreInfo& info) {
    const QString paragraph = u"\r\n\r\n"_s;
    QString text;
    if (!info.firstEnSent.isEmpty())
        text = u"典型例句："_s + info.firstEnSent + u" "_s + info.firstCnSent;
    if (!info.etymonMean.isEmpty()) {
        if (!text.isEmpty())
            text += paragraph;
        text += u"记忆技巧："_s + info.etymonMean;
    }
    if (!info.otherMeanings.isEmpty()) {
        if (!text.isEmpty())
            text += paragraph;
        text += u"其它词义："_s + info.otherMeanings;
        if (info.withFutureNote)
            text += u"\r\n\r\n\r\n[注：其它词义的学习将根据接力顺序逐步安排]"_s;
    }
    return text;
}

// Only the first occurrence of each heading is found. The note span is clipped at the text's end:
// a note at index 10 of a 20-character text gets length 10. Heading spans come in the fixed
// heading order, then the note, not by position.
QList<TextSpan> MoreInfoSpans(const QString& text) {
    QList<TextSpan> spans;
    for (const QStringView heading : kMoreInfoHeadings) {
        const qsizetype at = text.indexOf(heading);
        if (at >= 0)
            spans.append({int(at), int(heading.size()), SpanTone::Heading});
    }
    const qsizetype note = text.indexOf(kNoteStart);
    if (note >= 0)
        spans.append({int(note), int(std::min<qsizetype>(kNoteLength, text.size() - note)), SpanTone::Note});
    return spans;
}

// Positions count words from 1 and leave punctuation out. In "Go , now", "now" is at j = 2 with
// one punctuation token before it, so its position is 2. A punctuation token is never red.
QList<LineToken> ExampleLineTokens(const QString& enSent, const QList<int>& places) {
    QStringList words;
    SplitSentence(enSent.trimmed(), words);
    QList<LineToken> tokens;
    int punctuation = 0;
    for (qsizetype j = 0; j < words.size(); ++j) {
        const bool punct = hIsPunct(words[j]);
        const int position = int(j) + 1 - punctuation;
        tokens.append({words[j], !punct && places.contains(position)});
        if (punct)
            ++punctuation;
    }
    return tokens;
}

// Empty pieces are skipped, so back() always has a character. "apple" is a word, while a piece
// ending in a Chinese character, or one like "(n.)" ending in ")", is not.
QList<TypedPiece> TypedPieces(const QString& typedAnswers) {
    QList<TypedPiece> pieces;
    for (const QString& piece : typedAnswers.split(u' ', Qt::SkipEmptyParts)) {
        const QChar last = piece.back();
        pieces.append({piece, isAscii(last) && last != u')'});
    }
    return pieces;
}

// A piece ending outside ASCII counts as a meaning whatever its start. A piece ending in ASCII
// counts as a word only if it also starts in ASCII, so a piece starting outside ASCII and ending
// in ASCII counts as neither.
bool DictationHasWordAndMeaning(const QString& typedAnswers) {
    bool meaning = false;
    bool word = false;
    for (const QString& piece : typedAnswers.split(u' ', Qt::SkipEmptyParts)) {
        if (!isAscii(piece.back()))
            meaning = true;
        else if (isAscii(piece.front()))
            word = true;
    }
    return meaning && word;
}

// An empty text gives false.
bool EndsOutsideAscii(QStringView text) {
    return !text.isEmpty() && !isAscii(text.back());
}

bool HasNonAscii(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !isAscii(c); });
}

// Meaning and any other item get the short caption.
QString DeletedCaption(LearningItem learnItem, const QString& deletedText) {
    switch (learnItem) {
    case LearningItem::Spelling:
        return u"（已经删除 "_s + deletedText + u" 的拼写学习项）"_s;
    case LearningItem::Dictation:
        return u"（已经删除 "_s + deletedText + u" 的听写学习项）"_s;
    default:
        return u" (已经删除 "_s + deletedText + u")"_s;
    }
}

QString FamiliarityCaption(LearningItem learnItem) {
    switch (learnItem) {
    case LearningItem::Spelling:
        return u"（点击左边的数字或输入相应的数字可设置拼写熟悉度）"_s;
    case LearningItem::Dictation:
        return u"（点击左边的数字或输入相应的数字可设置听写熟悉度）"_s;
    default:
        return u"（点击左边的数字键可设置词义熟悉度）"_s;
    }
}

QString FamiliarityTooltip(LearningItem learnItem) {
    switch (learnItem) {
    case LearningItem::Spelling:
        return u"根据熟悉情况设置或修改一个单词的拼写熟悉度"_s;
    case LearningItem::Dictation:
        return u"根据熟悉情况设置或修改一个单词的听写熟悉度"_s;
    default:
        return u"根据熟悉情况设置或修改一个单词的词义熟悉度"_s;
    }
}

QString PreviewStatusText(const ReviewCounts& counts) {
    return u"学习数量: "_s + QString::number(counts.WordCnt) + u"个单词，"_s +
           QString::number(counts.PhraseCnt) + u"个词组。"_s;
}
