// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed rules of the learning screens: summary counts, texts, marks, the scale, the progress
// marks' tones, the word-formation colouring, the letter comparison and the example line.
#include "ask.h"
#include "job.h"
#include "learningrules.h"
#include "qstringprinter.h"
#include "voicemessages.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// CountGrips sorts scores into four bands: 1.2 and 1.01 are above 1 and count as excellent,
// exactly 1.0 is good, 0.99 down to 0.61 is average, and 0.6 or lower, including the -1 of an item
// not asked, is poor.
TEST(GroupSummary, CountsExcellentGoodAverageAndPoorByTheirBounds) {
    // 1.2 is excellent, 1 good, 0.8 and 0.61 average, 0.6 and the -1 of an item not asked poor.
    EXPECT_EQ(CountGrips({1.2f, 1.0f, 0.8f, 0.61f, 0.6f, -1.0f}), (GripCounts{1, 1, 2, 2}));
    // An empty score list must give a default-constructed GripCounts.
    EXPECT_EQ(CountGrips({}), (GripCounts{}));
    EXPECT_EQ(CountGrips({1.01f, 0.99f}), (GripCounts{1, 0, 1, 0}));
}

TEST(GroupSummary, TextNamesTheCountsAndKeepsItsHeadingWhereItIsColoured) {
    // The four counts are given in the same order the text names them: excellent, good, average,
    // poor.
    const QString text = GroupSummaryText({1, 1, 2, 2});
    EXPECT_TRUE(text.startsWith(u"\r\n\r\n\r\n          本组单词全部学习完毕，下面是学习结果：\r\n"_s));
    // The three "\r\n" pairs make six characters and the ten spaces make sixteen, so any change to
    // the leading whitespace moves the heading away from the range that is coloured.
    EXPECT_EQ(text.indexOf(GroupSummaryHeading()), 16) << "the heading is characters 16 to 35";
    EXPECT_TRUE(text.contains(u"       优秀：1个，良好：1个，一般：2个，差：2个。\r\n"_s));
    EXPECT_TRUE(
        text.endsWith(u"按回车键或点击右下角“继续”键学习其它单词；或点击左上角“返回”键学习其它项目。\r\n"_s));
}

// PassGrip picks the field by learning item: Meaning reads CnGrip, Spelling reads EnGrip and
// Dictation reads DictGrip, and a -1 comes back unchanged.
TEST(GroupSummary, PassGripTakesTheScoreOfTheFirstPass) {
    GripAsk entry;
    entry.CnGrip = 0.8f;
    entry.EnGrip = 1.1f;
    entry.DictGrip = -1.0f;
    EXPECT_EQ(PassGrip(entry, LearningItem::Meaning), 0.8f);
    EXPECT_EQ(PassGrip(entry, LearningItem::Spelling), 1.1f);
    EXPECT_EQ(PassGrip(entry, LearningItem::Dictation), -1.0f);
}

// "User1" and "USER1" both get the nameless text, so the first user's name is matched without
// regard to case; any other name is put at the front of a differently worded reminder.
TEST(GroupStart, RestReminderAddressesTheFirstUserWithoutHisName) {
    EXPECT_EQ(RestReminderText(u"User1"_s), u" 辛苦了,休息一下吧！"_s);
    EXPECT_EQ(RestReminderText(u"USER1"_s), u" 辛苦了,休息一下吧！"_s);
    EXPECT_EQ(RestReminderText(u"小明"_s), u" 小明,辛苦了,请休息一会！"_s);
    EXPECT_EQ(EmptyRangeText(u"熟悉度<2"_s),
              u"在“熟悉度<2”范围内没有需要学习的单词，可返回到首页将学习范围更改为“智能安排”！"_s);
}

