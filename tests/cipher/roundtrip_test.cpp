// SPDX-License-Identifier: GPL-3.0-or-later

// Property tests: every encoder's stored text reads back as its plain text, over many generated
// texts of the kinds the word database holds (fixed seed), and what an encoder refuses.

#include "failure.h"
#include "jiaomi.h"
#include "jiaomiencode.h"
#include "recordingreporter.h"

#include <functional>
#include <gtest/gtest.h>
#include <QStringList>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Every round-trip loop generates this many texts, each test from its own fixed seed.
constexpr int kTextsPerDecoder = 600;

// Builds random texts shaped like the database fields. All randomness comes from one mt19937, so a
// seed repeats its texts from run to run.
class TextGenerator {
public:
    explicit TextGenerator(unsigned seed)
        : m_random(seed) {}

    // Both bounds are inclusive. pick and pickWord therefore need a non-empty pool, and pick
    // indexes by UTF-16 code unit, so each pool holds single-unit characters only.
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(int percent) { return number(1, 100) <= percent; }
    QChar pick(QStringView pool) { return pool[number(0, int(pool.size()) - 1)]; }
    QString pickWord(const QStringList& words) { return words[number(0, int(words.size()) - 1)]; }

    // Row IDs of all three places in the cycle, small and large.
    qint32 rowId(int i) { return (i % 2 == 0 ? number(0, 300) : number(0, 700000)) * 3 + i % 3 + 1; }

    // Letters come from a pool that repeats e, a, o, i and u to raise their odds. A capital, an
    // inner apostrophe, a hyphenated short word or a final dot are added at small odds.
    QString word() {
        QString w;
        const int length = number(1, 14);
        for (int i = 0; i < length; ++i)
            w += pick(u"abcdefghijklmnopqrstuvwxyzeeaaoiu");
        if (chance(10))
            w[0] = w[0].toUpper();
        // Inserting at 1..size−1 puts the apostrophe inside the word, never before its first
        // letter or after its last.
        if (chance(10) && w.size() > 2)
            w.insert(number(1, int(w.size()) - 1), u'\'');
        if (chance(5))
            w += u'-' + pickWord(kShortWords);
        if (chance(3))
            w += u'.';
        return w;
    }

    // A phrase with placeholders; `ascii` leaves out "…".
    QString phrase(bool ascii = false) {
        // About 30 percent of the parts are placeholders such as sb, sth or an ellipsis. With
        // ascii, the single-character ellipsis is swapped for three dots.
        QStringList parts;
        const int count = number(2, 5);
        for (int i = 0; i < count; ++i) {
            QString part = chance(30) ? pickWord(kPlaceholders) : pickWord(kShortWords);
            parts += ascii && part == u"…"_s ? u"..."_s : part;
        }
        return parts.join(u' ');
    }

    // An optional part of speech, then one to five runs of Hanzi joined by fullwidth or ASCII
    // commas and semicolons, with occasional fullwidth brackets, an ellipsis or a number.
    QString meaning() {
        QString m;
        if (chance(40))
            m += pickWord({u"n."_s, u"v."_s, u"vt."_s, u"adj."_s, u"adv."_s});
        const int pieces = number(1, 5);
        for (int p = 0; p < pieces; ++p) {
            if (p > 0)
                m += pick(u"，；,;");
            const int length = number(1, 4);
            for (int i = 0; i < length; ++i)
                m += pick(kHanzi);
            if (chance(10))
                m += u"（"_s + pick(kHanzi) + pick(kHanzi) + u"）"_s;
            if (chance(5))
                m += u"…"_s;
            if (chance(5))
                m += QString::number(number(1, 99));
        }
        return m;
    }

