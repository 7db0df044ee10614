// SPDX-License-Identifier: GPL-3.0-or-later

#include "formkind.h"

#include "guarded.h"
#include "spelling_p.h"
#include "tablelookups.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;
using namespace spelling;

namespace {

// Endings are matched against the last two characters only and before any whole-word test, in this
// order: "better" gives Comparative and "biggest" gives Superlative.
constexpr auto kEndings = std::to_array<std::pair<QStringView, FormKindValue>>({
    {u"'s", FormKindValue::Possessive},
    {u"ng", FormKindValue::IngForm},
    {u"ed", FormKindValue::PastForm},
    {u"er", FormKindValue::Comparative},
    {u"st", FormKindValue::Superlative},
});

constexpr auto kPastWords = std::to_array<QStringView>({u"had", u"did", u"were", u"was", u"am"});

int value(FormKindValue kind) {
    return static_cast<int>(kind);
}

} // namespace

int FormKind(const FormTables& tables, const QString& word) {
    if (word.size() < 2)
        return value(FormKindValue::TooShort);
    return guarded(
        u"3130 ", [&] { return Context(u"NewWord", word); }, value(FormKindValue::TooShort),
        [&] {
            const QStringView lastTwo = LastTwo(word);
            for (const auto& [ending, kind] : kEndings) {
                if (lastTwo == ending)
                    return value(kind);
            }
            if (word == u"worse"_s)
                return value(FormKindValue::Comparative);
            // The exact words are tested before the final-s test because "has", "was" and "is" end
            // in s; in the other order "was" would come out as ThirdPersonOrPlural instead of
            // PastForm.
            if (word == u"has"_s || word == u"is"_s)
                return value(FormKindValue::ThirdPersonOrPlural);
            for (QStringView past : kPastWords) {
                if (word == past)
                    return value(FormKindValue::PastForm);
            }
            if (Last(word) == u's')
                return value(FormKindValue::ThirdPersonOrPlural);
            // Only words that match no ending or listed word and do not end in s reach this point.
            // hIsTesuFusu is the one table lookup in FormKind, and a word it rejects falls through
            // to PastForm.
            if (hIsTesuFusu(tables, word))
                return value(FormKindValue::IrregularPlural);
            return value(FormKindValue::PastForm);
        });
}
