// SPDX-License-Identifier: GPL-3.0-or-later

// The layouts of the enciphered fields: which primitive decodes which piece, with which key, and
// the search for a stored text that decodes to a given plain text.

#include "failure.h"
#include "guarded.h"
#include "jiaomi_p.h"
#include "vocabulary.h"

using namespace Qt::StringLiterals;

namespace jiaomi {

namespace {

// Wraps BeaufortDecode in guarded under the tag "2090 ", with a lambda that builds a message
// naming the text and an empty QString as the other argument. DerivedKey takes this path only when
// failures are to be reported.
QString beaufortReported(const QString& text, const QString& key) {
    return guarded(
        u"2090 ", [&]() -> QString { return u"mstext:"_s + text + u","_s; }, QString(),
        [&] { return BeaufortDecode(text, key); });
}

// The steps of head, middle and tail for each place of the row ID in the three-row cycle: the rows
// are r = 0, 1, 2 (r = row ID mod 3).
struct StepRow {
    Step head;
    Step middle;
    // The tail piece needs no stored length: DecodePlan gives the last piece of a plan everything
    // left, so threePieces stores 0 there.
    Step tail;
};

// Indexed by RowCycle(rowId). For row 7, r = 1: the first stored character goes through
// AlphabetSubstitution, the next two through TailKeyedSubstitution, and the rest through
// HalfReverseXor.
constexpr std::array<StepRow, kRowKeyCycle> kEntryWordSteps = {{
    {Step::KeystreamSubtract, Step::AlphabetSubstitution, Step::TailKeyedSubstitution},
    {Step::AlphabetSubstitution, Step::TailKeyedSubstitution, Step::HalfReverseXor},
    {Step::DigitBlockRotation, Step::HalfReverseXor, Step::KeystreamSubtract},
}};

// Phrases have no middle.
struct TwoStepRow {
    Step head;
    Step tail;
};

// A phrase plan has two pieces: the first kEntryPhraseHead (5) stored characters, then the rest.
constexpr std::array<TwoStepRow, kRowKeyCycle> kEntryPhraseSteps = {{
    {Step::KeystreamSubtract, Step::AlternateShift},
    {Step::TailKeyedSubstitution, Step::HalfReverseXor},
    {Step::DigitBlockRotation, Step::Base64},
}};

// Sentences and similar words.
constexpr std::array<StepRow, kRowKeyCycle> kSentenceSteps = {{
    {Step::KeystreamSubtract, Step::AlphabetSubstitution, Step::MirrorShift},
    {Step::TailKeyedSubstitution, Step::HalfReverseXor, Step::AlternateShift},
    {Step::DigitBlockRotation, Step::TailKeyedSubstitution, Step::Base64},
}};

// The count of 3 tells DecodePlan and PlanSearch how many of the pieces are used. All three keys
// may be equal, and the tail key may be empty.
FieldPlan threePieces(const StepRow& steps, int headLength, int middleLength, const QString& headKey,
                      const QString& middleKey, const QString& tailKey) {
    return {{{{steps.head, headLength, headKey},
              {steps.middle, middleLength, middleKey},
              {steps.tail, 0, tailKey}}},
            3};
}

// Only Failure is turned into std::nullopt; any other exception still propagates to the caller of
// the search.
std::optional<QString> attempt(auto&& produce) {
    try {
        return produce();
    } catch (const Failure&) {
        return std::nullopt; // this way of storing the text does not work; the caller tries another
    }
}

// A text that the database keeps as it is: well-formed UTF-16 without NUL characters.
bool isStorable(QStringView text) {
    // finish runs every candidate through this test before it can be returned.
    return text.isValidUtf16() && !text.contains(QChar(0));
}

// Depth-first search over the ways of cutting the plain text into pieces. Most pieces store exactly
// as many characters as they read back; a KeystreamSubtract piece may read back fewer (the filler
// characters are dropped) and a TailKeyedSubstitution piece of blanks reads back as nothing, which
// lets the next piece carry characters that this one cannot.
class PlanSearch {
public:
    // Keeps references to the plan and the target, so both must outlive the search. EncodePlan
    // builds the search as a temporary and calls from on it in one expression.
    PlanSearch(const FieldPlan& plan, QStringView target)
        : m_plan(plan)
        , m_target(target) {}

