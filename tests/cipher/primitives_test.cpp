// SPDX-License-Identifier: GPL-3.0-or-later

// The primitives of the content cipher: the behaviour that pins each one, checked against small
// independent models, and each inverse against its primitive.

#include "failure.h"
#include "jiaomi_p.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QSet>

using namespace Qt::StringLiterals;
using namespace jiaomi;

namespace {

QString printableAscii() {
    QString all;
    for (char16_t c = 32; c <= 126; ++c)
        all += QChar(c);
    return all;
}

QString xorEach(QString text, char16_t k) {
    for (QChar& c : text)
        c = QChar(char16_t(c.unicode() ^ k));
    return text;
}

} // namespace

TEST(CipherTables, AlphabetsAreArrangementsOfTheSameCharacters) {
    // The expected set is codes 32 to 125 without the double quote, 93 characters. Both sides are
    // sorted, so a duplicated or missing character in any alphabet fails the comparison.
    QString expected;
    for (char16_t c = 32; c <= 125; ++c) {
        if (c != u'"')
            expected += QChar(c);
    }
    std::sort(expected.begin(), expected.end());
    QSet<QString> arrangements;
    // Alphabets are numbered 0 through kReferenceAlphabet inclusive. Each unsorted text goes into
    // the set before sorting, so the set counts distinct orders.
    for (int a = 0; a <= kReferenceAlphabet; ++a) {
        QString sorted = SubstitutionAlphabet(a).toString();
        arrangements.insert(sorted);
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, expected) << "alphabet " << a;
    }
    EXPECT_EQ(arrangements.size(), kReferenceAlphabet + 1) << "every alphabet has an order of its own";

    // The Beaufort alphabet is a different set: all 95 printable characters plus CR and LF, 97 in
    // all.
    QString beaufort = BeaufortAlphabet().toString();
    std::sort(beaufort.begin(), beaufort.end());
    QString printable = printableAscii() + u"\r\n"_s;
    std::sort(printable.begin(), printable.end());
    EXPECT_EQ(beaufort, printable);
}

TEST(Uninterleave, TakesOddPositionsFromTheSecondHalf) {
    const struct {
        QString stored;
        QString plain;
    } cases[] = {
        {u""_s, u""_s},
        {u"1"_s, u"1"_s},
        {u"123456"_s, u"415263"_s}, // A = 123, B = 456
        {u"12345"_s, u"31425"_s},   // A = 12, B = 345: ends with the last character of B
    };
    // The stored text splits into A, its first floor(n/2) characters, and B, the rest. The plain
    // text alternates B and A, starting with B, so for an odd length B's extra character ends it.
    // Each case is also run through Interleave, which checks it as the inverse.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(Uninterleave(c.stored), c.plain);
        EXPECT_EQ(Interleave(c.plain), c.stored);
    }
}

TEST(AlternateShift, AddsAtOddAndSubtractsAtEvenPositionsAndInverts) {
    // The same character at an odd and at an even position comes out differently, by twice the offset.
    const QString shifted = AlternateShift(u"aa");
    EXPECT_EQ(shifted[0].unicode() - shifted[1].unicode(), 2 * kShiftOffset);
    // The round trip includes Chinese, IPA and curly quotes, so the shift and its inverse must
    // also handle code units outside the printable range.
    const QString plain = printableAscii() + u"中文ɪəˈ…“”"_s;
    EXPECT_EQ(AlternateShift(AlternateShiftInverse(plain)), plain);
}

TEST(MirrorShift, MapsThePrintableRangeOntoItself) {
    QSet<char16_t> images;
    // Each printable character must land inside 32..126. With 95 distinct images there, the shift
    // is a permutation of that range.
    for (char16_t c = 32; c <= 126; ++c) {
        const QChar out = MirrorShift(QString(QChar(c)))[0];
        EXPECT_GE(out.unicode(), 32);
        EXPECT_LE(out.unicode(), 126);
        images.insert(out.unicode());
    }
    EXPECT_EQ(images.size(), 95);
    // kMirrorPivot is the one character the test requires to map to itself.
    EXPECT_EQ(MirrorShift(QString(QChar(kMirrorPivot))), QString(QChar(kMirrorPivot)));
    const QString plain = u"Hello, “world” … ɪə 中"_s;
    EXPECT_EQ(MirrorShift(MirrorShiftInverse(plain)), plain);
    EXPECT_THROW(MirrorShiftInverse(u"\t"_s), Failure) << "control characters have no stored form";
}

