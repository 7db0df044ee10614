// SPDX-License-Identifier: GPL-3.0-or-later

// The field decoders: how each cuts its field and which primitive reads which piece, what an empty
// or damaged field gives, and the voice file names.

#include "failure.h"
#include "jiaomi.h"
#include "jiaomi_p.h"
#include "jiaomiencode.h"
#include "recordingreporter.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace jiaomi;

namespace {

// A row ID for each place in the three-row cycle.
constexpr qint32 kRowR1 = 1000; // 1000 mod 3 = 1
constexpr qint32 kRowR2 = 1001; // 2
// Row place is the ID modulo 3: 1002 mod 3 is 0.
constexpr qint32 kRowR0 = 1002; // 0

// The expected decoding of a stored text: its pieces read by the given steps and keys.
struct ExpectedPiece {
    Step step;
    // A length past the end of the text is clipped to what remains.
    int length; // 0: the rest
    QString key;
};

// Cuts the stored text into consecutive pieces and stops once it runs out. For stored "ab" with
// lengths 1, 2 and rest: "a" is piece one, "b" is the clipped second, and the third step never
// runs.
QString decodeByPieces(QStringView stored, std::initializer_list<ExpectedPiece> pieces) {
    QString out;
    qsizetype position = 0;
    for (const ExpectedPiece& p : pieces) {
        if (position >= stored.size())
            break;
        const QStringView text =
            p.length == 0
                ? stored.sliced(position)
                : stored.sliced(position).first(std::min<qsizetype>(p.length, stored.size() - position));
        position += text.size();
        out += DecodeStep(p.step, text, p.key);
    }
    return out;
}

// A plain text that every primitive carries at every place.
const QString kPlain = u"Kx7pQ2mZ8wRtB4nY"_s;

} // namespace

TEST(FieldDecoders, EmptyFieldsGiveEmptyTextsWithoutTouchingTheGeneratorOrReporting) {
    RecordingReporter reporter;
    // Snapshots of the generator counters, compared at the end to show that empty fields neither
    // seed nor draw.
    const quint64 seedings = KeystreamGenerator::seedingsInRun();
    const quint64 draws = KeystreamGenerator::drawsInRun();
    for (const qint32 id : {kRowR1, kRowR2, kRowR0}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(DecodeEntryWord(id, 1, u""_s), u""_s);
        EXPECT_EQ(DecodeEntryWord(id, 2, u""_s), u""_s);
        EXPECT_EQ(DecodeMeaning(id, u""_s), u""_s);
        EXPECT_EQ(DecodeSentence(id, u""_s, 1), u""_s);
        EXPECT_EQ(DecodeSentence(id, u""_s, 2), u""_s);
        EXPECT_EQ(DecodeEtymon(id, u""_s), u""_s);
        EXPECT_EQ(DecodeSimilarWords(id, u""_s), u""_s);
    }
    EXPECT_EQ(DecodePhonetic(u""_s), u""_s);
    EXPECT_EQ(DecodeMeaningIndex(u""_s), 0);
    // Etymon and phonetic also treat a field of blanks as empty.
    EXPECT_EQ(DecodeEtymon(kRowR1, u"   "_s), u""_s);
    EXPECT_EQ(DecodePhonetic(u"  "_s), u""_s);
    EXPECT_EQ(KeystreamGenerator::seedingsInRun(), seedings);
    EXPECT_EQ(KeystreamGenerator::drawsInRun(), draws);
    EXPECT_TRUE(reporter.messages.isEmpty());

    // A word of row place 0 starts with a keystream piece: only an empty field leaves it alone.
    EXPECT_EQ(DecodeEntryWord(kRowR0, 1, EncodeEntryWord(kRowR0, 1, u"cat"_s)), u"cat"_s);
    EXPECT_GT(KeystreamGenerator::seedingsInRun(), seedings);
}

