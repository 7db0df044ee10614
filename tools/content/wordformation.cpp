// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordformation.h"

#include "affixtable.h"
#include "difficulty.h"
#include "failure.h"
#include "meaningparser.h"
#include "wordlists.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// The shortest stem a suffix may leave and the shortest half of a compound. isKnown also rejects
// words shorter than this.
constexpr int kMinStem = 3;
// analyse skips headwords shorter than this.
constexpr int kMinWord = 5;
// derive gives up when depth exceeds this, so depths 0, 1 and 2 are analysed.
constexpr int kMaxDepth = 2;
// A word at this frequency rank or better counts as known even when it has no exam mark.
constexpr double kKnownRank = 30000;
// The most suffixes splitSuffixes will chain after a root.
constexpr int kMaxSuffixes = 3;
constexpr int kMinPrefixedStem = 4;   // a prefix stands before a word of at least this length
constexpr int kMinSingleCharStem = 4; // shorter stems must share a two-character word

// Only the five vowel letters count. derive treats y on its own where it needs to.
bool isVowel(QChar c) {
    return u"aeiou"_s.contains(c);
}

// Unlike the version in variantfinder, there is no minimum length here, but the empty string is
// rejected.
bool isPlainLower(const QString& word) {
    for (QChar c : word) {
        if (c < u'a' || c > u'z')
            return false;
    }
    return !word.isEmpty();
}

// Prefixes that make new words from whole English words (un + happy). The others (ad-, ob-, se-,
// the assimilated spellings) only build words from Latin roots.
bool isProductive(const Prefix& p) {
    // Prefixes that carry an assimilation rule are never productive either, whatever their name.
    static const QStringList rootOnly = {u"ad"_s,  u"ob"_s,  u"se"_s,    u"be"_s,  u"per"_s,    u"pro"_s,
                                         u"dia"_s, u"syn"_s, u"intro"_s, u"con"_s, u"contra"_s, u"sur"_s};
    return p.rule.isEmpty() && !rootOnly.contains(p.name);
}

// Characters that affixes add to a meaning, or that are too common to show a relation.
bool isWeakChar(QChar c) {
    static const QString weak =
        u"的地得了是一不人者性化使可有之于为其所被把个们子儿头无非未物品等用者做作成在"_s;
    return weak.contains(c);
}

// Does the prefix's spelling fit the letter after it (im before b, m, p; ac before c, …)?
bool assimilationFits(const Prefix& p, QChar next) {
    // A prefix without a rule fits before any letter. Otherwise its form decides: im, com, em and
    // sym only before b, m or p; e only before consonants other than x, c, p, s and t. Any other
    // form must end with the next letter, as il does before l.
    if (p.rule.isEmpty())
        return true;
    if (p.form == u"im"_s || p.form == u"com"_s || p.form == u"em"_s || p.form == u"sym"_s)
        return next == u'b' || next == u'm' || next == u'p';
    if (p.form == u"e"_s)
        return !isVowel(next) && next != u'x' && next != u'c' && next != u'p' && next != u's' && next != u't';
    if (p.form == u"ac"_s)
        return next == u'c' || next == u'q' || next == u'k';
    if (p.form == u"dif"_s || p.form == u"ef"_s)
        return next == u'f';
    return p.form.back() == next;
}

struct Analysis {
    QList<const Prefix*> prefixes;
    QList<const Suffix*> suffixes;
};

// Cuts `text` into at most two prefixes of the table; the last must fit `next`.
bool splitPrefixes(const QString& text, QChar next, QList<const Prefix*>& out, int depth = 0) {
    if (text.isEmpty())
        return true;
    if (depth == 2)
        return false;
    for (const Prefix& p : Prefixes()) {
        if (!text.startsWith(p.form))
            continue;
        const QString rest = text.mid(p.form.size());
        const QChar after = rest.isEmpty() ? next : rest[0];
        if (!assimilationFits(p, after))
            continue;
        out.append(&p);
        if (splitPrefixes(rest, next, out, depth + 1))
            return true;
        out.removeLast();
    }
    return false;
}