TEST(Base64Decode, DecodesGroupByGroupAndSkipsAbsentCharacters) {
    const struct {
        QString stored;
        QString plain;
        const char* why;
    } cases[] = {
        {u"Zm9vYmFy"_s, u"foobar"_s, "whole groups"},
        {u"Zg=="_s, u"f"_s, "a group with two fillers yields one byte"},
        {u"Zm8="_s, u"fo"_s, "one filler: two bytes"},
        {u"Zm8"_s, u"fo"_s, "a short last group works like fillers"},
        {u"Z"_s, u""_s, "without its second character a group yields nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Base64Decode(c.stored), c.plain);
    }
    // Bytes above ASCII are text in the Chinese code page: GB18030, GBK's superset.
    const QString plain = u"“Hi,” she said… café, Zoë, 中文 ɪə"_s;
    const QString stored = Base64Encode(plain);
    EXPECT_EQ(Base64Decode(stored), plain);
    // The bytes A1 B0 are Base64-encoded by Qt's own encoder rather than Base64Encode, so the GBK
    // reading is checked against a known code.
    EXPECT_EQ(Base64Decode(QString::fromLatin1(QByteArray("\xA1\xB0").toBase64())), u"“"_s)
        << "“ is the GBK code A1B0";
    // 0x81 alone is a GBK lead byte with no second byte, and decoding must refuse it.
    EXPECT_THROW(Base64Decode(QString::fromLatin1(QByteArray("\x81").toBase64())), Failure)
        << "a lead byte without its second byte";
}

TEST(AlphabetSubstitution, DigitTextComesFromTheQuotientsOfTheKeyCodes) {
    const struct {
        QString key;
        QString digits;
        const char* why;
    } cases[] = {
        {u"ab"_s, u"7142857142"_s, "9798 / 7 = 1399.71428571429: the digits after the point, at most 10"},
        {u"b"_s, u"5384615384"_s, "98 / 7 = 14 has no point: 98 / 13 = 7.53846153846154"},
        {u"["_s, u"91"_s, "91 divides by 7 and by 13: the codes themselves"},
        {u"\u0007"_s, u"5384615384"_s, "7 / 7 = 1 has no point: 7 / 13 = 0.538461538461538"},
    };
    // The key's codes are joined as decimal ("ab" gives 9798) and divided by 7, or by 13 when 7
    // leaves no fraction. Up to ten digits after the point are kept; when neither divisor leaves a
    // fraction, the joined codes themselves are the digits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(SubstitutionDigits(c.key), c.digits);
    }
}

TEST(AlphabetSubstitution, SubstitutesByTheKeyDigitAndCopiesDoubleQuotes) {
    const QString key = u"ab"_s; // digits 7142857142
    const QString digits = SubstitutionDigits(key);
    // A model of the substitution: find the character in alphabet d, take the reference character.
    auto model = [&](const QString& text) {
        QString out;
        for (qsizetype j = 0; j < text.size(); ++j) {
            if (text[j] == u'"') {
                out += text[j];
                continue;
            }
            const int d = digits[j % digits.size()].digitValue();
            out += SubstitutionAlphabet(kReferenceAlphabet)[SubstitutionAlphabet(d).indexOf(text[j])];
        }
        return out;
    };
    // The '~' (126) is removed because it is in no substitution alphabet. Double quotes, the
    // semicolon and the braces stay, which exercises the quote rule and the top of the range.
    const QString text = u"He said \"no\" and left; {curly} ~ is not here"_s.remove(u'~');
    QString out;
    EXPECT_EQ(out = AlphabetSubstitution(text, key), model(text));
    // Index 8 is the first double quote, after the eight characters of "He said ", and it comes
    // out unchanged.
    EXPECT_EQ(out[8], u'"');
    // The quote still uses up a key digit: what follows it is read with the same digits as after
    // any other character.
    EXPECT_EQ(AlphabetSubstitution(u"\"bcd"_s, key).mid(1), AlphabetSubstitution(u"abcd"_s, key).mid(1));
    EXPECT_NE(AlphabetSubstitution(u"\"bcd"_s, key).mid(1), AlphabetSubstitution(u"bcd"_s, key))
        << "digits 1, 4, 2 differ from 7, 1, 4";
    EXPECT_EQ(AlphabetSubstitution(AlphabetSubstitutionInverse(text, key), key), text);
    EXPECT_EQ(AlphabetSubstitution(u""_s, key), u""_s);
    // An empty key reads the same as kSubstitutionDefaultKey.
    EXPECT_EQ(AlphabetSubstitution(u"abc"_s, u""_s), AlphabetSubstitution(u"abc"_s, kSubstitutionDefaultKey));
}