TEST(FieldDecoders, EntryWordsAreCutAndReadByTheirRowPlace) {
    const QString wordKey1 = DerivedKey(kRowR1, kEntryWordKey, false);
    const QString wordKey2 = DerivedKey(kRowR2, kEntryWordKey, false);
    const QString wordKey0 = DerivedKey(kRowR0, kEntryWordKey, false);
    const QString phraseKey1 = DerivedKey(kRowR1, kEntryPhraseKey, false);
    const QString phraseKey2 = DerivedKey(kRowR2, kEntryPhraseKey, false);
    const QString phraseKey0 = DerivedKey(kRowR0, kEntryPhraseKey, false);
    EXPECT_NE(wordKey1, phraseKey1) << "words and phrases have their own offsets";
    // Words cut into a 1-character head, a 2-character middle and the rest. Phrases cut into a
    // 5-character head and the rest, each with a step order set by row place.
    const struct {
        qint32 id;
        qint16 kind;
        std::initializer_list<ExpectedPiece> pieces;
    } cases[] = {
        {kRowR1,
         1,
         {{Step::AlphabetSubstitution, 1, wordKey1},
          {Step::TailKeyedSubstitution, 2, wordKey1},
          {Step::HalfReverseXor, 0, wordKey1}}},
        {kRowR2,
         1,
         {{Step::DigitBlockRotation, 1, wordKey2},
          {Step::HalfReverseXor, 2, wordKey2},
          {Step::KeystreamSubtract, 0, wordKey2}}},
        {kRowR0,
         1,
         {{Step::KeystreamSubtract, 1, wordKey0},
          {Step::AlphabetSubstitution, 2, wordKey0},
          {Step::TailKeyedSubstitution, 0, wordKey0}}},
        {kRowR1, 2, {{Step::TailKeyedSubstitution, 5, phraseKey1}, {Step::HalfReverseXor, 0, phraseKey1}}},
        {kRowR2, 2, {{Step::DigitBlockRotation, 5, phraseKey2}, {Step::Base64, 0, phraseKey2}}},
        {kRowR0, 2, {{Step::KeystreamSubtract, 5, phraseKey0}, {Step::AlternateShift, 0, phraseKey0}}},
    };
    for (const auto& c : cases) {
        // Lengths 1 and 2 are the short cases: a one-character word is all head, a two-character
        // word has a middle of one character.
        for (const int length : {1, 2, 3, 4, 5, 6, 9, 16}) {
            SCOPED_TRACE(
                QString(u"row %1 kind %2 length %3"_s).arg(c.id).arg(c.kind).arg(length).toStdString());
            const QString plain = kPlain.left(length);
            const QString stored = EncodeEntryWord(c.id, c.kind, plain);
            EXPECT_EQ(decodeByPieces(stored, c.pieces), plain);
            // The real decoder must agree with the piece-by-piece reading for every length.
            EXPECT_EQ(DecodeEntryWord(c.id, c.kind, stored), plain);
        }
    }
}

TEST(FieldDecoders, SentencesAndSimilarWordsShareOneTable) {
    const QString head1 = DerivedKey(kRowR1, kSentenceHeadKey, false);
    const QString middle1 = DerivedKey(kRowR1, kSentenceMiddleKey, false);
    const QString head2 = DerivedKey(kRowR2, kSentenceHeadKey, false);
    const QString middle2 = DerivedKey(kRowR2, kSentenceMiddleKey, false);
    const QString head0 = DerivedKey(kRowR0, kSentenceHeadKey, false);
    const QString middle0 = DerivedKey(kRowR0, kSentenceMiddleKey, false);
    const QString similar1 = DerivedKey(kRowR1, kSimilarWordsKey, false);
    const QString similar2 = DerivedKey(kRowR2, kSimilarWordsKey, false);
    const QString similar0 = DerivedKey(kRowR0, kSimilarWordsKey, false);
    EXPECT_NE(head1, middle1);
    // Sentence kind 1 has a 2-character head, kind 2 a 1-character head, and similar words a
    // 1-character head with a 3-character middle. Each tail step takes an empty key.
    const struct {
        qint32 id;
        int kind; // 1, 2: sentence kinds; 0: similar words
        std::initializer_list<ExpectedPiece> pieces;
    } cases[] = {
        {kRowR1,
         1,
         {{Step::TailKeyedSubstitution, 2, head1},
          {Step::HalfReverseXor, 2, middle1},
          {Step::AlternateShift, 0, {}}}},
        {kRowR2,
         1,
         {{Step::DigitBlockRotation, 2, head2},
          {Step::TailKeyedSubstitution, 2, middle2},
          {Step::Base64, 0, {}}}},
        {kRowR0,
         1,
         {{Step::KeystreamSubtract, 2, head0},
          {Step::AlphabetSubstitution, 2, middle0},
          {Step::MirrorShift, 0, {}}}},
        {kRowR1,
         2,
         {{Step::TailKeyedSubstitution, 1, head1},
          {Step::HalfReverseXor, 2, middle1},
          {Step::AlternateShift, 0, {}}}},
        {kRowR2,
         2,
         {{Step::DigitBlockRotation, 1, head2},
          {Step::TailKeyedSubstitution, 2, middle2},
          {Step::Base64, 0, {}}}},
        {kRowR0,
         2,
         {{Step::KeystreamSubtract, 1, head0},
          {Step::AlphabetSubstitution, 2, middle0},
          {Step::MirrorShift, 0, {}}}},
        {kRowR1,
         0,
         {{Step::TailKeyedSubstitution, 1, similar1},
          {Step::HalfReverseXor, 3, similar1},
          {Step::AlternateShift, 0, {}}}},
        {kRowR2,
         0,
         {{Step::DigitBlockRotation, 1, similar2},
          {Step::TailKeyedSubstitution, 3, similar2},
          {Step::Base64, 0, {}}}},
        {kRowR0,
         0,
         {{Step::KeystreamSubtract, 1, similar0},
          {Step::AlphabetSubstitution, 3, similar0},
          {Step::MirrorShift, 0, {}}}},
    };
    for (const auto& c : cases) {
        for (const int length : {1, 2, 3, 4, 5, 6, 16}) {
            SCOPED_TRACE(
                QString(u"row %1 kind %2 length %3"_s).arg(c.id).arg(c.kind).arg(length).toStdString());
            const QString plain = kPlain.left(length);
            // Kind 0 goes through the similar-words encoder; the other kinds go through the
            // sentence encoder with their kind.
            const QString stored =
                c.kind == 0 ? EncodeSimilarWords(c.id, plain) : EncodeSentence(c.id, plain, qint16(c.kind));
            EXPECT_EQ(decodeByPieces(stored, c.pieces), plain);
        }
    }
}

