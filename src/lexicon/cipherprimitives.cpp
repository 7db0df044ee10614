// SPDX-License-Identifier: GPL-3.0-or-later

// The primitives of the content cipher, each beside its inverse, and the tables they use. The
// keystream, the code list and the phonetic code have files of their own.

#include "failure.h"
#include "jiaomi_p.h"

#include <algorithm>
#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace jiaomi {

namespace {

// Throws where a shifted or rotated code leaves 0..0xFFFF.
QChar checkedCharacter(qint64 code) {
    if (code < 0 || code > kLastCode)
        ThrowInvalidArgument();
    return QChar(char16_t(code));
}

// `chars` in the order of a Fisher-Yates shuffle driven by the generator from `seed`.
QString shuffled(QString chars, quint32 seed) {
    // Each step draws j = floor(r * (i + 1)) from the high bits of the 64-bit product, so the same
    // seed always gives the same order.
    quint32 state = seed;
    for (qsizetype i = chars.size() - 1; i > 0; --i) {
        const auto j = qsizetype((quint64(LcgNext(state)) * quint64(i + 1)) >> 32);
        std::swap(chars[i], chars[j]);
    }
    return chars;
}

// Places of the ASCII characters in an alphabet; -1 for characters that are not in it.
using Places = std::array<qint8, 128>;

// The alphabets fed in are ASCII and shorter than 128 characters, so each place fits in qint8. A
// character that appears twice keeps its last place.
Places placesOf(QStringView alphabet) {
    Places places;
    places.fill(-1);
    for (qsizetype i = 0; i < alphabet.size(); ++i)
        places[alphabet[i].unicode()] = qint8(i);
    return places;
}

// Any code of 128 and above is treated as absent from the alphabet.
int placeIn(const Places& places, QChar c) {
    return c.unicode() < places.size() ? places[c.unicode()] : -1;
}

struct SubstitutionTables {
    std::array<QString, kAlphabetCount + 1> alphabets;
    std::array<Places, kAlphabetCount + 1> places;
};

// Built once, on first use, as a function-local static. The alphabets hold the 94 codes from blank
// to "}" minus the double quote, which gives 93. Each of the eleven alphabets is a different
// shuffle of them.
const SubstitutionTables& substitutionTables() {
    static const SubstitutionTables tables = [] {
        QString characters;
        for (char16_t c = kFirstPrintable; c <= kLastSubstituted; ++c) {
            if (c != kDoubleQuote)
                characters += QChar(c);
        }
        Q_ASSERT(characters.size() == kAlphabetLength);
        SubstitutionTables t;
        for (int i = 0; i <= kAlphabetCount; ++i) {
            t.alphabets[i] = shuffled(characters, kAlphabetSeeds[i]);
            t.places[i] = placesOf(t.alphabets[i]);
        }
        return t;
    }();
    return tables;
}

struct BeaufortTable {
    QString alphabet;
    Places places;
};

// The 95 printable codes plus CR and LF make the 97 places, shuffled once from kBeaufortSeed.
const BeaufortTable& beaufortTable() {
    static const BeaufortTable table = [] {
        QString characters;
        for (char16_t c = kFirstPrintable; c <= kLastPrintable; ++c)
            characters += QChar(c);
        characters += u"\r\n";
        Q_ASSERT(characters.size() == kBeaufortLength);
        BeaufortTable t;
        t.alphabet = shuffled(characters, kBeaufortSeed);
        t.places = placesOf(t.alphabet);
        return t;
    }();
    return table;
}

// Only text of even length changes: "abcd" becomes "badc", while "abc" stays as it is. Applying it
// twice restores the text.
QString reversedHalves(QStringView text) {
    QString out = text.toString();
    if (out.size() % 2 == 0) {
        std::reverse(out.begin(), out.begin() + out.size() / 2);
        std::reverse(out.begin() + out.size() / 2, out.end());
    }
    return out;
}

// With the default key, the code sum is 582, so the key digit is 2.
int rotationKeyDigit(QStringView key) {
    constexpr int kDecimalBase = 10; // the key digit is the last decimal digit of the sum
    return int(CodeSum(key.isEmpty() ? kRotationDefaultKey : key) % kDecimalBase);
}

// Block b >= 1 and its partner: 1 <-> 2, 3 <-> 4, ...
qint64 partnerBlock(qint64 block) {
    // Block 0 (codes 33..42) stays in place. Near the top of the code range, the partner block can
    // reach past 0xFFFF, which checkedCharacter rejects.
    if (block == 0)
        return 0;
    return block % 2 == 1 ? block + 1 : block - 1;
}

// direction +1 decodes and -1 encodes. With digit 2, 'A' (65) is block 3, place 2; it moves to
// place 0 of block 4, which is 73. The inverse takes 73 back to 65.
QChar rotatedCode(QChar c, int keyDigit, int direction) {
    const int code = c.unicode();
    if (code < kRotationFirstCode)
        return c; // the blank, and control characters, stay
    const qint64 block = (code - kRotationFirstCode) / kRotationBlock;
    const int place = (code - kRotationFirstCode) % kRotationBlock;
    const int newPlace = FloorMod(place - direction * keyDigit, kRotationBlock);
    return checkedCharacter(kRotationFirstCode + kRotationBlock * partnerBlock(block) + newPlace);
}

// Within the printable range, 32..78 and 80..126 swap places, and 79 stays. Outside that range,
// the map is not a swap: 10 becomes 58, but 58 becomes 106.
QChar mirroredCode(QChar c) {
    const int code = c.unicode();
    if (code < kMirrorPivot)
        return QChar(char16_t(code + kMirrorDistance));
    if (code > kMirrorPivot)
        return QChar(char16_t(code - kMirrorDistance));
    return c;
}

} // namespace