    // index is the current piece, consumed is how many target characters the earlier pieces read
    // back, and stored is their enciphered text. The first complete candidate that decodes back to
    // the whole target wins.
    std::optional<QString> from(int index, qsizetype consumed, const QString& stored) const {
        const QStringView rest = m_target.sliced(consumed);
        const Piece& piece = m_plan.pieces[index];
        // The last piece takes all remaining characters, because DecodePlan gives it everything
        // left.
        if (index + 1 == m_plan.count)
            return finish(stored, encode(piece, rest));

        // If the rest fits into this piece, the text can end here: DecodePlan stops once the
        // stored text runs out, so later pieces decode nothing.
        if (rest.size() <= piece.length) {
            if (auto done = finish(stored, encode(piece, rest)))
                return done;
        } else if (const auto s = encode(piece, rest.first(piece.length)); s && s->size() == piece.length) {
            if (auto done = from(index + 1, consumed + piece.length, stored + *s))
                return done;
        }
        // Pieces that can read back as fewer characters than they store.
        if (piece.step == Step::KeystreamSubtract) {
            // Tries the longest prefix first and pads it with fillers up to piece.length. For a
            // piece of length 2 and rest "ab", it tries "a" plus one filler, then "" plus two
            // fillers.
            for (qsizetype taken = std::min<qsizetype>(piece.length, rest.size()) - 1; taken >= 0; --taken) {
                const auto s = encode(piece, rest.first(taken));
                if (!s)
                    continue;
                const QString filled = *s + QString(piece.length - taken, QChar(kDroppedFiller));
                if (auto done = from(index + 1, consumed + taken, stored + filled))
                    return done;
            }
        } else if (piece.step == Step::TailKeyedSubstitution) {
            // A piece of blanks makes TailKeyedSubstitution return an empty string, so the next
            // piece starts at the same consumed position.
            if (auto done = from(index + 1, consumed, stored + QString(piece.length, QChar(kBlank))))
                return done;
        }
        // Every way of cutting at this piece failed, so the caller backtracks.
        return std::nullopt;
    }

private:
    // A Failure from the primitive means this text cannot be stored by this step.
    static std::optional<QString> encode(const Piece& piece, QStringView plain) {
        return attempt([&] { return EncodeStep(piece.step, plain, piece.key); });
    }

    // Decodes the whole candidate with OnFailure::Throw and compares it with the target. A
    // candidate that decodes differently, or fails to decode, is rejected rather than returned.
    std::optional<QString> finish(const QString& stored, const std::optional<QString>& last) const {
        if (!last)
            return std::nullopt;
        const QString candidate = stored + *last;
        if (!isStorable(candidate))
            return std::nullopt;
        const auto decoded = attempt([&] { return DecodePlan(m_plan, candidate, OnFailure::Throw); });
        if (!decoded || *decoded != m_target)
            return std::nullopt;
        return candidate;
    }