// A word gives its first letter and its letter count ("apple" gives a and 5); a phrase gives its
// first letter and its word count behind a label ("look after" gives l and 2).
TEST(QuestionTexts, LengthHintGivesFirstLetterAndLettersOrWords) {
    Ask word;
    word.Kind = EntryKind::Word;
    word.Word = u"apple"_s;
    EXPECT_EQ(LengthHint(word), u"(a5)"_s);
    Ask phrase;
    phrase.Kind = EntryKind::Phrase;
    phrase.Word = u"look after"_s;
    EXPECT_EQ(LengthHint(phrase), u"(词组：l2)"_s);
}

// The etymon is split on spaces after bracketed glosses are removed, and pieces of the same
// lengths are cut from the trimmed text: "reports" takes 2 and 4 letters and leaves "s" as a last
// part, while "rep" runs out after "re" and "p".
TEST(QuestionTexts, EtymonCutsTheWordIntoAlternatingParts) {
    struct Case {
        const char16_t* text;
        const char16_t* etymon;
        QStringList parts;
    };
    const Case cases[] = {
        {u"report", u"re port", {u"re"_s, u"port"_s}},
        {u"report", u"re (back) port", {u"re"_s, u"port"_s}},   // brackets go first
        {u"reports", u"re port", {u"re"_s, u"port"_s, u"s"_s}}, // the rest in the next colour
        {u"rep", u"re port", {u"re"_s, u"p"_s}},                // a shorter text ends early
        {u"r", u"re port", {u"r"_s}},
        {u" report ", u"re port", {u"re"_s, u"port"_s}}, // the text is trimmed
    };
    // The trace labels a failure with the text of the failing case.
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(EtymonParts(QString::fromUtf16(c.text), QString::fromUtf16(c.etymon)), c.parts);
    }
}

// Letters are compared position by position: "aple" against "apple" matches a and p, then has l
// against p and e against l, so both of the last two differ and the kept prefix is "ap".
TEST(QuestionTexts, CompareLettersMarksDifferencesAndKeepsTheRightPrefix) {
    const LetterComparison aple = CompareLetters(u"aple"_s, u"apple"_s);
    ASSERT_EQ(aple.letters.size(), 4);
    EXPECT_TRUE(aple.letters[0].same);
    EXPECT_TRUE(aple.letters[1].same);
    EXPECT_FALSE(aple.letters[2].same);
    EXPECT_FALSE(aple.letters[3].same);
    EXPECT_TRUE(aple.differs);
    EXPECT_EQ(aple.prefix, u"ap"_s);

    // A typed text that is the start of the word has no differing letter, so differs stays false
    // and the prefix is the whole typed text.
    const LetterComparison prefix = CompareLetters(u"app"_s, u"apple"_s);
    EXPECT_FALSE(prefix.differs);
    EXPECT_EQ(prefix.prefix, u"app"_s);

    // Letters past the word differ too: the right part stays.
    const LetterComparison longer = CompareLetters(u"apples"_s, u"apple"_s);
    // The sixth letter of "apples" has no counterpart in "apple" and is marked different, while
    // the prefix stops at the full word.
    EXPECT_TRUE(longer.differs);
    EXPECT_FALSE(longer.letters.last().same);
    EXPECT_EQ(longer.prefix, u"apple"_s);

    // An empty typed text gives no letters to mark.
    EXPECT_TRUE(CompareLetters(QString(), u"apple"_s).letters.isEmpty());
}

// A wrong answer shows error.jpg for Meaning and error2.jpg for the other two items; a right
// answer shows Right1 when inGrip is 0 or below and Right2 for 0.05 and 0.2, with a trailing 2 for
// Spelling and Dictation; neither right nor mistaken shows nothing.
TEST(QuestionMarks, PictureFollowsVerdictSpeedAndItem) {
    struct Case {
        LearningItem item;
        bool right;
        bool mistaken;
        float inGrip;
        const char16_t* picture;
    };
    const Case cases[] = {
        {LearningItem::Meaning, false, true, 0.6f, u"error.jpg"},
        {LearningItem::Spelling, false, true, 0.5f, u"error2.jpg"},
        {LearningItem::Dictation, false, true, 0.5f, u"error2.jpg"},
        {LearningItem::Meaning, true, false, 0.0f, u"Right1.jpg"},
        {LearningItem::Spelling, true, false, -0.1f, u"Right12.jpg"},
        {LearningItem::Spelling, true, false, -1.0f, u"Right12.jpg"},
        {LearningItem::Meaning, true, false, 0.2f, u"Right2.jpg"},
        {LearningItem::Dictation, true, false, 0.05f, u"Right22.jpg"},
        {LearningItem::Spelling, false, false, 0.0f, u""}, // not judged yet: no mark
    };
    for (const Case& c : cases) {
        // The trace is the item's stored number times 100, plus 10 when right and 1 when mistaken.
        SCOPED_TRACE(StoredNumber(c.item) * 100 + int(c.right) * 10 + int(c.mistaken));
        EXPECT_EQ(MarkPictureName(c.item, c.right, c.mistaken, c.inGrip), QString::fromUtf16(c.picture));
    }
}