// Shared helpers ----------------------------------------------------------------------------------

void ThrowInvalidArgument() {
    throw Failure(u"无效的过程调用或参数"_s);
}

void ThrowTypeMismatch() {
    throw Failure(u"类型不匹配"_s);
}

// Returns a value in [0, m) for positive m. Example: FloorMod(-3, 10) is 7.
int FloorMod(qint64 value, int m) {
    const qint64 r = value % m;
    return int(r < 0 ? r + m : r);
}

quint32 LcgNext(quint32& state) {
    // Unsigned arithmetic wraps modulo 2^32, which keeps the sequence the same on every platform.
    state = state * kLcgMultiplier + kLcgIncrement;
    return state;
}

bool IsPrintable(int code) {
    return code >= kFirstPrintable && code <= kLastPrintable;
}

// Tables ------------------------------------------------------------------------------------------

QStringView SubstitutionAlphabet(int number) {
    // at() throws std::out_of_range for a number outside 0..10.
    return substitutionTables().alphabets.at(number);
}

QStringView BeaufortAlphabet() {
    return beaufortTable().alphabet;
}

// AlternateShift ----------------------------------------------------------------------------------

namespace {
int shiftAt(qsizetype index) {
    return index % 2 == 0 ? kShiftOffset : -kShiftOffset; // positions 1, 3, … add the offset
}
} // namespace

// XOR, then a shift that depends on the position. 'A' (65) at index 0 becomes 65 ^ 11 = 74, plus 3
// = 77. Code 11 at index 1 gives -3, and checkedCharacter throws.
QString AlternateShift(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = checkedCharacter((text[i].unicode() ^ kShiftMask) + shiftAt(i));
    return out;
}

QString AlternateShiftInverse(QStringView plain) {
    QString out(plain.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        // The encoder undoes the steps in reverse order: for 77 at index 0, 77 - 3 = 74, and 74 ^
        // 11 = 65.
        const qint64 shifted = plain[i].unicode() - shiftAt(i);
        if (shifted < 0)
            ThrowInvalidArgument();
        out[i] = checkedCharacter(shifted ^ kShiftMask);
    }
    return out;
}

