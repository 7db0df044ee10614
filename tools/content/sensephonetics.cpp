// SPDX-License-Identifier: GPL-3.0-or-later

#include "sensephonetics.h"

#include "contentmodel.h"
#include "editdistance.h"
#include "meaningparser.h"

#include <array>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar kPrimaryStress = QChar(0x02C8);
constexpr QChar kSecondaryStress = QChar(0x02CC);
constexpr QChar kLength = QChar(0x02D0);

// The letters of the notation the data is written in.
constexpr QStringView kVowels = u"aæɑɒɔəɜeiɪuʊʌ";
constexpr QStringView kConsonants = u"pbtdkgfvθðszʃʒhmnŋlrwj";

// The engine's letters that the notation writes otherwise, replaced in this order: long vowels and
// diphthongs before the short letters they contain.
constexpr std::array<std::pair<QStringView, QStringView>, 8> kEngineLetters{{
    {u"ɹ", u"r"},
    {u"ɡ", u"g"},
    {u"ɐ", u"ə"},
    {u"ᵻ", u"ɪ"},
    {u"ɛ", u"e"},
    {u"aː", u"ɑː"},
    {u"iə", u"ɪə"},
    {u"ɚ", u"ə"},
}};

// Consonant clusters that may begin an English syllable; a stress mark moves back over the longest
// of them before its vowel ("kənstɹˈʌkt" → "kənˈstrʌkt", "ɪŋkɹˈiːs" → "ɪŋˈkriːs").
const QSet<QString>& legalOnsets() {
    static const QSet<QString> onsets = [] {
        QSet<QString> set;
        for (QChar c : kConsonants) {
            if (c != u'ŋ')
                set.insert(QString(c));
        }
        const QStringList clusters{
            u"tʃ"_s,  u"dʒ"_s,  u"pr"_s,  u"br"_s,  u"tr"_s,  u"dr"_s,  u"kr"_s, u"gr"_s, u"fr"_s,
            u"θr"_s,  u"ʃr"_s,  u"pl"_s,  u"bl"_s,  u"kl"_s,  u"gl"_s,  u"fl"_s, u"sl"_s, u"tw"_s,
            u"dw"_s,  u"kw"_s,  u"sw"_s,  u"θw"_s,  u"gw"_s,  u"sp"_s,  u"st"_s, u"sk"_s, u"sm"_s,
            u"sn"_s,  u"sf"_s,  u"pj"_s,  u"bj"_s,  u"tj"_s,  u"dj"_s,  u"kj"_s, u"gj"_s, u"fj"_s,
            u"vj"_s,  u"hj"_s,  u"mj"_s,  u"nj"_s,  u"lj"_s,  u"sj"_s,  u"θj"_s, u"zj"_s, u"spr"_s,
            u"str"_s, u"skr"_s, u"spl"_s, u"skw"_s, u"spj"_s, u"stj"_s, u"skj"_s};
        for (const QString& cluster : clusters)
            set.insert(cluster);
        return set;
    }();
    return onsets;
}

bool isVowel(QChar c) {
    return kVowels.contains(c);
}
bool isConsonant(QChar c) {
    return kConsonants.contains(c);
}
bool isStress(QChar c) {
    return c == kPrimaryStress || c == kSecondaryStress;
}

// Moves every stress mark from before its vowel to the start of its syllable.
QString stressAtSyllableStart(const QString& ipa) {
    QString out;
    for (QChar c : ipa) {
        if (!isStress(c)) {
            out.append(c);
            continue;
        }
        qsizetype runStart = out.size();
        while (runStart > 0 && isConsonant(out[runStart - 1]))
            --runStart;
        qsizetype onset = out.size();
        for (qsizetype k = runStart; k < out.size(); ++k) {
            if (legalOnsets().contains(out.mid(k))) {
                onset = k;
                break;
            }
        }
        out.insert(onset, c);
    }
    return out;
}

int syllableCount(const QString& ipa) {
    int count = 0;
    bool inVowel = false;
    for (QChar c : ipa) {
        const bool vowel = isVowel(c) || (c == kLength && inVowel);
        if (vowel && !inVowel)
            ++count;
        inVowel = vowel;
    }
    return count;
}

// The context that makes the engine read a word as a member of a class family, with the number of
// words it puts before the word.
struct ClassContext {
    QStringView family;
    QStringView text;
    int wordsBefore;
};
constexpr std::array<ClassContext, 4> kClassContexts{{
    {u"n", u"the %1", 1},
    {u"v", u"to %1", 1},
    {u"adj", u"it is %1", 2},
    {u"adv", u"it is %1", 2},
}};