    // An English sentence; `rich` adds curly quotes, dashes, accented letters and Chinese.
    QString sentence(bool rich) {
        QStringList words;
        const int count = number(1, 40);
        // Seventy percent of the words are short words. Plain sentences get only straight double
        // quotes; rich ones get curly quotes and whole-word swaps for accented, dashed, Chinese or
        // pound-sign text.
        for (int i = 0; i < count; ++i) {
            QString w = chance(70) ? pickWord(kShortWords) : word();
            if (chance(10))
                w += pick(u",;:");
            if (rich && chance(8))
                w = pickWord({u"“"_s, u"‘"_s}) + w + pickWord({u"”"_s, u"’"_s});
            if (rich && chance(4))
                w = pickWord({u"café"_s, u"Zoë"_s, u"naïve"_s, u"—"_s, u"…"_s, u"中文"_s, u"£5"_s});
            if (!rich && chance(5))
                w = u"\""_s + w + u"\""_s;
            words += w;
        }
        QString s = words.join(u' ');
        // s is never empty, since there is at least one word of one or more characters. The
        // prepended characters come after capitalizing, so they are never changed.
        s[0] = s[0].toUpper();
        s += pick(u".?!");
        if (rich && chance(30))
            s.prepend(pickWord({u"“"_s, u"…"_s, u"‘"_s, u"—"_s}));
        return s;
    }

    // IPA symbols are mixed with ASCII letters. Sometimes a nasal vowel with a combining tilde, or
    // one of the ASCII characters `~EI5", is added.
    QString phonetic() {
        QString p;
        const int length = number(1, 16);
        for (int i = 0; i < length; ++i)
            p += pick(u"əɪʊʌɒɔæɑɜʃʒθðŋɡɛˈˌːabdefhijklmnprstuvwzəɪeɪaɪ");
        if (chance(5))
            p += u" ɔ̃"_s;
        if (chance(5))
            p += pick(u"`~EI5\"");
        return p;
    }

    // A short word, then up to three more words, each joined by a blank, a plus or a minus.
    QString etymon() {
        QString e = pickWord(kShortWords);
        const int more = number(0, 3);
        for (int i = 0; i < more; ++i)
            e += pick(u" +-") + word();
        return e;
    }

    // One to six items joined by commas, with phrases in their ascii form.
    QString similarWords() {
        QStringList words;
        const int count = number(1, 6);
        for (int i = 0; i < count; ++i)
            words += chance(20) ? phrase(true) : word();
        return words.join(u',');
    }

private:
    std::mt19937 m_random;
    const QStringList kShortWords = {u"the"_s,     u"a"_s,      u"look"_s,   u"after"_s,   u"take"_s,
                                     u"care"_s,    u"of"_s,     u"to"_s,     u"forward"_s, u"I"_s,
                                     u"don't"_s,   u"it's"_s,   u"went"_s,   u"ran"_s,     u"children"_s,
                                     u"knives"_s,  u"colour"_s, u"report"_s, u"be"_s,      u"on"_s,
                                     u"abandon"_s, u"apple"_s,  u"cat"_s,    u"o'clock"_s};
    const QStringList kPlaceholders = {u"sb"_s, u"sth"_s, u"one's"_s, u"..."_s, u"…"_s, u"sb."_s};
    static constexpr QStringView kHanzi =
        u"的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出就分对成会可"
        u"主发年动同工也能下过子说产种面而方后多定行学法所民得经十三之进着等部度家电"
        u"力里如水化高自二理起小物现实加量都两体制机当使点从业本去把性好应开它合还因由"
        u"苹果猫报告放弃照顾期待颜色孩子刀";
};

// Blanks in front of a stored sentence that the reader trims away.
qsizetype leadingBlanks(const QString& text) {
    // Counts only ASCII blanks at the start, which is how many characters a comparison must slice
    // off.
    qsizetype n = 0;
    while (n < text.size() && text[n] == u' ')
        ++n;
    return n;
}

} // namespace