// Uninterleave ------------------------------------------------------------------------------------

QString Uninterleave(QStringView text) {
    // The first half holds the odd positions and the second half the even ones; for an odd length,
    // the second half is one longer. "bdace" becomes "abcde", and Interleave maps it back.
    const qsizetype half = text.size() / 2;
    const QStringView a = text.first(half);
    const QStringView b = text.sliced(half);
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = i % 2 == 0 ? b[i / 2] : a[i / 2];
    return out;
}

QString Interleave(QStringView plain) {
    QString out;
    out.reserve(plain.size());
    for (qsizetype i = 1; i < plain.size(); i += 2)
        out += plain[i];
    for (qsizetype i = 0; i < plain.size(); i += 2)
        out += plain[i];
    return out;
}

// MirrorShift -------------------------------------------------------------------------------------

QString MirrorShift(QStringView text) {
    QString out = Uninterleave(text);
    for (QChar& c : out)
        c = mirroredCode(c);
    return out;
}

// Some codes have no code that mirrors onto them, such as 10; those throw.
QString MirrorShiftInverse(QStringView plain) {
    QString shifted(plain.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        // Of the codes that mirror onto this one, prefer a printable one.
        const int code = plain[i].unicode();
        std::optional<int> found;
        // For 'q' (113), both 161 and 65 mirror onto it; 65 is kept because it is printable.
        for (const int candidate : {code + kMirrorDistance, code - kMirrorDistance, code}) {
            if (candidate < 0 || candidate > kLastCode ||
                mirroredCode(QChar(char16_t(candidate))) != plain[i])
                continue;
            if (!found || (IsPrintable(candidate) && !IsPrintable(*found)))
                found = candidate;
        }
        if (!found)
            ThrowInvalidArgument();
        shifted[i] = QChar(char16_t(*found));
    }
    return Interleave(shifted);
}

// Base64 ------------------------------------------------------------------------------------------

namespace {

constexpr QStringView kBase64Alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBase64Group = 4;

// '=' and every character outside the alphabet give -1.
int base64Value(QChar c) {
    static const std::array<qint8, 128> values = [] {
        std::array<qint8, 128> v;
        v.fill(-1);
        for (qsizetype i = 0; i < kBase64Alphabet.size(); ++i)
            v[kBase64Alphabet[i].unicode()] = qint8(i);
        return v;
    }();
    return c.unicode() < values.size() ? values[c.unicode()] : -1;
}

bool isAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return (uchar(b) & 0x80) == 0; });
}

} // namespace

QString Base64Decode(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 3 / kBase64Group + 3);
    for (qsizetype g = 0; g < text.size(); g += kBase64Group) {
        std::array<int, kBase64Group> v{-1, -1, -1, -1};
        for (int k = 0; k < kBase64Group && g + k < text.size(); ++k)
            v[k] = base64Value(text[g + k]);
        auto value = [&](int k) { return v[k] < 0 ? 0 : v[k]; }; // an absent character counts as 0
        // A character that is missing or outside the alphabet suppresses the byte that depends on
        // it. "QQ==" gives the single byte 'A'. A -1 in the second place drops the group's first
        // byte even when later characters are valid.
        if (v[1] >= 0)
            bytes += char(value(0) << 2 | value(1) >> 4);
        if (v[2] >= 0)
            bytes += char((value(1) & 0x0F) << 4 | value(2) >> 2);
        if (v[3] >= 0)
            bytes += char((value(2) & 0x03) << 6 | value(3));
    }
    // Pure ASCII needs no code page; anything else must decode cleanly from GB18030.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    // Stateless: a sequence cut off at the end is an error, not a character still to come.
    QStringDecoder decoder(kBase64CodePage, QStringConverter::Flag::Stateless);
    QString out = decoder(bytes);
    if (!decoder.isValid() || decoder.hasError())
        ThrowInvalidArgument();
    return out;
}