// Cuts `text` into at most kMaxSuffixes suffixes of the table.
bool splitSuffixes(const QString& text, QList<const Suffix*>& out) {
    if (text.isEmpty())
        return true;
    if (out.size() == kMaxSuffixes)
        return false;
    for (const Suffix& s : Suffixes()) {
        if (!text.startsWith(s.form))
            continue;
        out.append(&s);
        if (splitSuffixes(text.mid(s.form.size()), out))
            return true;
        out.removeLast();
    }
    return false;
}

// Uses the alternative gloss unless there is none or the word's meaning sounds negative. It yields
// text of the form "form-（gloss）".
QString prefixGloss(const Prefix& p, bool negative) {
    const QString gloss = (!p.altGloss.isEmpty() && !negative) ? p.altGloss : p.gloss;
    return p.form + u"-（"_s + gloss + u"）"_s;
}

QString suffixGloss(const Suffix& s) {
    return u"-"_s + s.form + u"（"_s + s.gloss + u"）"_s;
}

// True as soon as any of these characters appears anywhere in the meaning text, including in a
// sense unrelated to the prefix.
bool soundsNegative(const QString& meaning) {
    for (QChar c : u"不无非未难"_s) {
        if (meaning.contains(c))
            return true;
    }
    return false;
}

} // namespace

// Fails only when the file cannot be opened or the top level is not an object. An entry without an
// "example" array gets an empty list, and a non-string array element becomes an empty string.
QHash<QString, QStringList> LoadRootExamples(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(path + u": "_s + file.errorString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject())
        throw Failure(path + u": "_s + error.errorString());
    QHash<QString, QStringList> examples;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        QStringList words;
        for (const QJsonValue& v : it.value().toObject().value(u"example"_s).toArray())
            words.append(v.toString());
        examples.insert(it.key(), words);
    }
    return examples;
}

// Inverts the examples into word → indices of Roots(), looked up by each root's key. A word listed
// under several roots gets several indices in Roots() order. Only a reference to the model is
// kept, so the model must outlive this object.
WordFormation::WordFormation(const ContentModel& model, const QHash<QString, QStringList>& rootExamples)
    : m_model(model) {
    const QList<Root>& roots = Roots();
    for (int r = 0; r < roots.size(); ++r) {
        for (const QString& word : rootExamples.value(roots[r].key))
            m_rootsOfWord[word].append(r);
    }
}

bool WordFormation::isKnown(const QString& word) const {
    // Words that are not headwords are never known.
    const int h = m_model.find(word);
    if (h < 0)
        return false;
    const Headword& hw = m_model.headwords[h];
    // For example, a kind 1 headword with no exam mark counts only when its rank is 30000 or
    // better.
    return hw.kind == 1 && word.size() >= kMinStem && (hw.exams != 0 || hw.rank <= kKnownRank);
}

// Every sense's pieces are joined by "，" and each sense ends with "；". The result serves as a
// haystack for character searches, and it is empty for an unknown word.
QString WordFormation::meaningText(const QString& word) const {
    const int h = m_model.find(word);
    if (h < 0)
        return {};
    QString text;
    for (const Sense& s : m_model.headwords[h].senses)
        text += s.pieces.join(u"，"_s) + u"；"_s;
    return text;
}

QString WordFormation::mainMeaning(const QString& word) const {
    const int h = m_model.find(word);
    if (h < 0)
        return {};
    const Headword& hw = m_model.headwords[h];
    if (hw.items.isEmpty() || hw.items.first().senses.isEmpty())
        return {};
    // items hold indices into senses. The main meaning is the first sense of the first item.
    return hw.senses[hw.items.first().senses.first()].pieces.join(u"，"_s);
}