TEST(RoundTrip, EntryWordsAndPhrases) {
    // The reporter records messages raised during the test, and the last check requires that none
    // were recorded.
    RecordingReporter reporter;
    TextGenerator generate(20240611);
    for (int i = 0; i < kTextsPerDecoder; ++i) {
        // rowId cycles the row place with i, and the same id stores a word as kind 1 and a phrase
        // as kind 2.
        const qint32 id = generate.rowId(i);
        const QString word = generate.word();
        const QString phrase = generate.phrase();
        ASSERT_EQ(DecodeEntryWord(id, 1, EncodeEntryWord(id, 1, word)), word)
            << id << " " << word.toStdString();
        ASSERT_EQ(DecodeEntryWord(id, 2, EncodeEntryWord(id, 2, phrase)), phrase)
            << id << " " << phrase.toStdString();
    }
    // Phrases carry any character at every place: a head that cannot take it stores nothing.
    for (const qint32 id : {1, 2, 3}) {
        // Ids 1, 2 and 3 give every row place (id mod 3). The phrases start or end outside ASCII,
        // or are shorter than three characters.
        for (const QString& phrase : {u"… than"_s, u"“quote” …"_s, u"café au lait"_s, u"a"_s, u"ab"_s}) {
            SCOPED_TRACE(QString(u"%1 %2"_s).arg(id).arg(phrase).toStdString());
            EXPECT_EQ(DecodeEntryWord(id, 2, EncodeEntryWord(id, 2, phrase)), phrase);
        }
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST(RoundTrip, Meanings) {
    RecordingReporter reporter;
    TextGenerator generate(7);
    for (int i = 0; i < kTextsPerDecoder; ++i) {
        const qint32 id = generate.rowId(i);
        const QString meaning = generate.meaning();
        const QString stored = EncodeMeaning(id, meaning);
        // A stored meaning must never contain ‖, even when the plain meaning holds one, as the
        // check after the loop shows.
        ASSERT_FALSE(stored.contains(u'‖'));
        ASSERT_EQ(DecodeMeaning(id, stored), meaning) << id << " " << meaning.toStdString();
    }
    EXPECT_EQ(DecodeMeaning(9, EncodeMeaning(9, u"向前‖看"_s)), u"向前‖看"_s)
        << "a separator inside is enciphered";
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST(RoundTrip, PlainAsciiSentencesReadBackExactly) {
    RecordingReporter reporter;
    TextGenerator generate(99);
    for (int i = 0; i < kTextsPerDecoder; ++i) {
        const qint32 id = generate.rowId(i);
        // The kind alternates 1, 2 with i while the row place follows i mod 3, so all six pairings
        // recur.
        const qint16 kind = qint16(i % 2 + 1);
        const QString sentence = generate.sentence(false);
        ASSERT_EQ(DecodeSentence(id, EncodeSentence(id, sentence, kind), kind), sentence)
            << id << " " << kind << " " << sentence.toStdString();
    }
    // Short sentences end inside the head or the middle.
    for (qint32 id = 1; id <= 3; ++id) {
        for (const QString& s : {u"A"_s, u"Hi"_s, u"Yes"_s, u"Go!"_s, u"Stop."_s, u"Hello"_s}) {
            for (const qint16 kind : {1, 2}) {
                SCOPED_TRACE(QString(u"%1 %2 %3"_s).arg(id).arg(kind).arg(s).toStdString());
                EXPECT_EQ(DecodeSentence(id, EncodeSentence(id, s, kind), kind), s);
            }
        }
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST(RoundTrip, SentencesWithAnyCharacterReadBackAfterTrimming) {
    RecordingReporter reporter;
    TextGenerator generate(4242);
    int padded = 0;
    for (int i = 0; i < kTextsPerDecoder; ++i) {
        const qint32 id = generate.rowId(i);
        const qint16 kind = qint16(i % 2 + 1);
        const QString sentence = generate.sentence(true);
        // Decoding may put blanks before the sentence. Up to four are allowed and trimmed before
        // comparing, and the loop must meet at least one padded sentence.
        const QString decoded = DecodeSentence(id, EncodeSentence(id, sentence, kind), kind);
        const qsizetype blanks = leadingBlanks(decoded);
        ASSERT_EQ(decoded.sliced(blanks), sentence) << id << " " << kind << " " << sentence.toStdString();
        ASSERT_LE(blanks, 4);
        padded += blanks > 0;
    }
    EXPECT_GT(padded, 0) << "some sentences started with characters that need room";
    // Where the head takes printable ASCII only (row place 0), a leading curly quote needs blanks;
    // where it takes anything (row place 2), it does not.
    const QString quoted = u"“Hello,” she said."_s;
    // Id 3 is row place 0 and id 2 is row place 2.
    EXPECT_GT(leadingBlanks(DecodeSentence(3, EncodeSentence(3, quoted, 1), 1)), 0);
    EXPECT_EQ(DecodeSentence(2, EncodeSentence(2, quoted, 1), 1), quoted);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST(RoundTrip, PhoneticsEtymonsSimilarWordsAndMeaningIndex) {
    RecordingReporter reporter;
    TextGenerator generate(31337);
    for (int i = 0; i < kTextsPerDecoder; ++i) {
        const qint32 id = generate.rowId(i);
        const QString phonetic = generate.phonetic();
        ASSERT_EQ(DecodePhonetic(EncodePhonetic(phonetic)), phonetic) << phonetic.toStdString();
        const QString etymon = generate.etymon();
        ASSERT_EQ(DecodeEtymon(id, EncodeEtymon(id, etymon)), etymon) << id << " " << etymon.toStdString();
        const QString similar = generate.similarWords();
        ASSERT_EQ(DecodeSimilarWords(id, EncodeSimilarWords(id, similar)), similar)
            << id << " " << similar.toStdString();
        // Sense ids run from −5 to 2000000000, so negative and large values are both drawn.
        const qint32 senseId = generate.number(-5, 2000000000);
        ASSERT_EQ(DecodeMeaningIndex(EncodeMeaningIndex(senseId)), senseId);
    }
    // The smallest qint32 is written −2147483647 − 1 because 2147483648 does not fit in int, so it
    // cannot be negated as an int literal.
    for (const qint32 senseId : {0, 1, 2147483647, -2147483647 - 1})
        EXPECT_EQ(DecodeMeaningIndex(EncodeMeaningIndex(senseId)), senseId);
    // Etymons with a character outside ASCII in their first four places or at their end.
    for (qint32 id = 1; id <= 3; ++id) {
        // An accent in the first four places, an ellipsis at the end, and a plain ASCII etymon for
        // comparison.
        for (const QString& e : {u"ré port"_s, u"a+bandon…"_s, u"re port"_s})
            EXPECT_EQ(DecodeEtymon(id, EncodeEtymon(id, e)), e) << e.toStdString();
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST(Encoders, RefuseWhatAFieldCannotCarryAndSayWhy) {
    const struct {
        // Each encoder call is wrapped in a std::function so that it runs inside the try below and
        // its Failure is caught case by case.
        std::function<QString()> encode;
        QString mentions;
        const char* why;
    } cases[] = {
        {[] { return EncodeMeaning(1, u"Zoë"_s); }, u"“ë” (U+00EB) is not in the GBK code page"_s,
         "a meaning holds GBK text"},
        {[] { return EncodeEntryWord(1001, 1, u"résumé"_s); }, u"“é” (U+00E9)"_s,
         "row place 2 reads the tail with KeystreamSubtract: printable ASCII only"},
        {[] { return EncodeEntryWord(1002, 1, u"éclair"_s); }, u"“é” (U+00E9)"_s,
         "row place 0: the first character is ASCII in every way of storing it"},
        {[] { return EncodeEtymon(4, u"abcde…fg"_s); }, u"“…” (U+2026)"_s,
         "the tail of an etymon takes ASCII except at its end"},
        {[] { return EncodeEntryWord(1, 3, u"word"_s); }, u"the kind must be 1 or 2, not 3"_s,
         "an unknown kind"},
        {[] { return EncodeSentence(1, u"word"_s, 0); }, u"the kind must be 1 or 2, not 0"_s,
         "an unknown kind"},
    };
    // The row place is the id mod 3: 1001 is place 2, 1002 is place 0, and 1000, accepted at the
    // end, is place 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        try {
            c.encode();
            ADD_FAILURE() << "not refused";
        } catch (const Failure& f) {
            // Only a part of the description is required, such as the character with its code
            // point, or the kind.
            EXPECT_TRUE(f.description().contains(c.mentions)) << f.description().toStdString();
        }
    }
    // The same word is accepted where the places allow it.
    EXPECT_EQ(DecodeEntryWord(1000, 1, EncodeEntryWord(1000, 1, u"résumé"_s)), u"résumé"_s);
}
