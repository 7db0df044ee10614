// SPDX-License-Identifier: GPL-3.0-or-later

// The field decoders: each cuts its field into pieces, decodes every piece with the primitive of its
// place and reports a failure with its own location code. A failing primitive reports itself and
// leaves only its piece empty.

#include "jiaomi.h"

#include "failure.h"
#include "guarded.h"
#include "jiaomi_p.h"

#include <QList>

using namespace Qt::StringLiterals;
using namespace jiaomi;

namespace {

// A failure is reported here under 2070 and gives an empty text. DecodeMeaning's own guard then
// never sees it and still appends the plain part.
QString codeListReported(const QString& text, const QString& key) {
    return guarded(
        u"2070 ", [&]() -> QString { return u"OldStrs:"_s + text + u",Key:"_s + key + u","_s; }, QString(),
        [&] { return CodeListDecode(text, key); });
}

} // namespace

// An empty text returns before any plan or key is built, so nothing is reported for it.
QString DecodeEntryWord(qint32 rowId, qint16 kind, const QString& text) {
    if (text.isEmpty())
        return {};
    // The plan is built with OnFailure::Report, so a failing piece empties only itself. The 2080
    // guard catches a failure that escapes the plan.
    return guarded(
        u"2080 ",
        [&]() -> QString {
            return u"WordID:"_s + QString::number(rowId) + u",Kind:"_s + QString::number(kind) + u",Word:"_s +
                   text + u","_s;
        },
        QString(),
        [&] { return DecodePlan(EntryWordPlan(rowId, kind, OnFailure::Report), text, OnFailure::Report); });
}

QString DecodeMeaning(qint32 rowId, const QString& text) {
    if (text.isEmpty())
        return {};
    return guarded(
        u"2125 ",
        [&]() -> QString { return u"WordID:"_s + QString::number(rowId) + u",CnMean:"_s + text + u","_s; },
        QString(),
        [&] {
            // The enciphered part, then the plain part after the separator; anything after a second
            // separator is not part of the meaning.
            const QList<QStringView> parts = QStringView(text).split(kMeaningSeparator);
            // A blank followed by the row ID plus kMeaningOffset. The sum is taken in 64 bits, so
            // a row ID near the qint32 limit does not overflow.
            const QString key = u" "_s + QString::number(qint64(rowId) + kMeaningOffset);
            // `parts` always has at least one element, since splitting keeps empty parts.
            QString meaning = codeListReported(parts[0].toString(), key);
            // Only the second part is kept, so "X‖Y‖Z" gives deciphered X followed by Y.
            if (parts.size() > 1)
                meaning += parts[1];
            return meaning;
        });
}

QString DecodeSentence(qint32 sentenceId, const QString& text, qint16 sentenceKind) {
    if (text.isEmpty())
        return {};
    return guarded(
        u"2155 ",
        [&]() -> QString { return u"SentID:"_s + QString::number(sentenceId) + u",EnSent:"_s + text; },
        QString(),
        [&] {
            return DecodePlan(SentencePlan(sentenceId, sentenceKind, OnFailure::Report), text,
                              OnFailure::Report);
        });
}

// IsBlank rather than isEmpty, so a text of spaces only gives an empty result without a report.
QString DecodePhonetic(const QString& text) {
    if (IsBlank(text))
        return {};
    // The conversion to IPA runs inside the same guard, so a failure in either step is reported as
    // 3080.
    return guarded(
        u"3080 ", [&]() -> QString { return u"EnPhon:"_s + text + u","_s; }, QString(),
        [&] { return PhoneticCodeToIpa(DecodePlan(PhoneticPlan(), text, OnFailure::Report)); });
}

QString DecodeEtymon(qint32 rowId, const QString& text) {
    if (IsBlank(text))
        return {};
    // EtymonPlan takes no failure mode; decoding still reports failing pieces and empties them.
    return guarded(
        u"2120 ",
        [&]() -> QString { return u"ID:"_s + QString::number(rowId) + u",Etymon:"_s + text + u","_s; },
        QString(), [&] { return DecodePlan(EtymonPlan(rowId), text, OnFailure::Report); });
}

// There is no guard here, so a failure escaping DecodePlan reaches the caller.
QString DecodeSimilarWords(qint32 senseId, const QString& text) {
    if (text.isEmpty())
        return {};
    // The stored text has every apostrophe doubled, as a statement literal would.
    QString stored = text;
    // This happens before decoding, e.g. the stored "it''s" becomes "it's".
    stored.replace(u"''"_s, u"'"_s);
    return DecodePlan(SimilarWordsPlan(senseId, OnFailure::Report), stored, OnFailure::Report);
}

qint32 DecodeMeaningIndex(const QString& text) {
    if (text.isEmpty())
        return 0;
    // A failing rotation is reported under 2050 and gives an empty text, which then fails the
    // length test below and throws.
    const QString rotated = guarded(
        u"2050 ", [&]() -> QString { return u"OldStrs:"_s + text + u",Key:"_s + kMeaningIndexKey + u","_s; },
        QString(), [&] { return DigitBlockRotation(text, kMeaningIndexKey); });
    // Two characters either side of the number.
    if (rotated.size() < 2 * kMeaningIndexMargin)
        throw Failure(u"类型不匹配"_s);
    bool ok = false;
    // The middle after dropping the margin from each end; e.g. with a margin of 2, "ab57cd" gives
    // 57.
    const qint32 senseId =
        QStringView(rotated).sliced(kMeaningIndexMargin, rotated.size() - 2 * kMeaningIndexMargin).toInt(&ok);
    // A middle holding letters or other non-digits fails toInt and throws the same Failure.
    if (!ok)
        throw Failure(u"类型不匹配"_s);
    return senseId;
}

QString EncodeVoiceName(const QString& text) {
    return guarded(
        u"2110 ", [&]() -> QString { return u"OldStrs:"_s + text + u","_s; }, QString(),
        [&] {
            // The text is interleaved first, then letters are rotated in place; other characters
            // keep their codes.
            QString name = Interleave(text);
            for (QChar& c : name) {
                const char16_t u = c.unicode();
                if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')) {
                    // Lowercase codes all lie at or above 'a', so the comparison picks the case.
                    // The modulo keeps each letter within its own case.
                    const char16_t base = u >= u'a' ? u'a' : u'A';
                    c = QChar(char16_t(base + (u - base + kRot13) % kLatinLetters));
                }
            }
            // The length of the input text, not of the interleaved name, chooses the marks.
            const auto n = int(text.size());
            // Only texts up to kVoiceMarkMaxLength characters get the front and end marks, each
            // offset by the length; longer names are returned without marks.
            if (n <= kVoiceMarkMaxLength)
                name = QChar(char16_t(kVoiceFrontMark + n)) + name + QChar(char16_t(kVoiceEndMark + n));
            return name;
        });
}