TEST(AlphabetSubstitution, ACharacterOutsideTheAlphabetFails) {
    // Each text holds one character outside the alphabet (a tilde, an accented letter, a tab), and
    // both directions must fail.
    for (const QString& text : {u"ab~"_s, u"é"_s, u"a\tb"_s}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_THROW(AlphabetSubstitution(text, u"k"_s), Failure);
        EXPECT_THROW(AlphabetSubstitutionInverse(text, u"k"_s), Failure);
    }
}

TEST(TailKeyedSubstitution, KeysTheBodyWithItsOwnLastCharacter) {
    const QString key = u"123q"_s;
    const QString plain = u"colour"_s;
    // The stored form comes from the inverse, so no hand-made ciphertext is needed. The extended
    // key used to read the body comes back through the pointer.
    const QString stored = TailKeyedSubstitutionInverse(plain, key);
    QString extended;
    EXPECT_EQ(TailKeyedSubstitution(stored, key, &extended), plain);
    // t = "r" (114), 114 mod 3 = 0.
    EXPECT_EQ(extended, u"0r123q"_s);
    // The last stored character is the tail alone, put through AlternateShiftInverse, apart from
    // the body's substitution.
    EXPECT_EQ(stored.back(), AlternateShiftInverse(u"r"_s)[0]);
    // The last character may be anything, the others only alphabet characters.
    EXPECT_EQ(TailKeyedSubstitution(TailKeyedSubstitutionInverse(u"ab…"_s, key), key), u"ab…"_s);
    // Here "…" sits in the body, which must hold alphabet characters only.
    EXPECT_THROW(TailKeyedSubstitutionInverse(u"a…b"_s, key), Failure);
    // A text of blanks reads as nothing.
    EXPECT_EQ(TailKeyedSubstitution(u"   "_s, key), u""_s);
    // Both a blank text and an empty text decode to nothing.
    EXPECT_EQ(TailKeyedSubstitution(u""_s, key), u""_s);
}