// Classes of words whose pronunciation follows the meaning rather than the class: bow n. is bəʊ
// (弓) and baʊ (鞠躬), tear n. tɪə (眼泪) and teə (裂缝), close n. kləʊz (结束) and kləʊs (围地).
// Their senses keep the headword's transcription.
constexpr std::array<std::pair<QStringView, QStringView>, 3> kReadingFollowsMeaning{{
    {u"bow", u"n"},
    {u"tear", u"n"},
    {u"close", u"n"},
}};

// The dictionary's transcription stands for a class whose reading is at most this many letters away
// from it (export v. ekˈspɔːt against ɪkˈspɔːt); a transcription further from every reading (live:
// "lɪvˌlaɪv", both forms run together) stands for none.
constexpr int kDictionaryNearness = 2;

bool readingFollowsMeaning(const QString& word, const QString& family) {
    for (const auto& [w, f] : kReadingFollowsMeaning) {
        if (w == word && f == family)
            return true;
    }
    return false;
}

// The reading of `word` in the context of class `family`; empty when there is no context for the
// family or the engine's reading cannot be written in the notation.
QString classReading(const ReadAloud& read, const QString& word, const QString& family) {
    for (const ClassContext& context : kClassContexts) {
        if (context.family != family)
            continue;
        static const QRegularExpression blanks(u"\\s+"_s);
        const QStringList words = read(context.text.toString().arg(word)).split(blanks, Qt::SkipEmptyParts);
        if (words.size() != context.wordsBefore + 1)
            return {};
        return TextbookTranscription(words.last());
    }
    return {};
}

bool isPlainWord(const QString& text) {
    static const QRegularExpression plain(u"^[a-z]+$"_s);
    return plain.match(text).hasMatch();
}

} // namespace

QString TextbookTranscription(const QString& engineIpa) {
    QString ipa = engineIpa.trimmed();
    for (const auto& [engine, textbook] : kEngineLetters)
        ipa.replace(engine.toString(), textbook.toString());
    // The engine writes the vowel of "cat" as a; the notation keeps a for the diphthongs aɪ and aʊ.
    static const QRegularExpression shortA(u"a(?![ɪʊ])"_s);
    ipa.replace(shortA, u"æ"_s);
    for (QChar c : std::as_const(ipa)) {
        if (!isVowel(c) && !isConsonant(c) && !isStress(c) && c != kLength)
            return {};
    }
    if (syllableCount(ipa) == 0)
        return {};
    ipa = stressAtSyllableStart(ipa);
    if (syllableCount(ipa) == 1) {
        ipa.remove(kPrimaryStress);
        ipa.remove(kSecondaryStress);
    }
    return ipa;
}

int GiveSensePhonetics(ContentModel& model, const ReadAloud& read) {
    int given = 0;
    for (Headword& headword : model.headwords) {
        if (headword.kind != 1 || !isPlainWord(headword.text))
            continue;
        QHash<QString, QString> readingOf; // class family → reading
        QList<QString> families;           // in sense order
        bool readable = true;
        for (const Sense& sense : std::as_const(headword.senses)) {
            const QString family = WordClassFamily(sense.wordClass);
            if (readingOf.contains(family))
                continue;
            const QString reading = classReading(read, headword.text, family);
            if (reading.isEmpty()) {
                bool hasContext = false;
                for (const ClassContext& context : kClassContexts)
                    hasContext = hasContext || context.family == family;
                readable = readable && !hasContext;
                continue;
            }
            readingOf.insert(family, reading);
            families.append(family);
        }
        if (!readable || QSet<QString>(readingOf.cbegin(), readingOf.cend()).size() < 2)
            continue;

        // The reading the dictionary's transcription was written for, if one is clearly nearest.
        QString kept;
        int nearest = kDictionaryNearness + 1;
        bool tie = false;
        for (const QString& family : std::as_const(families)) {
            const QString& reading = readingOf[family];
            if (reading == kept)
                continue;
            const int distance = EditDistance(reading, headword.phonetic);
            if (distance < nearest) {
                nearest = distance;
                kept = reading;
                tie = false;
            } else if (distance == nearest) {
                tie = true;
            }
        }
        if (headword.phonetic.isEmpty() || tie)
            kept.clear();

        bool changed = false;
        for (Sense& sense : headword.senses) {
            const QString family = WordClassFamily(sense.wordClass);
            const QString reading = readingOf.value(family);
            if (reading.isEmpty() || reading == kept || reading == headword.phonetic ||
                readingFollowsMeaning(headword.text, family))
                continue;
            sense.phonetic = reading;
            changed = true;
        }
        given += changed ? 1 : 0;
    }
    return given;
}