    const FieldPlan& m_plan;
    QStringView m_target;
};

} // namespace

// In C++, % keeps the sign of the dividend, so a negative ID is moved into 0..2. Example: -4 % 3
// is -1, which becomes 2.
int RowCycle(qint32 rowId) {
    const int r = rowId % kRowKeyCycle;
    return r < 0 ? r + kRowKeyCycle : r;
}

// With kEntryWordKey and row 10, the text is " 1247" and the Beaufort key is "4121". The result is
// 7 times the code sum of the Beaufort output, followed by 'q'. The Beaufort key is a decimal
// number and so never empty.
QString DerivedKey(qint64 rowId, const DerivedKeyRule& rule, bool report) {
    const QString text = u" "_s + QString::number(rowId + rule.firstOffset);
    const QString key = QString::number(rowId + rule.secondOffset);
    const QString mixed = report ? beaufortReported(text, key) : BeaufortDecode(text, key);
    return QString::number(rule.multiplier * CodeSum(mixed)) + QChar(rule.suffix);
}

// Pieces ------------------------------------------------------------------------------------------

QString DecodeStep(Step step, QStringView text, QStringView key) {
    // Runs without reporting: a Failure from the primitive reaches the caller.
    switch (step) {
    case Step::AlternateShift:
        return AlternateShift(text);
    case Step::MirrorShift:
        return MirrorShift(text);
    case Step::Base64:
        return Base64Decode(text);
    case Step::AlphabetSubstitution:
        return AlphabetSubstitution(text, key);
    case Step::TailKeyedSubstitution:
        return TailKeyedSubstitution(text, key);
    case Step::DigitBlockRotation:
        return DigitBlockRotation(text, key);
    case Step::HalfReverseXor:
        return HalfReverseXor(text, key);
    case Step::KeystreamSubtract:
        return KeystreamSubtract(text, key);
    }
    Q_UNREACHABLE();
    return {};
}

// Each case runs the same primitive as DecodeStep inside guarded, with its own tag and a message
// lambda. none is passed as the third argument.
QString DecodeStepReported(Step step, QStringView text, QStringView key) {
    const QString none;
    switch (step) {
    case Step::AlternateShift:
        return guarded(
            u"2015 ", [&]() -> QString { return u"NewStrs:"_s + text + u","_s; }, none,
            [&] { return AlternateShift(text); });
    case Step::MirrorShift:
        return guarded(
            u"2020 ", [&]() -> QString { return u"NewStrs:"_s + text + u","_s; }, none,
            [&] { return MirrorShift(text); });
    case Step::Base64:
        return guarded(
            u"2000 ", [&]() -> QString { return u"NewStrs:"_s + text + u","_s; }, none,
            [&] { return Base64Decode(text); });
    case Step::AlphabetSubstitution: {
        // AlphabetSubstitution writes the digits it derives into this variable through its pointer
        // argument, so the message lambda, which captures by reference, can show them.
        QString digits;
        return guarded(
            u"2045 ", [&]() -> QString { return u"NewStrs:"_s + text + u",Key:"_s + digits + u","_s; }, none,
            [&] { return AlphabetSubstitution(text, key, &digits); });
    }
    case Step::TailKeyedSubstitution: {
        // Set by TailKeyedSubstitution through its pointer argument, for the message.
        QString extendedKey;
        return guarded(
            u"2030 ", [&]() -> QString { return u"NewStrs:"_s + text + u",Key:"_s + extendedKey + u","_s; },
            none, [&] { return TailKeyedSubstitution(text, key, &extendedKey); });
    }
    case Step::DigitBlockRotation:
        return guarded(
            u"2050 ", [&]() -> QString { return u"OldStrs:"_s + text + u",Key:"_s + key + u","_s; }, none,
            [&] { return DigitBlockRotation(text, key); });
    case Step::HalfReverseXor: {
        // Set by HalfReverseXor through its pointer argument, for the message.
        QChar keyCharacter;
        return guarded(
            u"2055 ", [&]() -> QString { return u"PlainStr:"_s + text + u",Key:"_s + keyCharacter + u","_s; },
            none, [&] { return HalfReverseXor(text, key, &keyCharacter); });
    }
    case Step::KeystreamSubtract:
        return guarded(
            u"2060 ", [&]() -> QString { return u"from_text:"_s + text + u",Key:"_s + key + u","_s; }, none,
            [&] { return KeystreamSubtract(text, key); });
    }
    Q_UNREACHABLE();
    return {};
}

// The inverse of each DecodeStep case. HalfReverseXor serves both ways: swapping the halves again
// and XOR-ing again with the same character restore the text.
QString EncodeStep(Step step, QStringView plain, QStringView key) {
    switch (step) {
    case Step::AlternateShift:
        return AlternateShiftInverse(plain);
    case Step::MirrorShift:
        return MirrorShiftInverse(plain);
    case Step::Base64:
        return Base64Encode(plain);
    case Step::AlphabetSubstitution:
        return AlphabetSubstitutionInverse(plain, key);
    case Step::TailKeyedSubstitution:
        return TailKeyedSubstitutionInverse(plain, key);
    case Step::DigitBlockRotation:
        return DigitBlockRotationInverse(plain, key);
    case Step::HalfReverseXor:
        return HalfReverseXor(plain, key); // its own inverse
    case Step::KeystreamSubtract:
        return KeystreamSubtractInverse(plain, key);
    }
    Q_UNREACHABLE();
    return {};
}

// Plans -------------------------------------------------------------------------------------------

FieldPlan EntryWordPlan(qint32 rowId, qint16 kind, OnFailure onFailure) {
    const bool report = onFailure == OnFailure::Report;
    const int r = RowCycle(rowId);
    // Stored kinds that are neither word nor phrase fall through to the Failure below.
    if (EntryKindFromStored(kind) == EntryKind::Word) {
        // All three pieces of a word share one key.
        const QString key = DerivedKey(rowId, kEntryWordKey, report);
        return threePieces(kEntryWordSteps[r], kEntryWordHead, kEntryWordMiddle, key, key, key);
    }
    if (EntryKindFromStored(kind) == EntryKind::Phrase) {
        const QString key = DerivedKey(rowId, kEntryPhraseKey, report);
        const TwoStepRow& steps = kEntryPhraseSteps[r];
        // The third piece is default-built and never read, because count is 2.
        return {{{{steps.head, kEntryPhraseHead, key}, {steps.tail, 0, key}, {}}}, 2};
    }
    throw Failure(u"无效的过程调用或参数"_s);
}

FieldPlan SentencePlan(qint32 sentenceId, qint16 sentenceKind, OnFailure onFailure) {
    // The kind is checked before any key is derived.
    if (!SentenceKindFromStored(sentenceKind))
        throw Failure(u"无效的过程调用或参数"_s);
    const bool report = onFailure == OnFailure::Report;
    const QString headKey = DerivedKey(sentenceId, kSentenceHeadKey, report);
    const QString middleKey = DerivedKey(sentenceId, kSentenceMiddleKey, report);
    // Sentences and the other accepted kinds share these steps and keys. They differ only in the
    // head and middle lengths: 2 and 2 for a sentence, kDuanyuHead and kDuanyuMiddle otherwise.
    const StepRow& steps = kSentenceSteps[RowCycle(sentenceId)];
    // The tail primitives of sentences take no key.
    return sentenceKind == StoredNumber(SentenceKind::Sentence)
               ? threePieces(steps, kSentenceHead, kSentenceMiddle, headKey, middleKey, {})
               : threePieces(steps, kDuanyuHead, kDuanyuMiddle, headKey, middleKey, {});
}

// Uses the sentence step rows, with one derived key for the head and the middle.
FieldPlan SimilarWordsPlan(qint32 senseId, OnFailure onFailure) {
    const QString key = DerivedKey(senseId, kSimilarWordsKey, onFailure == OnFailure::Report);
    return threePieces(kSentenceSteps[RowCycle(senseId)], kSimilarHead, kSimilarMiddle, key, key, {});
}

// These keys come straight from the row ID, without Beaufort mixing. For row 100, they are "911"
// and "3003".
FieldPlan EtymonPlan(qint32 rowId) {
    return {{{{Step::DigitBlockRotation, kEtymonHead, QString::number(rowId + kEtymonFirstOffset)},
              {Step::TailKeyedSubstitution, 0, QString::number(rowId + kEtymonSecondOffset)},
              {}}},
            2};
}

// The same plan serves every row: three MirrorShift characters, then the rest through
// TailKeyedSubstitution with PhoneticKey().
FieldPlan PhoneticPlan() {
    return {{{{Step::MirrorShift, kPhoneticHead, {}}, {Step::TailKeyedSubstitution, 0, PhoneticKey()}, {}}},
            2};
}

QString DecodePlan(const FieldPlan& plan, QStringView stored, OnFailure onFailure) {
    QString out;
    qsizetype position = 0;
    // Stops early when the stored text runs out, so a short text uses only its first pieces. For
    // an entry word with r = 0 and stored "abcdef", 'a' goes to KeystreamSubtract, "bc" to
    // AlphabetSubstitution and "def" to TailKeyedSubstitution.
    for (int i = 0; i < plan.count && position < stored.size(); ++i) {
        const Piece& piece = plan.pieces[i];
        const qsizetype left = stored.size() - position;
        const qsizetype length = i + 1 == plan.count ? left : std::min<qsizetype>(piece.length, left);
        const QStringView text = stored.sliced(position, length);
        position += length;
        out += onFailure == OnFailure::Report ? DecodeStepReported(piece.step, text, piece.key)
                                              : DecodeStep(piece.step, text, piece.key);
    }
    return out;
}

std::optional<QString> EncodePlan(const FieldPlan& plan, QStringView plain) {
    // An empty text is stored as empty, because DecodePlan of an empty text returns an empty
    // string. Otherwise std::nullopt means no way of cutting the text decodes back to it.
    if (plain.isEmpty())
        return QString();
    return PlanSearch(plan, plain).from(0, 0, QString());
}

} // namespace jiaomi