TEST(DigitBlockRotation, RotatesInsideBlockZeroAndSwapsPartnerBlocks) {
    const QString key = u"!"_s; // code 33: key digit 3
    // The expected values show blocks of ten codes from 33: block 0 rotates within itself by the
    // key digit, while blocks 1 and 2, and 3 and 4, trade places with the position moved the same
    // way.
    const struct {
        char16_t stored;
        char16_t plain;
        const char* why;
    } cases[] = {
        {u' ', u' ', "a blank stays"},
        {u'!', u'(', "33, block 0 place 0: place (0 - 3) mod 10 = 7 of block 0"},
        {u'*', u'\'', "42, block 0 place 9: place 6"},
        {u'+', u'<', "43, block 1 place 0: block 2 place 7"},
        {u'5', u'2', "53, block 2 place 0: block 1 place 7"},
        {u'?', u'P', "63, block 3 place 0: block 4 place 7"},
        {u'\t', u'\t', "a control character stays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Single characters are used because a one-character text reads the same after
        // un-interleaving.
        EXPECT_EQ(DigitBlockRotation(QString(QChar(c.stored)), key), QString(QChar(c.plain)));
    }
    // The text is un-interleaved first.
    EXPECT_EQ(DigitBlockRotation(u"!+"_s, key), u"<("_s);
    // The round trip uses the shape of a code list (signs, digits, commas) plus Chinese and curly
    // quotes, since CodeListDecode stores its lists through this rotation.
    const QString plain = u"-10544,65,8230 中文 “x”"_s;
    EXPECT_EQ(DigitBlockRotation(DigitBlockRotationInverse(plain, key), key), plain);
    EXPECT_EQ(DigitBlockRotation(u"!"_s, u""_s), DigitBlockRotation(u"!"_s, kRotationDefaultKey));
}

TEST(HalfReverseXor, ReversesTheHalvesOnlyForAnEvenLength) {
    const QString key = u"a"_s; // 97 - 29 - 29 - 29 = 10
    QChar keyCharacter;
    // "abcd" splits into "ab" and "cd". Each half is reversed in place, giving "badc", then every
    // character is XORed with 10, the key character also returned through the pointer.
    EXPECT_EQ(HalfReverseXor(u"abcd"_s, key, &keyCharacter), xorEach(u"badc"_s, 10));
    EXPECT_EQ(keyCharacter, QChar(10));
    EXPECT_EQ(HalfReverseXor(u"abcde"_s, key), xorEach(u"abcde"_s, 10)) << "odd length: nothing reversed";
    // For "abcdef" the halves "abc" and "def" give "cbafed".
    EXPECT_EQ(HalfReverseXor(u"abcdef"_s, key), xorEach(u"cbafed"_s, 10));
    // Both the reversal and the XOR undo themselves, so applying the call twice must return odd,
    // even and non-ASCII texts unchanged.
    for (const QString& text : {u"even"_s, u"odd"_s, u"“curly” 中文"_s}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(HalfReverseXor(HalfReverseXor(text, key), key), text) << "its own inverse";
    }
    EXPECT_EQ(HalfReverseXor(u"ab"_s, u""_s), HalfReverseXor(u"ab"_s, kXorDefaultKey));
}

TEST(KeystreamSubtract, DropsCharactersOutsideThePrintableRangeWithoutDrawing) {
    const QString key = u"4515x"_s;
    // drawsInRun is a running total, so only the difference around one call is measured.
    const quint64 before = KeystreamGenerator::drawsInRun();
    const QString withOthers = KeystreamSubtract(u"a\u0001b\u4E2D \u007Fc~"_s, key);
    EXPECT_EQ(KeystreamGenerator::drawsInRun() - before, 5u) << "a, b, blank, c and ~ draw one value each";
    EXPECT_EQ(withOthers, KeystreamSubtract(u"ab c~"_s, key));
    EXPECT_EQ(withOthers.size(), 5);
    // Every call starts the keystream afresh from its key.
    EXPECT_EQ(KeystreamSubtract(u"same text"_s, key), KeystreamSubtract(u"same text"_s, key));
    // A one-digit change in the key must change the output.
    EXPECT_NE(KeystreamSubtract(u"same text"_s, key), KeystreamSubtract(u"same text"_s, u"4516x"_s));
    // The round trip covers all 95 printable characters, and the inverse refuses é, which lies
    // outside them.
    EXPECT_EQ(KeystreamSubtract(KeystreamSubtractInverse(printableAscii(), key), key), printableAscii());
    EXPECT_THROW(KeystreamSubtractInverse(u"é"_s, key), Failure);
}

TEST(KeystreamGenerator, GivesTheSameWidthsOnEveryPlatform) {
    // The widths of seed 0 follow from the generator's constants alone; a change of generator or of
    // its arithmetic would make every stored keystream piece unreadable.
    KeystreamGenerator generator(0);
    // The reference model is a 32-bit linear congruential step whose wrap-around comes from
    // quint32 overflow. Its width is floor(96 · state / 2^32), from 0 to 95.
    quint32 state = 0;
    for (int i = 0; i < 1000; ++i) {
        state = state * 1664525u + 1013904223u;
        const int expected = int(std::floor(96.0 * (double(state) / 4294967296.0)));
        // ASSERT stops at the first wrong draw, since every later draw would differ too.
        ASSERT_EQ(generator.nextWidth(), expected) << "draw " << i;
    }
}

TEST(CodeListDecode, ReadsSignedGbkCodes) {
    const QString key = u" 5004"_s;
    // Code lists are stored through DigitBlockRotationInverse, so the expected lists are written
    // in plain form and rotated here.
    auto stored = [&](const QString& list) { return DigitBlockRotationInverse(list, key); };
    // 中 is GBK D6D0, written as the signed 16-bit number -10544; "…" is A1AD.
    EXPECT_EQ(CodeListDecode(stored(u"-10544,65,-24147"_s), key), u"中A…"_s);
    // 54992 is D6D0 read unsigned, and -10544 is 54992 − 65536.
    EXPECT_EQ(CodeListDecode(stored(u"54992"_s), key), u"中"_s) << "the unsigned form reads the same";
    EXPECT_EQ(CodeListEncode(u"中A…"_s, key), stored(u"-10544,65,-24147"_s));
    EXPECT_EQ(CodeListDecode(u""_s, key), u""_s);

    // A non-number entry and an empty entry expect one description. A value outside 16 bits and a
    // code with no GBK character expect the other.
    const struct {
        QString list;
        QString description;
    } bad[] = {
        {u"65,x"_s, u"类型不匹配"_s},
        {u"65,,66"_s, u"类型不匹配"_s},
        {u"-70000"_s, u"无效的过程调用或参数"_s},
        {u"-1"_s, u"无效的过程调用或参数"_s}, // FFFF: no character of GBK
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.list.toStdString());
        // The try/catch lets each case compare the exact description, which EXPECT_THROW cannot
        // do.
        try {
            CodeListDecode(stored(b.list), key);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.description(), b.description);
        }
    }
}