bool WordFormation::sharesMeaning(const QString& word, const QString& stem) const {
    // A two-character word in common is a relation; a single character only when it stands in
    // the main meanings of both and the stem is not a short word that many meanings share a
    // character with (preside/side, fluent/flu).
    const QString all = meaningText(word);
    const QString stemAll = meaningText(stem);
    // Pairs that span a separator or Latin text fail IsHan, so only runs of two strong Han
    // characters inside the stem's meanings count.
    for (qsizetype i = 0; i + 1 < stemAll.size(); ++i) {
        const QChar a = stemAll[i];
        const QChar b = stemAll[i + 1];
        if (IsHan(a) && IsHan(b) && !isWeakChar(a) && !isWeakChar(b) && all.contains(stemAll.mid(i, 2)))
            return true;
    }
    // Stems of three letters (side, flu) need the two-character match above.
    if (stem.size() < kMinSingleCharStem)
        return false;
    const QString main = mainMeaning(word);
    for (QChar c : mainMeaning(stem)) {
        if (IsHan(c) && !isWeakChar(c) && main.contains(c))
            return true;
    }
    return false;
}

// Returns "stem（gloss）", or the bare stem when the stem is unknown or no gloss was found. The
// gloss is the piece core with the most strong Han characters that also occur in the word's
// meaning. Ties keep the first such piece, and when no core scores, the core of the main meaning's
// first piece is used.
QString WordFormation::wordGloss(const QString& stem, const QString& word) const {
    const int h = m_model.find(stem);
    if (h < 0)
        return stem;
    // The stem's meaning that the word shares, else its main meaning.
    const QString meaning = meaningText(word);
    // section(…, 0, 0) keeps the text before the first "，".
    QString gloss = PieceCore(mainMeaning(stem).section(u"，"_s, 0, 0));
    int best = 0;
    for (const Sense& sense : m_model.headwords[h].senses) {
        for (const QString& piece : sense.pieces) {
            const QString core = PieceCore(piece);
            int shared = 0;
            for (QChar c : core)
                shared += IsHan(c) && !isWeakChar(c) && meaning.contains(c) ? 1 : 0;
            if (shared > best) {
                best = shared;
                gloss = core;
            }
        }
    }
    return gloss.isEmpty() ? stem : stem + u"（"_s + gloss + u"）"_s;
}

