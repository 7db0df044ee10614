// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Internals of the content cipher: the primitives, each beside its inverse, and the layouts of the
// enciphered fields. Every function here throws Failure when it cannot do its work; the field
// decoders of jiaomi.h add the failure reports, the encoders of jiaomiencode.h the search for a
// stored text and its check.

#include "cipherconstants_p.h"

#include <array>
#include <optional>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace jiaomi {

// Pseudo-random generator of KeystreamSubtract ---------------------------------------------------

class KeystreamGenerator {
public:
    // Resets the generator to `seed`.
    explicit KeystreamGenerator(quint32 seed);
    // The next value r in [0, 1), as the width floor(96 * r), 0 to 95.
    int nextWidth();
    // How often generators were seeded and how many values they drew in this run (lets tests see
    // that a decoding did not touch the generator).
    static quint64 seedingsInRun();
    static quint64 drawsInRun();

private:
    quint32 m_state;
};

// Helpers shared by the primitives ---------------------------------------------------------------

// The failures of the primitives, described as the platform's run-time errors read.
[[noreturn]] void ThrowInvalidArgument();
[[noreturn]] void ThrowTypeMismatch();
// Remainder from 0 to m - 1.
int FloorMod(qint64 value, int m);
// One step of the generator; also arranges the alphabets.
quint32 LcgNext(quint32& state);
// Codes 32 to 126.
bool IsPrintable(int code);

// Tables, built once per run ----------------------------------------------------------------------

// Alphabet 0..9 of AlphabetSubstitution, or the reference alphabet (10).
QStringView SubstitutionAlphabet(int number);
QStringView BeaufortAlphabet();

// Primitives and their inverses -------------------------------------------------------------------
// Codes are UTF-16 code units; for printable ASCII they are the ASCII codes.

QString AlternateShift(QStringView text);
QString AlternateShiftInverse(QStringView plain);

// B1 A1 B2 A2 … from the halves A (first L div 2 characters) and B (the rest).
QString Uninterleave(QStringView text);
// The characters at even positions, then those at odd positions (the inverse of Uninterleave).
QString Interleave(QStringView plain);

QString MirrorShift(QStringView text);
QString MirrorShiftInverse(QStringView plain);

// Base64 of the GB18030 bytes of the text.
QString Base64Decode(QStringView text);
QString Base64Encode(QStringView plain);

// The digit text of a key; the text that a failure report shows as the key.
QString SubstitutionDigits(QStringView key);
QString AlphabetSubstitution(QStringView text, QStringView key, QString* digitText = nullptr);
QString AlphabetSubstitutionInverse(QStringView plain, QStringView key);

// The sum of the character codes.
qint64 CodeSum(QStringView text);

// The blank-trimmed text is empty: only code 32 counts as blank.
bool IsBlank(QStringView text);
QString TailKeyedSubstitution(QStringView text, QStringView key, QString* extendedKey = nullptr);
QString TailKeyedSubstitutionInverse(QStringView plain, QStringView key);

QString DigitBlockRotation(QStringView text, QStringView key);
QString DigitBlockRotationInverse(QStringView plain, QStringView key);

// Its own inverse.
QString HalfReverseXor(QStringView text, QStringView key, QChar* keyCharacter = nullptr);

quint32 KeyHash(QStringView key);

QString KeystreamSubtract(QStringView text, QStringView key);
// Every character of the plain text must be printable ASCII (32..126).
QString KeystreamSubtractInverse(QStringView plain, QStringView key);

// The character of one code of the GBK code page, or nothing.
std::optional<QChar> GbkCharacter(int code);
QString CodeListDecode(QStringView text, QStringView key);
QString CodeListEncode(QStringView plain, QStringView key);

QString BeaufortDecode(QStringView text, QStringView key);

// The key derived from a row ID. With `report` a failure of BeaufortDecode is reported and the
// key is derived from its empty result, as the decoders do; without, it throws.
QString DerivedKey(qint64 rowId, const DerivedKeyRule& rule, bool report);
QString PhoneticKey();

// IPA and the phonetic code.
QString PhoneticCodeToIpa(QStringView code);
QString IpaToPhoneticCode(QStringView ipa);

// Field layouts -----------------------------------------------------------------------------------

// The primitives that decode one piece of a field.
enum class Step : quint8 {
    AlternateShift,
    MirrorShift,
    Base64,
    AlphabetSubstitution,
    TailKeyedSubstitution,
    DigitBlockRotation,
    HalfReverseXor,
    KeystreamSubtract,
};

QString DecodeStep(Step step, QStringView text, QStringView key);
// The same, reporting a failure with the primitive's location code and giving an empty text.
QString DecodeStepReported(Step step, QStringView text, QStringView key);
QString EncodeStep(Step step, QStringView plain, QStringView key);

// A field cut into head, middle and tail. Head and middle have fixed stored lengths (a shorter text
// ends inside them); the last piece takes the rest.
struct Piece {
    Step step;
    int length;
    QString key;
};

struct FieldPlan {
    std::array<Piece, 3> pieces;
    int count;
};

enum class OnFailure : quint8 { Report, Throw };

FieldPlan EntryWordPlan(qint32 rowId, qint16 kind, OnFailure onFailure);
FieldPlan SentencePlan(qint32 sentenceId, qint16 sentenceKind, OnFailure onFailure);
FieldPlan SimilarWordsPlan(qint32 senseId, OnFailure onFailure);
FieldPlan EtymonPlan(qint32 rowId);
FieldPlan PhoneticPlan();

QString DecodePlan(const FieldPlan& plan, QStringView stored, OnFailure onFailure);
// A stored text that DecodePlan (throwing) turns into exactly `plain`, or nothing.
std::optional<QString> EncodePlan(const FieldPlan& plan, QStringView plain);

// The row ID's place in the three-row cycle that chooses the primitives: 1, 2 or 0.
int RowCycle(qint32 rowId);

} // namespace jiaomi
