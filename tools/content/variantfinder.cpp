// SPDX-License-Identifier: GPL-3.0-or-later

#include "variantfinder.h"

#include "difficulty.h"
#include "ecdict.h"
#include "meaningparser.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Words shorter than this never take part in a pair, through isPlainLower.
constexpr int kMinLength = 3;

// One spelling rule. QString::replace uses it, so \1 and \2 in the replacement refer to the
// pattern's capture groups.
struct Rule {
    QRegularExpression pattern;
    QString replacement;
};

// Built once, on first use, as a function-local static. The table order is the order in which
// SpellingCandidates reports the candidates.
const QList<Rule>& rules() {
    static const QList<Rule> list = [] {
        // Both "ey$" rules yield a candidate for a word ending in ey. For example, grey gives gry
        // and gray, and FindSpellingVariants keeps only a candidate that ECDICT has. Patterns
        // without an anchor (ae, oe, ou) rewrite every occurrence in the word.
        const QList<std::pair<QString, QString>> pairs = {
            {u"our(s|ed|ing|ite|ites|able|ful|less|ist)?$"_s, u"or\\1"_s}, // colour → color
            {u"([^aeiou])re(s|d)?$"_s, u"\\1er\\2"_s},                     // centre → center
            {u"is(e|es|ed|ing|ation|ations|er|ers)$"_s, u"iz\\1"_s},       // realise → realize
            {u"ys(e|es|ed|ing)$"_s, u"yz\\1"_s},                           // analyse → analyze
            {u"ogue(s)?$"_s, u"og\\1"_s},                                  // catalogue → catalog
            {u"ence(s)?$"_s, u"ense\\1"_s},                                // defence → defense
            {u"([aeiou])ll(er|ers|ed|ing|ery)$"_s, u"\\1l\\2"_s},          // traveller → traveler
            {u"mme(s)?$"_s, u"m\\1"_s},                                    // programme → program
            {u"ough$"_s, u"ow"_s},                                         // plough → plow
            {u"gement(s)?$"_s, u"gment\\1"_s},                             // judgement → judgment
            {u"([^l])lful$"_s, u"\\1llful"_s},                             // skilful → skillful
            {u"([aeiou])l$"_s, u"\\1ll"_s},                                // fulfil → fulfill
            {u"ae"_s, u"e"_s},                                             // encyclopaedia
            {u"oe"_s, u"e"_s},                                             // manoeuvre
            {u"ium$"_s, u"um"_s},                                          // aluminium
            {u"que$"_s, u"ck"_s},                                          // cheque → check
            {u"^sc"_s, u"sk"_s},                                           // sceptical
            {u"ould$"_s, u"old"_s},                                        // mould → mold
            {u"ou"_s, u"u"_s},                                             // moustache
            {u"xe$"_s, u"x"_s},                                            // axe → ax
            {u"ght$"_s, u"ft"_s},                                          // draught → draft
            {u"ey$"_s, u"y"_s},                                            // storey → story
            {u"ey$"_s, u"ay"_s},                                           // grey → gray
            {u"yre(s)?$"_s, u"ire\\1"_s},                                  // tyre → tire
            {u"^pyj"_s, u"paj"_s},                                         // pyjamas
            {u"^cosy$"_s, u"cozy"_s},
            {u"eing$"_s, u"ing"_s}, // ageing → aging
        };
        QList<Rule> result;
        for (const auto& [pattern, replacement] : pairs)
            result.append({QRegularExpression(pattern), replacement});
        return result;
    }();
    return list;
}

// Collects the non-empty core of every translation piece. Lines marked network or carrying a
// domain are skipped, so two entries are compared on their general meanings only.
QSet<QString> meaningCores(const EcdictEntry& entry) {
    QSet<QString> cores;
    for (const MeaningLine& line : ParseTranslation(entry.translation)) {
        if (line.network || !line.domain.isEmpty())
            continue;
        for (const QStringList& group : line.groups) {
            for (const QString& piece : group) {
                const QString core = PieceCore(piece);
                if (core.size() >= 1)
                    cores.insert(core);
            }
        }
    }
    return cores;
}

// True when the two sets share at least one core. An empty set on either side gives false.
bool shareMeaning(const QSet<QString>& a, const QSet<QString>& b) {
    for (const QString& x : a) {
        if (b.contains(x))
            return true;
    }
    return false;
}

// Accepts only ASCII lower-case letters, at least kMinLength of them. For example, "axe" passes,
// while "ax", "Colour" and "t-shirt" fail.
bool isPlainLower(const QString& word) {
    if (word.size() < kMinLength)
        return false;
    for (QChar c : word) {
        if (c < u'a' || c > u'z')
            return false;
    }
    return true;
}

} // namespace

// Each rule is tested against the original word, never against an earlier rule's output, and
// replace rewrites every match. For example, "colour" matches the our rule and gives "color", and
// it also matches the ou rule and gives "colur". Results equal to the word or already listed are
// dropped.
QStringList SpellingCandidates(const QString& word) {
    QStringList candidates;
    for (const Rule& rule : rules()) {
        if (!rule.pattern.match(word).hasMatch())
            continue;
        QString other = word;
        other.replace(rule.pattern, rule.replacement);
        if (other != word && !candidates.contains(other))
            candidates.append(other);
    }
    return candidates;
}

// For each headword of kind 1 that ECDICT knows, every candidate spelling is kept when ECDICT has
// it with a known frequency rank and the two entries share a meaning core. Each unordered pair is
// reported at most once.
QList<std::pair<QString, QString>> FindSpellingVariants(const ContentModel& model, const Ecdict& dict) {
    QList<std::pair<QString, QString>> variants;
    QSet<QString> seen;
    for (const Headword& hw : model.headwords) {
        if (hw.kind != 1 || !isPlainLower(hw.text))
            continue;
        const EcdictEntry* self = dict.find(hw.text);
        if (!self)
            continue;
        for (const QString& other : SpellingCandidates(hw.text)) {
            const EcdictEntry* entry = dict.find(other);
            // A candidate without a frequency rank (kUnknownRank or above) is not treated as a
            // real word.
            if (!entry || !isPlainLower(other) || FrequencyRank(*entry) >= kUnknownRank)
                continue;
            // The key orders the pair alphabetically. If both spellings are headwords and each
            // yields the other as a candidate, the pair is still recorded once.
            const QString key = hw.text < other ? hw.text + u'|' + other : other + u'|' + hw.text;
            // The meaning cores of both entries are parsed again for each candidate that reaches
            // this point.
            if (seen.contains(key) || !shareMeaning(meaningCores(*self), meaningCores(*entry)))
                continue;
            seen.insert(key);
            // The headword comes first and the candidate spelling second.
            variants.append({hw.text, other});
        }
    }
    return variants;
}