// Prefixes are tried first, then suffixes, each in table order, and the first success returns.
// Recursing on the stem produces layered analyses such as un + happi + ness.
std::optional<WordFormation::Parts> WordFormation::derive(const QString& word, int depth) const {
    if (depth > kMaxDepth)
        return std::nullopt;
    // A prefix before a word: un + happiness.
    for (const Prefix& p : Prefixes()) {
        // The word left after the prefix must have at least kMinPrefixedStem letters. For example,
        // unhappy leaves happy (5) and passes, while "unit" leaves "it" and fails.
        if (!isProductive(p) || !word.startsWith(p.form) || word.size() - p.form.size() < kMinPrefixedStem)
            continue;
        const QString rest = word.mid(p.form.size());
        // rest has at least four letters here, so rest[0] exists.
        if (!assimilationFits(p, rest[0]) || !isKnown(rest) || !sharesMeaning(word, rest))
            continue;
        Parts parts;
        parts.pieces = {p.form};
        parts.glosses = {prefixGloss(p, soundsNegative(meaningText(word)))};
        QString innerRule;
        // When the stem analyses further, its pieces replace the bare stem. Otherwise the stem
        // stands whole with its gloss.
        if (const auto inner = derive(rest, depth + 1)) {
            parts.pieces += inner->pieces;
            parts.glosses += inner->glosses;
            innerRule = inner->rule;
        } else {
            parts.pieces.append(rest);
            parts.glosses.append(wordGloss(rest, word));
        }
        // The prefix's own rule wins, then the inner rule, then the plain 派生.
        parts.rule = !p.rule.isEmpty() ? p.rule : (!innerRule.isEmpty() ? innerRule : u"派生"_s);
        return parts;
    }
    // A word before a suffix, with the spelling changes suffixes cause.
    for (const Suffix& s : Suffixes()) {
        if (!word.endsWith(s.form) || word.size() - s.form.size() < kMinStem)
            continue;
        const QString spelled = word.left(word.size() - s.form.size());
        const QChar first = s.form[0];
        const bool vowelSuffix = isVowel(first) || first == u'y';
        // Stem candidates, tried in this order: the cut text itself, +e, a final i turned back
        // into y, +y for ic/ist/ical, a doubled consonant undone, and r turned back into er. For
        // example, happiness minus ness gives "happi", which yields "happy" with 派生 because n is
        // no vowel. running minus ing gives "runn" and then "run" with 双写.
        QList<std::pair<QString, QString>> stems = {{spelled, u"派生"_s}};
        if (vowelSuffix)
            stems.append({spelled + u'e', isVowel(first) ? u"e元音"_s : u"派生"_s});
        if (spelled.endsWith(u'i')) {
            const QString rule = s.form == u"ly"_s ? u"yly"_s : (isVowel(first) ? u"yi1"_s : u"派生"_s);
            stems.append({spelled.chopped(1) + u'y', rule});
        }
        if (s.form == u"ic"_s || s.form == u"ist"_s || s.form == u"ical"_s)
            stems.append({spelled + u'y', u"yi2"_s});
        if (isVowel(first) && spelled.size() > kMinStem && spelled.back() == spelled[spelled.size() - 2] &&
            !isVowel(spelled.back()))
            stems.append({spelled.chopped(1), u"双写"_s});
        // For example, central minus al gives "centr", which is longer than three letters and has
        // t before r, so "center" is tried with er元音.
        if (isVowel(first) && spelled.size() > kMinStem && spelled.endsWith(u'r') &&
            !isVowel(spelled[spelled.size() - 2]))
            stems.append({spelled.chopped(1) + u"er"_s, u"er元音"_s});
        for (const auto& [stem, rule] : stems) {
            if (stem == word || !isKnown(stem) || !sharesMeaning(word, stem))
                continue;
            Parts parts;
            QString innerRule;
            const auto inner = derive(stem, depth + 1);
            if (inner) {
                // The inner analysis is spelled as the stem word; its last piece takes the
                // spelling the stem has inside this word (happy → happi).
                qsizetype before = 0;
                // The length of every inner piece except the last, which is where the last piece
                // starts inside `spelled`.
                for (int i = 0; i + 1 < inner->pieces.size(); ++i)
                    before += inner->pieces[i].size();
                const QString last = spelled.mid(before);
                // Only when the inner pieces before the last also begin `spelled`. Otherwise the
                // inner analysis is dropped and the whole stem stands as one piece.
                if (!last.isEmpty() &&
                    spelled.startsWith(inner->pieces.mid(0, inner->pieces.size() - 1).join(QString()))) {
                    parts.pieces = inner->pieces.mid(0, inner->pieces.size() - 1);
                    parts.pieces.append(last);
                    parts.glosses = inner->glosses;
                    innerRule = inner->rule;
                }
            }
            if (parts.pieces.isEmpty()) {
                parts.pieces = {spelled};
                parts.glosses = {wordGloss(stem, word)};
            }
            parts.pieces.append(s.form);
            parts.glosses.append(suffixGloss(s));
            // A spelling rule of this suffix outranks the inner rule. The inner rule is used only
            // when this suffix was plain 派生.
            parts.rule = rule != u"派生"_s ? rule : (!innerRule.isEmpty() ? innerRule : rule);
            return parts;
        }
    }
    return std::nullopt;
}

// Tries every split point where both halves have at least kMinStem letters. It keeps the most
// balanced split, measured by the longer shorter half, and the earlier split wins ties. For
// example, classroom gives class + room, balance 4.
std::optional<WordFormation::Parts> WordFormation::compound(const QString& word) const {
    std::optional<Parts> best;
    qsizetype bestBalance = 0;
    for (qsizetype i = kMinStem; i + kMinStem <= word.size(); ++i) {
        const QString a = word.left(i);
        const QString b = word.mid(i);
        if (!isKnown(a) || !isKnown(b) || IsFunctionWord(a) || IsFunctionWord(b))
            continue;
        // The second word carries the meaning of an English compound.
        if (!sharesMeaning(word, b))
            continue;
        const qsizetype balance = std::min(a.size(), b.size());
        if (best && balance <= bestBalance)
            continue;
        best = Parts{{a, b}, {wordGloss(a, word), wordGloss(b, word)}, u"合成"_s};
        bestBalance = balance;
    }
    return best;
}

