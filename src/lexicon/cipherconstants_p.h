// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every fixed value of the content cipher, in one place. The word database is enciphered with
// exactly these values (by the authoring tool, from the same source); changing any of them makes
// every existing word database unreadable.

#include <array>
#include <QStringView>
#include <QtGlobal>

namespace jiaomi {

// Character ranges --------------------------------------------------------------------------------

inline constexpr char16_t kBlank = u' ';
inline constexpr char16_t kDoubleQuote = u'"';
inline constexpr char16_t kApostrophe = u'\'';
inline constexpr char16_t kFirstPrintable = 32;   // blank
inline constexpr char16_t kLastPrintable = 126;   // "~"
inline constexpr char16_t kLastSubstituted = 125; // "}": the alphabets of AlphabetSubstitution end here
inline constexpr int kPrintableCount = kLastPrintable - kFirstPrintable + 1; // 95
inline constexpr char16_t kLastCode = 0xFFFF;

// Pseudo-random generator -------------------------------------------------------------------------
// A 32-bit linear congruential generator (the constants of Numerical Recipes): the same sequence on
// every platform and compiler. Each value r in [0, 1) is the state divided by 2^32.

inline constexpr quint32 kLcgMultiplier = 1664525u;
inline constexpr quint32 kLcgIncrement = 1013904223u;

// AlternateShift ----------------------------------------------------------------------------------

inline constexpr char16_t kShiftMask = 0x0B;
inline constexpr int kShiftOffset = 3;

// MirrorShift: the printable codes below the pivot (32..78) and above it (80..126) swap places.

inline constexpr int kMirrorPivot = 79;
inline constexpr int kMirrorDistance = 48;

// AlphabetSubstitution ----------------------------------------------------------------------------

inline constexpr int kAlphabetCount = 10;     // substitution alphabets 0..9
inline constexpr int kReferenceAlphabet = 10; // and the reference alphabet
inline constexpr int kAlphabetLength = 93;    // blank.."}" without the double quote
inline constexpr double kSubstitutionFirstDivisor = 7;
inline constexpr double kSubstitutionSecondDivisor = 13;
inline constexpr int kQuotientSignificantDigits = 15;
inline constexpr int kSubstitutionDigitsMax = 10;
inline constexpr char16_t kSubstitutionDefaultDigit = u'7';
inline constexpr QStringView kSubstitutionDefaultKey = u"Ciku1";
// Seeds of the shuffles that arrange the eleven alphabets (index 10: the reference alphabet).
inline constexpr std::array<quint32, kAlphabetCount + 1> kAlphabetSeeds = {
    0x6A09E667u, 0xBB67AE85u, 0x3C6EF372u, 0xA54FF53Au, 0x510E527Fu, 0x9B05688Cu,
    0x1F83D9ABu, 0x5BE0CD19u, 0xCBBB9D5Du, 0x629A292Au, 0x9159015Au,
};

// DigitBlockRotation ------------------------------------------------------------------------------

inline constexpr QStringView kRotationDefaultKey = u"Words7";
inline constexpr int kRotationFirstCode = 33; // codes from here on are grouped in blocks of ten
inline constexpr int kRotationBlock = 10;

// HalfReverseXor ----------------------------------------------------------------------------------

inline constexpr QStringView kXorDefaultKey = u"Yuhui";
inline constexpr int kXorKeyLimit = 32; // the key character is a control character
inline constexpr int kXorKeyStep = 29;

// KeyHash -----------------------------------------------------------------------------------------

inline constexpr int kHashFirstStep = 5;
inline constexpr int kHashFirstModulus = 17;
inline constexpr int kHashSecondStep = 7;
inline constexpr int kHashSecondModulus = 23;

// KeystreamSubtract: r in [0, 1) becomes a width 0..95.

inline constexpr int kKeystreamWidths = 96;

// BeaufortDecode: the 95 printable characters plus carriage return and line feed, shuffled.

inline constexpr int kBeaufortLength = 97;
inline constexpr quint32 kBeaufortSeed = 0x428A2F98u;

// Derived keys ------------------------------------------------------------------------------------

struct DerivedKeyRule {
    qint64 firstOffset;
    qint64 secondOffset;
    qint64 multiplier;
    char16_t suffix;
};

inline constexpr DerivedKeyRule kEntryWordKey = {1237, 4111, 7, u'q'};
inline constexpr DerivedKeyRule kEntryPhraseKey = {2719, 863, 7, u'q'};
inline constexpr DerivedKeyRule kSimilarWordsKey = {3301, 577, 17, u'w'};
inline constexpr DerivedKeyRule kSentenceHeadKey = {3301, 577, 11, u'x'};
inline constexpr DerivedKeyRule kSentenceMiddleKey = {3301, 577, 13, u'k'};

// Keys of the other fields ------------------------------------------------------------------------

inline constexpr qint64 kMeaningOffset = 5003;
inline constexpr qint64 kEtymonFirstOffset = 811;
inline constexpr qint64 kEtymonSecondOffset = 2903;
inline constexpr QStringView kMeaningIndexKey = u"yHbH7s";
// The meaning index keeps two characters on either side of the sense ID.
inline constexpr int kMeaningIndexMargin = 2;
inline constexpr QStringView kMeaningIndexFillers = u"ABCDEFGHJKLMNPQRSTUVWXYZ";
inline constexpr int kMeaningIndexFillerSpread = 7; // the encoder varies the fillers with the sense ID
// The phonetic key is the XOR of these two texts (five bytes written in hexadecimal, five characters).
inline constexpr QStringView kPhoneticKeyHex = u"1C2B3A4F5E";
inline constexpr QStringView kPhoneticKeyText = u"kM}aZ";
inline constexpr int kPhoneticKeyLength = 5;

// Separator of the enciphered and the plain part of a meaning.
inline constexpr char16_t kMeaningSeparator = u'‖';
inline constexpr char16_t kCodeListSeparator = u',';

// Code pages: the code list of a meaning holds GBK codes; Base64 pieces hold GB18030 bytes (GBK's
// superset, so that any character can be carried there).
inline constexpr const char* kCodeListCodePage = "GBK";
inline constexpr const char* kBase64CodePage = "GB18030";

// Field layouts: stored lengths of head and middle ------------------------------------------------

inline constexpr int kEntryWordHead = 1;
inline constexpr int kEntryWordMiddle = 2;
inline constexpr int kEntryPhraseHead = 5;
inline constexpr int kSentenceHead = 2;
inline constexpr int kSentenceMiddle = 2;
inline constexpr int kDuanyuHead = 1;
inline constexpr int kDuanyuMiddle = 2;
inline constexpr int kSimilarHead = 1;
inline constexpr int kSimilarMiddle = 3;
inline constexpr int kEtymonHead = 4;
inline constexpr int kPhoneticHead = 3;
inline constexpr int kRowKeyCycle = 3; // the primitives of a piece are chosen by row ID mod 3

// Encoders ----------------------------------------------------------------------------------------

// Fills places of a KeystreamSubtract piece that must read back as nothing (the decoder drops every
// character outside the printable range and draws no keystream value for it).
inline constexpr char16_t kDroppedFiller = u'¤';
// Most leading blanks a sentence may get where its first characters cannot be stored in place.
inline constexpr int kSentencePaddingMax = kSentenceHead + kSentenceMiddle;

// Phonetic code -----------------------------------------------------------------------------------
// Deciphered phonetics are an ASCII code, turned into IPA at the end of DecodePhonetic: the symbols
// of English transcriptions have one code character each, any other character outside plain ASCII
// is written as the escape character and four hexadecimal digits of its UTF-16 code.

struct PhoneticSymbol {
    char16_t code;
    char16_t ipa;
};

inline constexpr std::array<PhoneticSymbol, 22> kPhoneticSymbols = {{
    {u'E', u'ə'}, {u'I', u'ɪ'}, {u'U', u'ʊ'}, {u'A', u'ʌ'}, {u'O', u'ɒ'}, {u'C', u'ɔ'},
    {u'Q', u'æ'}, {u'R', u'ɑ'}, {u'Z', u'ɜ'}, {u'S', u'ʃ'}, {u'J', u'ʒ'}, {u'T', u'θ'},
    {u'D', u'ð'}, {u'N', u'ŋ'}, {u'G', u'ɡ'}, {u'X', u'ɛ'}, {u'Y', u'ә'}, {u'5', u'ˈ'},
    {u'7', u'ˌ'}, {u'9', u'ː'}, {u'W', u'ɚ'}, {u'V', u'ɝ'},
}};
inline constexpr char16_t kPhoneticEscape = u'`';
inline constexpr int kPhoneticEscapeDigits = 4;

// Voice file names --------------------------------------------------------------------------------

inline constexpr int kVoiceMarkMaxLength = 20;
inline constexpr int kVoiceFrontMark = 96; // plus the length
inline constexpr int kVoiceEndMark = 100;  // plus the length
inline constexpr int kRot13 = 13;
inline constexpr int kLatinLetters = 26;

} // namespace jiaomi