TEST(FieldDecoders, EtymonPhoneticAndMeaningIndexUseFixedKeys) {
    const qint32 id = 77;
    // Etymon keys are the decimal text of the row ID plus a fixed offset, not derived keys; the
    // first four characters are the head.
    const QString etymonHeadKey = QString::number(id + kEtymonFirstOffset);
    const QString etymonTailKey = QString::number(id + kEtymonSecondOffset);
    EXPECT_EQ(decodeByPieces(EncodeEtymon(id, kPlain), {{Step::DigitBlockRotation, 4, etymonHeadKey},
                                                        {Step::TailKeyedSubstitution, 0, etymonTailKey}}),
              kPlain);
    // A four-character etymon is all head.
    EXPECT_EQ(DigitBlockRotation(EncodeEtymon(id, kPlain.left(4)), etymonHeadKey), kPlain.left(4));
    // The phonetic pieces read the phonetic code, which is then turned into IPA.
    const QString ipa = u"əˈbændən"_s;
    // The phonetic pieces are the first three characters and the rest; the result is the phonetic
    // code, which PhoneticCodeToIpa turns back into the IPA text.
    EXPECT_EQ(PhoneticCodeToIpa(
                  decodeByPieces(EncodePhonetic(ipa), {{Step::MirrorShift, 3, {}},
                                                       {Step::TailKeyedSubstitution, 0, PhoneticKey()}})),
              ipa);
    EXPECT_EQ(PhoneticKey().size(), kPhoneticKeyLength);
    // The meaning index: two characters either side of the number.
    EXPECT_EQ(DecodeMeaningIndex(DigitBlockRotationInverse(u"ab4711yz"_s, kMeaningIndexKey)), 4711);
}

TEST(FieldDecoders, SimilarWordsMakeDoubledApostrophesSingleBeforeCutting) {
    // With the doubled apostrophe the head would be "'" and the middle "'bc"; after making it single
    // the head is "'" and the middle "bcd".
    const QString doubled = u"''bcdEFGH"_s;
    const QString single = u"'bcdEFGH"_s;
    // The reference decodes the single-apostrophe text by the plan directly, so equality shows
    // that the cut happens after undoubling.
    EXPECT_EQ(DecodeSimilarWords(kRowR1, doubled),
              DecodePlan(SimilarWordsPlan(kRowR1, OnFailure::Throw), single, OnFailure::Throw));
    // The encoder doubles every apostrophe of what it stores, so plain apostrophes travel too.
    for (const qint32 id : {kRowR1, kRowR2, kRowR0}) {
        // The trailing doubled apostrophe has to come back as two, not one.
        const QString plain = u"don't,rock 'n' roll,o'clock,''"_s;
        const QString stored = EncodeSimilarWords(id, plain);
        // An even count follows from every apostrophe being doubled on the way in.
        EXPECT_EQ(stored.count(u"'"_s) % 2, 0);
        EXPECT_EQ(DecodeSimilarWords(id, stored), plain) << id;
    }
}

TEST(FieldDecoders, AMeaningMayEndInAPlainPart) {
    const qint32 id = 12;
    const QString enciphered = EncodeMeaning(id, u"苹果"_s);
    const struct {
        QString stored;
        QString plain;
        const char* why;
    } cases[] = {
        {enciphered, u"苹果"_s, "without a separator the whole text is enciphered"},
        {enciphered + u"‖（水果）"_s, u"苹果（水果）"_s, "the plain part follows unchanged"},
        {enciphered + u"‖（水果）‖lost"_s, u"苹果（水果）"_s, "anything after a second separator is lost"},
        {u"‖only plain"_s, u"only plain"_s, "an empty enciphered part"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DecodeMeaning(id, c.stored), c.plain);
    }
}