// Values from 0 to 5 are cut to their whole part (4.999 gives 4, 5.0 gives 5); 6 and -1 lie
// outside the scale and give -1.
TEST(FamiliarityScale, RedDigitIsTheWholePartOfTheValue) {
    EXPECT_EQ(ScaleRedDigit(2.5f), 2);
    EXPECT_EQ(ScaleRedDigit(0.0f), 0);
    EXPECT_EQ(ScaleRedDigit(4.999f), 4);
    EXPECT_EQ(ScaleRedDigit(5.0f), 5);
    EXPECT_EQ(ScaleRedDigit(6.0f), -1);
    EXPECT_EQ(ScaleRedDigit(-1.0f), -1);

    // ScaleValue uses NewSuxidu unless it is -1, which here stands for no value set by hand;
    // otherwise it falls back to LastSuxidu.
    Ask ask;
    ask.LastSuxidu = 1.3f;
    ask.NewSuxidu = -1.0f;
    EXPECT_EQ(ScaleValue(ask), 1.3f);
    ask.NewSuxidu = 4.0f;
    EXPECT_EQ(ScaleValue(ask), 4.0f) << "a hand-set familiarity wins";
}

// On a 195 by 26 scale the cases put digit 0 at x 77 to 87 and digit 1 at 97 to 106, with gaps at
// 88 to 96 and at 107; digits 2 to 5 are checked at 117, 137, 157 and 177, and only y from 7 to 19
// counts.
TEST(FamiliarityScale, DigitZonesExcludeTheirBorders) {
    const int w = 195;
    const int h = 26;
    struct Case {
        int x;
        int y;
        int digit;
    };
    const Case cases[] = {
        {77, 13, 0},   {87, 13, 0},  {88, 13, -1}, {96, 13, -1}, {97, 13, 1},   {106, 13, 1},
        {107, 13, -1}, {117, 13, 2}, {137, 13, 3}, {157, 13, 4}, {177, 13, 5},  {186, 13, -1},
        {76, 13, -1},  {100, 6, -1}, {100, 7, 1},  {100, 19, 1}, {100, 20, -1},
    };
    for (const Case& c : cases) {
        // The trace is x times 100 plus y, so (100, 7) shows as 10007.
        SCOPED_TRACE(c.x * 100 + c.y);
        EXPECT_EQ(ScaleDigitAt(c.x, c.y, w, h), c.digit);
    }
}

// The first and second showings get their own tones; the third and every later one checked, such
// as the seventh, share LaterShowing.
TEST(Choices, ToneGrowsWarmerWithEachShowing) {
    EXPECT_EQ(ChoiceToneOf(1), ChoiceTone::FirstShowing);
    EXPECT_EQ(ChoiceToneOf(2), ChoiceTone::SecondShowing);
    EXPECT_EQ(ChoiceToneOf(3), ChoiceTone::LaterShowing);
    EXPECT_EQ(ChoiceToneOf(7), ChoiceTone::LaterShowing);
}

