// SPDX-License-Identifier: GPL-3.0-or-later

// The encoders: the inverse of each field decoder, for the authoring tool. Each one finds a stored
// text with the inverse primitives and keeps it only when the decoder reads it back as intended.

#include "jiaomiencode.h"

#include "failure.h"
#include "jiaomi_p.h"
#include "vocabulary.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace jiaomi;

namespace {

QString describeCharacter(QChar c) {
    return u"“%1” (U+%2)"_s.arg(QString(c),
                                QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
}

// The refusal of one field: names the field, the row and the characters that can be the cause.
[[noreturn]] void refuse(QStringView field, const QString& row, QStringView plain,
                         const QString& reason = {}) {
    QString because = reason;
    if (because.isEmpty()) {
        QStringList unusual;
        for (QChar c : plain) {
            const bool printableAscii = c.unicode() >= kFirstPrintable && c.unicode() <= kLastPrintable;
            if (!printableAscii && !unusual.contains(describeCharacter(c)))
                unusual += describeCharacter(c);
        }
        because =
            unusual.isEmpty()
                ? u"it would not read back unchanged"_s
                : u"%1 cannot stand at %2 place in this field (for this row; printable ASCII can)"_s.arg(
                      unusual.join(u", "_s), unusual.size() == 1 ? u"its"_s : u"their"_s);
    }
    throw Failure(u"%1%2: cannot encipher \"%3\": %4"_s.arg(field, row, plain, because));
}

QString rowText(qint64 rowId) {
    return u" of row "_s + QString::number(rowId);
}

void requireKind(QStringView field, const QString& row, qint16 kind) {
    if (EntryKindFromStored(kind) != EntryKind::Word && EntryKindFromStored(kind) != EntryKind::Phrase)
        throw Failure(u"%1%2: the kind must be 1 or 2, not %3"_s.arg(field, row).arg(kind));
}

} // namespace

QString EncodeEntryWord(qint32 rowId, qint16 kind, const QString& plain) {
    if (plain.isEmpty())
        return {};
    requireKind(u"entry word", rowText(rowId), kind);
    const std::optional<QString> stored = EncodePlan(EntryWordPlan(rowId, kind, OnFailure::Throw), plain);
    if (!stored)
        refuse(u"entry word", rowText(rowId), plain);
    return *stored;
}

QString EncodeMeaning(qint32 rowId, const QString& plain) {
    if (plain.isEmpty())
        return {};
    const QString key = u" "_s + QString::number(qint64(rowId) + kMeaningOffset);
    QString stored;
    try {
        stored = CodeListEncode(plain, key);
    } catch (const Failure& f) {
        refuse(u"meaning", rowText(rowId), plain, f.description());
    }
    if (CodeListDecode(stored, key) != plain)
        refuse(u"meaning", rowText(rowId), plain);
    return stored;
}

QString EncodeSentence(qint32 sentenceId, const QString& plain, qint16 sentenceKind) {
    if (plain.isEmpty())
        return {};
    requireKind(u"sentence", rowText(sentenceId), sentenceKind);
    const FieldPlan plan = SentencePlan(sentenceId, sentenceKind, OnFailure::Throw);
    // The reader trims the sentence, so leading blanks may make room where the first characters
    // cannot be stored in place (the places that take printable ASCII only).
    for (int blanks = 0; blanks <= kSentencePaddingMax; ++blanks) {
        if (std::optional<QString> stored = EncodePlan(plan, QString(QString(blanks, QChar(kBlank)) + plain)))
            return *stored;
    }
    refuse(u"sentence", rowText(sentenceId), plain);
}

QString EncodePhonetic(const QString& plain) {
    if (plain.isEmpty())
        return {};
    const QString code = IpaToPhoneticCode(plain);
    const std::optional<QString> stored = EncodePlan(PhoneticPlan(), code);
    if (!stored || IsBlank(*stored))
        refuse(u"phonetic", QString(), plain);
    return *stored;
}

QString EncodeEtymon(qint32 rowId, const QString& plain) {
    if (plain.isEmpty())
        return {};
    const std::optional<QString> stored = EncodePlan(EtymonPlan(rowId), plain);
    if (!stored || IsBlank(*stored))
        refuse(u"etymon", rowText(rowId), plain);
    return *stored;
}

QString EncodeSimilarWords(qint32 senseId, const QString& plain) {
    if (plain.isEmpty())
        return {};
    std::optional<QString> stored = EncodePlan(SimilarWordsPlan(senseId, OnFailure::Throw), plain);
    if (!stored)
        refuse(u"similar words", rowText(senseId), plain);
    // The decoder makes doubled apostrophes single before anything else.
    return stored->replace(u"'"_s, u"''"_s);
}

QString EncodeMeaningIndex(qint32 senseId) {
    // Filler letters either side of the number, varied with the sense ID.
    const auto fillers = kMeaningIndexFillers;
    auto filler = [&](int salt) {
        const qint64 place = (qint64(senseId) * kMeaningIndexFillerSpread + salt) % fillers.size();
        return fillers[place < 0 ? place + fillers.size() : place];
    };
    const QString plain = QString(filler(0)) + filler(1) + QString::number(senseId) + filler(2) + filler(3);
    return DigitBlockRotationInverse(plain, kMeaningIndexKey);
}