TEST(CodeListDecode, EveryGbkCharacterTravelsBothWays) {
    QString all;
    // Every code from 1 to 0xFFFF that GbkCharacter maps is collected. The size check after the
    // loop keeps a missing code page from making the round trip empty.
    for (int code = 1; code < 0x10000; ++code) {
        if (const std::optional<QChar> c = GbkCharacter(code))
            all += *c;
    }
    EXPECT_GT(all.size(), 21000) << "the GBK code page is available";
    const QString key = u" 123"_s;
    // Chunks of 500 characters keep each list moderate, and a failure names where its chunk
    // starts.
    for (qsizetype start = 0; start < all.size(); start += 500) {
        const QString chunk = all.mid(start, 500);
        ASSERT_EQ(CodeListDecode(CodeListEncode(chunk, key), key), chunk) << "from " << start;
    }
    // ë and ʃ have no GBK code, so encoding them fails.
    EXPECT_THROW(CodeListEncode(u"Zoë"_s, key), Failure) << "ë is not in GBK";
    EXPECT_THROW(CodeListEncode(u"ʃ"_s, key), Failure);
}

TEST(BeaufortDecode, IsItsOwnInverseAndSkipsForeignKeyCharacters) {
    const QString text = u" 12345\r\nHello~"_s;
    const QString key = u"5899"_s;
    // The text includes CR, LF and '~', which lie in the Beaufort alphabet but not in the
    // substitution alphabets.
    EXPECT_EQ(BeaufortDecode(BeaufortDecode(text, key), key), text);
    // "abc" with a three-character key yields two characters, because the position keyed by é
    // produces none.
    EXPECT_EQ(BeaufortDecode(u"abc"_s, u"x\u00E9x"_s).size(), 2) << "the key character é gives no output";
    EXPECT_THROW(BeaufortDecode(u"a\u00E9"_s, key), Failure);
}

TEST(KeyHash, WrapsAtThirtyTwoBitsForAnyKey) {
    EXPECT_EQ(KeyHash(u""_s), 0u);
    // A single character: c * 2^0 XOR c * 2^0.
    EXPECT_EQ(KeyHash(u"a"_s), 0u);
    // "ab": 0, then 98 * 2^7 XOR 98 * 2^5.
    EXPECT_EQ(KeyHash(u"ab"_s), (98u << 7) ^ (98u << 5));
    // 200 characters of code 0xFFFF push the shifted terms far past 32 bits. The call is only
    // required to return without a failure.
    QString longKey(200, QChar(0xFFFF));
    EXPECT_NO_THROW(KeyHash(longKey));
}

TEST(PhoneticCode, CarriesAnyTextInPrintableAscii) {
    // The samples include ASCII that the code itself writes ('5' stands for ˈ in the check below),
    // a combining tilde, a Cyrillic schwa that looks like ə, and an emoji made of two code units.
    const QString samples[] = {
        u"ˈæpl"_s,     u"əˈbændən"_s, u"ˌkʌləˈreɪʃn"_s, u"tʃɪldrən"_s, u"ðə θɪŋ"_s, u"ˈwɜːkɪŋ"_s,
        u"bʊk, ɡʊd"_s, u"`E5~"_s,     u"ɔ̃"_s,           u"ә'bændәn"_s, u"😀"_s,
    };
    for (const QString& ipa : samples) {
        SCOPED_TRACE(ipa.toStdString());
        const QString code = IpaToPhoneticCode(ipa);
        // Codes must stay within ' ' to '}', so '~' never appears in them.
        EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u' ' && c <= u'}'; }))
            << code.toStdString();
        EXPECT_EQ(PhoneticCodeToIpa(code), ipa);
    }
    EXPECT_EQ(IpaToPhoneticCode(u"ˈæpl"_s), u"5Qpl"_s) << "common symbols take one character";
    EXPECT_THROW(PhoneticCodeToIpa(u"ab`12"_s), Failure) << "a cut escape";
    // An escape of full length whose characters are not accepted fails as well.
    EXPECT_THROW(PhoneticCodeToIpa(u"`zzzz"_s), Failure);
}