// Four asks with RecID and Sequence 1 to 4 are added under the keys "1" to "4", and with the first
// as the current ask the tones come back one per ask in that order.
TEST(ProgressMarks, TonesFollowScreenProgressAndDeletion) {
    Job job;
    job.SetNewJob(u"User1"_s);
    QList<Job::AskPtr> asks;
    for (int i = 1; i <= 4; ++i) {
        auto ask = std::make_shared<Ask>();
        ask->RecID = i;
        ask->Sequence = i;
        job.Asks.add(QString::number(i), ask);
        asks.append(ask);
    }
    // The second ask has progress and is marked as such; the third is deleted and marked deleted
    // even though its Jindu is 1.0, so deletion wins over progress; the fourth is untouched and
    // waits.
    asks[1]->Jindu = 0.8f;
    asks[2]->Del = true;
    asks[2]->Jindu = 1.0f;
    const QList<MarkTone> tones = ProgressMarkTones(job, asks[0].get());
    ASSERT_EQ(tones.size(), 4);
    EXPECT_EQ(tones[0], MarkTone::OnScreen) << "on screen";
    EXPECT_EQ(tones[1], MarkTone::Progressed) << "progress in this group";
    EXPECT_EQ(tones[2], MarkTone::Deleted) << "deleted";
    EXPECT_EQ(tones[3], MarkTone::Waiting) << "waiting";
}

// Paragraphs are joined by blank lines, and a MoreInfo with nothing set gives an empty string.
TEST(MoreInfo, ParagraphsAndTheirTones) {
    MoreInfo info;
    EXPECT_TRUE(MoreInfoText(info).isEmpty()) << "no sentence, no aid, no other meaning: an empty box";
    info.firstEnSent = u"I eat an apple."_s;
    info.firstCnSent = u"我吃一个苹果。"_s;
    EXPECT_EQ(MoreInfoText(info), u"典型例句：I eat an apple. 我吃一个苹果。"_s);
    info.etymonMean = u"re-（回）+ port（拿）"_s;
    info.otherMeanings = u"n.报道"_s;
    info.withFutureNote = true;
    const QString text = MoreInfoText(info);
    EXPECT_EQ(text, u"典型例句：I eat an apple. 我吃一个苹果。\r\n\r\n记忆技巧：re-（回）+ port（拿）\r\n\r\n"
                    u"其它词义：n.报道\r\n\r\n\r\n[注：其它词义的学习将根据接力顺序逐步安排]"_s);
    // The spans come as the memory-aid heading, then the example heading at 0, then the
    // other-meanings heading, so they are not sorted by position; each heading span is four
    // characters long.
    const QList<TextSpan> spans = MoreInfoSpans(text);
    ASSERT_EQ(spans.size(), 4);
    EXPECT_EQ(spans[0], (TextSpan{int(text.indexOf(u"记忆技巧"_s)), 4, SpanTone::Heading}));
    EXPECT_EQ(spans[1], (TextSpan{0, 4, SpanTone::Heading}));
    EXPECT_EQ(spans[2], (TextSpan{int(text.indexOf(u"其它词义"_s)), 4, SpanTone::Heading}));
    // The note runs for 24 characters from "[注", here to the end of the note.
    EXPECT_EQ(spans[3], (TextSpan{int(text.indexOf(u"[注"_s)), 22, SpanTone::Note}));
    // With six more characters after the note, the span reaches its full 24 instead of stopping at
    // 22 at the end of the text.
    EXPECT_EQ(MoreInfoSpans(text + u"ABCDEF"_s).last().length, 24);
}

// The text is split on whitespace, with the outer spaces dropped, into seven tokens; counting only
// words gives I 1, eat 2, an 3, apple 4, every 5 and "day." 6, so positions 4 and 6 mark apple and
// "day." while the comma gets no number.
TEST(ExampleLine, EntryWordsAreRedAndPunctuationIsNotCounted) {
    // Positions count the words; a token that is only punctuation is not counted.
    const QList<LineToken> tokens = ExampleLineTokens(u"  I eat an apple , every day. "_s, {4, 6});
    ASSERT_EQ(tokens.size(), 7);
    EXPECT_EQ(tokens[3].text, u"apple"_s);
    EXPECT_TRUE(tokens[3].red);
    EXPECT_FALSE(tokens[4].red) << "the comma is no word";
    EXPECT_EQ(tokens[6].text, u"day."_s);
    EXPECT_TRUE(tokens[6].red) << "day. is word 6";
    EXPECT_FALSE(tokens[5].red);
}