QString Base64Encode(QStringView plain) {
    // Rejects unpaired surrogates before encoding. The output is standard Base64 with padding.
    if (!plain.isValidUtf16())
        ThrowInvalidArgument();
    QStringEncoder encoder(kBase64CodePage);
    const QByteArray bytes = encoder(plain);
    if (!encoder.isValid() || encoder.hasError())
        ThrowInvalidArgument();
    return QString::fromLatin1(bytes.toBase64());
}

// AlphabetSubstitution ----------------------------------------------------------------------------

QString SubstitutionDigits(QStringView key) {
    // Joins the decimal codes of the key and divides that number by 7, then by 13 if the first
    // quotient has no decimal point. Key "A" gives "65", and 65/7 prints as 9.28571428571429, so
    // the digits are "2857142857". A long key can print in exponent form, whose "e" and sign then
    // count as 0 in digitAt.
    QString codes;
    for (QChar c : key)
        codes += QString::number(c.unicode());
    const double x = codes.toDouble();
    QString digits = codes;
    for (const double divisor : {kSubstitutionFirstDivisor, kSubstitutionSecondDivisor}) {
        const QString quotient = QString::number(x / divisor, 'g', kQuotientSignificantDigits);
        const qsizetype point = quotient.indexOf(u'.');
        if (point >= 0) {
            digits = quotient.sliced(point + 1);
            break;
        }
    }
    // If neither quotient has a decimal point, the joined codes themselves are used, cut to at
    // most ten digits.
    digits.truncate(kSubstitutionDigitsMax);
    if (digits.isEmpty())
        digits = QChar(kSubstitutionDefaultDigit);
    return digits;
}

namespace {
int digitAt(const QString& digits, qsizetype index) {
    // The digits repeat along the text, one per position.
    const QChar d = digits[index % digits.size()];
    return d.isDigit() && d.unicode() < 128 ? d.unicode() - u'0' : 0; // any other character counts as 0
}
} // namespace

// Each character is found in the alphabet chosen by its position's digit, and replaced by the
// reference alphabet's character at the same place. A character outside blank.."}", such as "~" or
// any non-ASCII character, throws.
QString AlphabetSubstitution(QStringView text, QStringView key, QString* digitText) {
    if (text.isEmpty())
        return {};
    const QString digits = SubstitutionDigits(key.isEmpty() ? kSubstitutionDefaultKey : key);
    if (digitText)
        *digitText = digits;
    const SubstitutionTables& tables = substitutionTables();
    const QString& reference = tables.alphabets[kReferenceAlphabet];
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype j = 0; j < text.size(); ++j) {
        if (text[j] == kDoubleQuote) {
            out[j] = text[j]; // copied; the key digit still moves on
            continue;
        }
        const int place = placeIn(tables.places[digitAt(digits, j)], text[j]);
        if (place < 0)
            ThrowInvalidArgument();
        out[j] = reference[place];
    }
    return out;
}

// Finds the place in the reference alphabet and takes the character at that place from the
// position's alphabet, reversing AlphabetSubstitution.
QString AlphabetSubstitutionInverse(QStringView plain, QStringView key) {
    if (plain.isEmpty())
        return {};
    const QString digits = SubstitutionDigits(key.isEmpty() ? kSubstitutionDefaultKey : key);
    const SubstitutionTables& tables = substitutionTables();
    QString out(plain.size(), Qt::Uninitialized);
    for (qsizetype j = 0; j < plain.size(); ++j) {
        if (plain[j] == kDoubleQuote) {
            out[j] = plain[j];
            continue;
        }
        const int place = placeIn(tables.places[kReferenceAlphabet], plain[j]);
        if (place < 0)
            ThrowInvalidArgument();
        out[j] = tables.alphabets[digitAt(digits, j)][place];
    }
    return out;
}

// TailKeyedSubstitution ---------------------------------------------------------------------------