std::optional<WordFormation::Parts> WordFormation::fromRoot(const QString& word) const {
    const bool negative = soundsNegative(meaningText(word));
    // For each root the word is listed under, each form of that root, and each occurrence of it,
    // the text before must split into prefixes and the text after into suffixes. The first
    // arrangement that works is returned.
    for (int r : m_rootsOfWord.value(word)) {
        const Root& root = Roots()[r];
        for (const QString& form : root.forms) {
            QStringList variants{form};
            // A form beginning with s is also tried without it, but only right after x. For
            // example, with the form "spect", "expect" gives ex + pect.
            if (form.startsWith(u's'))
                variants.append(form.mid(1)); // ex + (s)pect
            for (const QString& variant : variants) {
                for (qsizetype at = word.indexOf(variant); at >= 0; at = word.indexOf(variant, at + 1)) {
                    const QString before = word.left(at);
                    if (variant != form && !before.endsWith(u'x'))
                        continue;
                    const QString after = word.mid(at + variant.size());
                    QList<const Prefix*> prefixes;
                    QList<const Suffix*> suffixes;
                    // The prefixes must cover all of `before`, with the last one fitting the
                    // root's first letter.
                    if (!splitPrefixes(before, variant[0], prefixes))
                        continue;
                    QString tail;
                    // If the rest does not split into suffixes, a single leftover letter joins the
                    // root as its tail. Otherwise the first letter joins the root when the
                    // remainder splits. Any other case moves on to the next occurrence.
                    if (!splitSuffixes(after, suffixes)) {
                        // A final silent e or a linking vowel stays with the root.
                        suffixes.clear();
                        if (after.size() == 1)
                            tail = after;
                        else if (splitSuffixes(after.mid(1), suffixes))
                            tail = after.left(1);
                        else
                            continue;
                    }
                    // A bare root with no affix explains nothing, so it is rejected.
                    if (prefixes.isEmpty() && suffixes.isEmpty())
                        continue;
                    Parts parts;
                    QString rule;
                    for (const Prefix* p : prefixes) {
                        parts.pieces.append(p->form);
                        parts.glosses.append(prefixGloss(*p, negative));
                        if (!p->rule.isEmpty())
                            rule = p->rule;
                    }
                    parts.pieces.append(variant + tail);
                    parts.glosses.append(variant + u"（"_s + root.gloss + u"）"_s);
                    for (const Suffix* s : suffixes) {
                        parts.pieces.append(s->form);
                        parts.glosses.append(suffixGloss(*s));
                    }
                    // The rule comes from the last prefix that has one, else 派生.
                    parts.rule = rule.isEmpty() ? u"派生"_s : rule;
                    return parts;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<Etymon> WordFormation::analyse(int headword) const {
    const Headword& hw = m_model.headwords[headword];
    // Only headwords of kind 1 with an exam mark, at least kMinWord letters and plain lower-case
    // letters are analysed.
    if (hw.kind != 1 || hw.exams == 0 || hw.text.size() < kMinWord || !isPlainLower(hw.text))
        return std::nullopt;
    std::optional<Parts> parts = derive(hw.text, 0);
    if (!parts)
        parts = compound(hw.text);
    if (!parts)
        parts = fromRoot(hw.text);
    // The pieces must join back to the exact headword. Any analysis whose pieces were respelled is
    // discarded.
    if (!parts || parts->pieces.join(QString()) != hw.text)
        return std::nullopt;
    Etymon etymon;
    etymon.headword = headword;
    // Pieces are shown separated by spaces. The explanation joins the glosses with " + " and ends
    // with " →".
    etymon.parts = parts->pieces.join(u' ');
    etymon.explanation = parts->glosses.join(u" + "_s) + u" →"_s;
    etymon.rule = parts->rule;
    return etymon;
}

QList<Etymon> BuildEtymons(const ContentModel& model, const QHash<QString, QStringList>& rootExamples) {
    // One WordFormation serves all headwords. Notes come out in headword order.
    const WordFormation formation(model, rootExamples);
    QList<Etymon> etymons;
    for (int h = 0; h < model.headwords.size(); ++h) {
        if (auto etymon = formation.analyse(h))
            etymons.append(*etymon);
    }
    return etymons;
}