// The text splits on spaces into four pieces; "n.苹果" ends in a non-ASCII character and "(x)" ends
// in ")", so neither counts as a word, while "apple" and "cat" do.
TEST(TypedAnswers, WordsAndMeaningsArePrintedApart) {
    const QList<TypedPiece> pieces = TypedPieces(u"apple n.苹果 (x) cat"_s);
    ASSERT_EQ(pieces.size(), 4);
    EXPECT_TRUE(pieces[0].word);
    EXPECT_FALSE(pieces[1].word);
    EXPECT_FALSE(pieces[2].word) << "ends in )";
    EXPECT_TRUE(pieces[3].word);

    // A dictation answer needs both a word piece and a meaning piece: "apple apple" has no meaning
    // and "n.苹果" has no word.
    EXPECT_TRUE(DictationHasWordAndMeaning(u"apple n.苹果"_s));
    EXPECT_FALSE(DictationHasWordAndMeaning(u"apple apple"_s));
    EXPECT_FALSE(DictationHasWordAndMeaning(u"n.苹果"_s));
    EXPECT_TRUE(EndsOutsideAscii(u"n.苹果"_s));
    EXPECT_FALSE(EndsOutsideAscii(u"apple"_s));
    EXPECT_TRUE(HasNonAscii(u"ap苹"_s));
}

// The Meaning caption uses half-width brackets after a space around the whole given text; the
// Spelling and Dictation captions use full-width brackets and add the item's name.
TEST(Captions, DeletionAndFamiliarityByLearningItem) {
    EXPECT_EQ(DeletedCaption(LearningItem::Meaning, u"apple 的词义： 苹果"_s),
              u" (已经删除 apple 的词义： 苹果)"_s);
    EXPECT_EQ(DeletedCaption(LearningItem::Spelling, u"apple"_s), u"（已经删除 apple 的拼写学习项）"_s);
    EXPECT_EQ(DeletedCaption(LearningItem::Dictation, u"apple"_s), u"（已经删除 apple 的听写学习项）"_s);
    EXPECT_EQ(FamiliarityCaption(LearningItem::Meaning), u"（点击左边的数字键可设置词义熟悉度）"_s);
    EXPECT_EQ(FamiliarityTooltip(LearningItem::Dictation), u"根据熟悉情况设置或修改一个单词的听写熟悉度"_s);
}

// With a command both messages tell the learner to run it in a terminal; with an empty command
// they state only that the voice library is incomplete.
TEST(VoiceMessages, NameTheCommandThatBuildsTheLibraryOrNoneAtAll) {
    struct Case {
        const char* why;
        QString command;
        QString library;
        QString dictation;
    };
    const QString command = u"sudo /usr/lib/yuhuibaohe/voicesbuild --app-dir /usr/share/yuhuibaohe"_s;
    const Case cases[] = {
        {"a command: the learner is told where to run it", command,
         u"语音库不完整, 请在终端中运行 "_s + command + u" 生成语音库!"_s,
         u"语音库不完整，无法进行听写练习, 请在终端中运行 "_s + command + u" 生成语音库!"_s},
        {"no command known: only what is missing, no invented address", QString(), u"语音库不完整!"_s,
         u"语音库不完整，无法进行听写练习!"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(VoiceLibraryMessage(c.command), c.library);
        EXPECT_EQ(DictationVoiceMessage(c.command), c.dictation);
    }
}

// The word and phrase counts, 15 and 5 here, are put into the status text in that order.
TEST(StatusLine, PreviewCountsWordsAndPhrases) {
    ReviewCounts counts;
    counts.WordCnt = 15;
    counts.PhraseCnt = 5;
    EXPECT_EQ(PreviewStatusText(counts), u"学习数量: 15个单词，5个词组。"_s);
}