qint64 CodeSum(QStringView text) {
    // Sums UTF-16 code units, so a character outside the BMP counts as its two surrogates.
    qint64 sum = 0;
    for (QChar c : text)
        sum += c.unicode();
    return sum;
}

bool IsBlank(QStringView text) {
    // An empty text counts as blank.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == kBlank; });
}

namespace {
QString extendedKeyOf(QChar tail, QStringView key) {
    // Tail 'A' (65) and key "k" give "2Ak", because 65 % 3 is 2.
    return QString::number(tail.unicode() % 3) + tail + key;
}
} // namespace

QString TailKeyedSubstitution(QStringView text, QStringView key, QString* extendedKey) {
    // Empty or all-blank text decodes to nothing; PlanSearch relies on this to let a piece carry
    // no characters.
    if (IsBlank(text))
        return {};
    const QString tail = AlternateShift(text.last(1)); // a one-character text: the odd-position offset
    // The decoded last character becomes part of the key for the characters before it.
    const QString extended = extendedKeyOf(tail[0], key);
    if (extendedKey)
        *extendedKey = extended;
    return AlphabetSubstitution(text.chopped(1), extended) + tail;
}

QString TailKeyedSubstitutionInverse(QStringView plain, QStringView key) {
    if (plain.isEmpty())
        return {};
    // The last plain character is the decoded tail, so the encoder can rebuild the extended key
    // before enciphering the rest.
    const QChar tail = plain.back();
    return AlphabetSubstitutionInverse(plain.chopped(1), extendedKeyOf(tail, key)) +
           AlternateShiftInverse(plain.last(1));
}

// DigitBlockRotation ------------------------------------------------------------------------------

QString DigitBlockRotation(QStringView text, QStringView key) {
    // Decoding uninterleaves first and rotates after; the inverse rotates back, then interleaves.
    const int k = rotationKeyDigit(key);
    QString out = Uninterleave(text);
    for (QChar& c : out)
        c = rotatedCode(c, k, +1);
    return out;
}

QString DigitBlockRotationInverse(QStringView plain, QStringView key) {
    const int k = rotationKeyDigit(key);
    QString rotated(plain.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < plain.size(); ++i)
        rotated[i] = rotatedCode(plain[i], k, -1);
    return Interleave(rotated);
}

// HalfReverseXor ----------------------------------------------------------------------------------

QString HalfReverseXor(QStringView text, QStringView key, QChar* keyCharacter) {
    qint64 s = CodeSum(key.isEmpty() ? kXorDefaultKey : key);
    // A code sum of 32 or more is lowered in steps of 29 until it is below 32. For example, 100
    // becomes 13 after three steps.
    while (s >= kXorKeyLimit)
        s -= kXorKeyStep;
    const auto k = char16_t(s);
    if (keyCharacter)
        *keyCharacter = QChar(k);
    // Swaps the halves, then XORs each code with the key character. Both steps are their own
    // inverses, so this function also encodes.
    QString out = reversedHalves(text);
    for (QChar& c : out)
        c = QChar(char16_t(c.unicode() ^ k));
    return out;
}

// BeaufortDecode and derived keys -----------------------------------------------------------------

QString BeaufortDecode(QStringView text, QStringView key) {
    const BeaufortTable& table = beaufortTable();
    QString out;
    out.reserve(text.size());
    for (qsizetype j = 0; j < text.size(); ++j) {
        // A text character outside the 97-character table throws, even when the key is empty.
        const int textPlace = placeIn(table.places, text[j]);
        if (textPlace < 0)
            ThrowInvalidArgument();
        if (key.isEmpty())
            continue;
        const int keyPlace = placeIn(table.places, key[j % key.size()]);
        if (keyPlace < 0)
            continue; // a key character outside the alphabet gives nothing
        // Subtracts the text's place from the key's place, modulo 97. Key place 3 and text place 5
        // give place 95.
        out += table.alphabet[FloorMod(keyPlace - textPlace, kBeaufortLength)];
    }
    return out;
}

} // namespace jiaomi