TEST(FieldDecoders, ADamagedPieceIsReportedOnceAndOnlyThatPieceIsLost) {
    RecordingReporter reporter;
    // Row place 1, kind 1: the head is read by AlphabetSubstitution, which has no "~".
    const QString good = EncodeEntryWord(kRowR1, 1, u"apple"_s);
    // Replacing the first stored character puts a character the head's substitution cannot read.
    const QString damaged = u"~"_s + good.mid(1);
    const QString decoded = DecodeEntryWord(kRowR1, 1, damaged);
    // Only the one-character head "a" is lost.
    EXPECT_EQ(decoded, u"pple"_s) << "middle and tail are still read";
    ASSERT_EQ(reporter.messages.size(), 1);
    // The report shows the substitution digits of the derived word key, not the key itself.
    const QString digits = SubstitutionDigits(DerivedKey(kRowR1, kEntryWordKey, false));
    EXPECT_EQ(reporter.messages[0].title, u"友情提示："_s);
    EXPECT_EQ(reporter.messages[0].text,
              FailureMessage(u"2045 NewStrs:~,Key:"_s + digits + u",\r\n无效的过程调用或参数"_s));
}

TEST(FieldDecoders, FailureReportsCarryTheFieldsOwnCodeAndContext) {
    // The meaning key is a space followed by the decimal text of the row ID plus kMeaningOffset.
    const QString meaningKey = u" "_s + QString::number(5 + kMeaningOffset);
    const QString badList = DigitBlockRotationInverse(u"65,x"_s, meaningKey);
    const struct {
        std::function<QString()> decode;
        QString result;
        QString report;
    } cases[] = {
        {[] { return DecodeEntryWord(3, 3, u"abc"_s); }, u""_s,
         u"2080 WordID:3,Kind:3,Word:abc,\r\n无效的过程调用或参数"_s},
        {[] { return DecodeSentence(7, u"abc"_s, 5); }, u""_s,
         u"2155 SentID:7,EnSent:abc\r\n无效的过程调用或参数"_s},
        {[&] { return DecodeMeaning(5, badList + u"‖plain"_s); }, u"plain"_s,
         u"2070 OldStrs:"_s + badList + u",Key:"_s + meaningKey + u",\r\n类型不匹配"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.toStdString());
        RecordingReporter reporter;
        EXPECT_EQ(c.decode(), c.result);
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_EQ(reporter.messages[0].text, FailureMessage(c.report));
    }
}

TEST(FieldDecoders, ABrokenPhoneticCodeIsReportedWithThePhoneticCode) {
    RecordingReporter reporter;
    // A stored phonetic whose code ends in a cut escape.
    const QString stored = EncodePlan(PhoneticPlan(), u"ab`12"_s).value();
    EXPECT_EQ(DecodePhonetic(stored), u""_s);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].text,
              FailureMessage(u"3080 EnPhon:"_s + stored + u",\r\n无效的过程调用或参数"_s));
}

TEST(FieldDecoders, AMeaningIndexWithoutANumberThrowsToItsCaller) {
    RecordingReporter reporter;
    // A meaning index with no number, or one too short to hold two characters on each side, throws
    // Failure instead of reporting.
    EXPECT_THROW(DecodeMeaningIndex(DigitBlockRotationInverse(u"abxyzcd"_s, kMeaningIndexKey)), Failure);
    EXPECT_THROW(DecodeMeaningIndex(u"ab"_s), Failure);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST(VoiceNames, ReorderRot13AndMarkShortTexts) {
    const struct {
        QString word;
        QString name;
        const char* why;
    } cases[] = {
        {u"abc"_s, u"conpg"_s, "reordered bac, ROT13 onp, length 3: c in front and g at the end"},
        {u"apple"_s, u"ecyncri"_s, "plape, ROT13 cyncr; a five-letter word gets e in front and i at the end"},
        {u"Look after"_s, u"jbxngeYb srn"_s, "okatrLo fe: only letters move, upper case stays upper case"},
        {u"abcdefghijklmnopqrst"_s, u"toqsuwyacegnprtvxzbdfx"_s, "20 characters still get marks"},
        {u"abcdefghijklmnopqrstu"_s, u"oqsuwyacegnprtvxzbdfh"_s, "21 characters get none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(EncodeVoiceName(c.word), c.name);
    }
}
