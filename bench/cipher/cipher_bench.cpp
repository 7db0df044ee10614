// SPDX-License-Identifier: GPL-3.0-or-later

// Fields per second of every field decoder, over a generated set of realistic fields enciphered
// with the encoders (fixed seed; English words and phrases, Chinese meanings, IPA, sentences).

#include "jiaomi.h"
#include "jiaomiencode.h"

#include <benchmark/benchmark.h>
#include <QList>
#include <QStringList>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Each of the seven field lists and voiceWords gets exactly this many entries, so one benchmark
// iteration handles 2 000 items.
constexpr int kFieldsPerSet = 2000;

// The decoders get id and kind exactly as the encoders got them, so a decode reverses the
// encoding; stored holds the enciphered text.
struct Field {
    qint32 id;
    qint16 kind;
    QString stored;
};

class Samples {
public:
    // A fixed seed means every run builds the same fields, so timings from different runs decode
    // the same input.
    Samples()
        : m_random(20240611) {}

    // Both bounds are inclusive. A new distribution is made on each call but draws from the one
    // shared engine, so the order of the calls decides which fields come out.
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    // The list must not be empty, since an empty list would ask for a number between 0 and -1.
    QString pick(const QStringList& list) { return list[number(0, int(list.size()) - 1)]; }

    QString word() { return pick(kWords); }
    // A phrase has two to four parts, and each part has a one-in-five chance of being a
    // placeholder instead of a word.
    QString phrase() {
        QStringList parts;
        for (int i = number(2, 4); i > 0; --i)
            parts += number(0, 4) == 0 ? pick({u"sb"_s, u"sth"_s, u"one's"_s, u"..."_s}) : word();
        return parts.join(u' ');
    }
    // A sentence has 4 to 22 words, so s[0] always exists before it is uppercased.
    QString sentence() {
        QStringList words;
        for (int i = number(4, 22); i > 0; --i)
            words += word();
        QString s = words.join(u' ') + pick({u"."_s, u"?"_s, u"!"_s});
        s[0] = s[0].toUpper();
        return s;
    }
    // A Chinese comma goes before a group only once m is longer than four characters. For example,
    // "n." plus three hanzi is five long, so the next group gets a comma; "" plus two hanzi is two
    // long, so the next group follows with no comma.
    QString meaning() {
        QString m = pick({u""_s, u"n."_s, u"v."_s, u"adj."_s});
        for (int p = number(1, 4); p > 0; --p) {
            if (m.size() > 4)
                m += u"，"_s;
            for (int i = number(1, 4); i > 0; --i)
                m += kHanzi[number(0, int(kHanzi.size()) - 1)];
        }
        return m;
    }
    // Each step appends one code unit of kIpa; every symbol in it is a single QChar, so each index
    // gives a whole symbol.
    QString phonetic() {
        QString p;
        for (int i = number(3, 12); i > 0; --i)
            p += kIpa[number(0, int(kIpa.size()) - 1)];
        return p;
    }

private:
    std::mt19937 m_random;
    const QStringList kWords = {u"apple"_s,     u"report"_s,    u"abandon"_s,  u"colour"_s,  u"children"_s,
                                u"went"_s,      u"look"_s,      u"after"_s,    u"forward"_s, u"the"_s,
                                u"a"_s,         u"of"_s,        u"student"_s,  u"teacher"_s, u"don't"_s,
                                u"beautiful"_s, u"yesterday"_s, u"knives"_s,   u"cat"_s,     u"ran"_s,
                                u"quickly"_s,   u"important"_s, u"decision"_s, u"weather"_s};
    static constexpr QStringView kHanzi =
        u"的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出就分对成会可"
        u"苹果猫报告放弃照顾期待颜色孩子刀学生老师美丽昨天重要决定天气";
    static constexpr QStringView kIpa = u"əɪʊʌɒɔæɑɜʃʒθðŋɡˈˌːabdefhijklmnprstuvwz";
};

// Each set is enciphered once; the benchmarks only decode.
struct FieldSets {
    QList<Field> entryWords, meanings, sentences, phonetics, etymons, similarWords, meaningIndex;
    QStringList voiceWords;

    // The ids i*7+1 are distinct and never zero. Every fourth entry word is a phrase (kind 2), and
    // every third sentence is kind 2 and is made from a phrase. Phonetics and the meaning index
    // keep id 0 because their decoders take no id.
    FieldSets() {
        Samples s;
        for (int i = 0; i < kFieldsPerSet; ++i) {
            const qint32 id = i * 7 + 1;
            const qint16 kind = qint16(i % 4 == 0 ? 2 : 1);
            entryWords += {id, kind, EncodeEntryWord(id, kind, kind == 1 ? s.word() : s.phrase())};
            meanings += {id, 0, EncodeMeaning(id, s.meaning())};
            const qint16 sentenceKind = qint16(i % 3 == 0 ? 2 : 1);
            sentences += {id, sentenceKind,
                          EncodeSentence(id, sentenceKind == 1 ? s.sentence() : s.phrase(), sentenceKind)};
            phonetics += {0, 0, EncodePhonetic(s.phonetic())};
            etymons += {id, 0, EncodeEtymon(id, s.word() + u" "_s + s.word())};
            similarWords +=
                {id, 0, EncodeSimilarWords(id, QStringList{s.word(), s.word(), s.word()}.join(u','))};
            meaningIndex += {0, 0, EncodeMeaningIndex(id)};
            voiceWords += kind == 1 ? s.word() : s.phrase();
        }
    }
};

// The sets are built on first use, inside the first benchmark but before its timed loop, and only
// once per process.
const FieldSets& sets() {
    static const FieldSets fieldSets;
    return fieldSets;
}

// Each pass decodes the whole list. Counting items as iterations times the list size makes the
// reported rate fields per second.
template <class Decode> void decodeAll(benchmark::State& state, const QList<Field>& fields, Decode decode) {
    for (auto _ : state) {
        for (const Field& f : fields)
            benchmark::DoNotOptimize(decode(f));
    }
    state.SetItemsProcessed(state.iterations() * fields.size());
}

void BM_DecodeEntryWord(benchmark::State& state) {
    decodeAll(state, sets().entryWords,
              [](const Field& f) { return DecodeEntryWord(f.id, f.kind, f.stored); });
}

void BM_DecodeMeaning(benchmark::State& state) {
    decodeAll(state, sets().meanings, [](const Field& f) { return DecodeMeaning(f.id, f.stored); });
}

void BM_DecodeSentence(benchmark::State& state) {
    decodeAll(state, sets().sentences, [](const Field& f) { return DecodeSentence(f.id, f.stored, f.kind); });
}

void BM_DecodePhonetic(benchmark::State& state) {
    decodeAll(state, sets().phonetics, [](const Field& f) { return DecodePhonetic(f.stored); });
}

void BM_DecodeEtymon(benchmark::State& state) {
    decodeAll(state, sets().etymons, [](const Field& f) { return DecodeEtymon(f.id, f.stored); });
}

void BM_DecodeSimilarWords(benchmark::State& state) {
    decodeAll(state, sets().similarWords, [](const Field& f) { return DecodeSimilarWords(f.id, f.stored); });
}

void BM_DecodeMeaningIndex(benchmark::State& state) {
    decodeAll(state, sets().meaningIndex, [](const Field& f) { return DecodeMeaningIndex(f.stored); });
}

// This benchmark encodes plain words instead of decoding, so it uses voiceWords and not a Field
// list.
void BM_EncodeVoiceName(benchmark::State& state) {
    const QStringList& words = sets().voiceWords;
    for (auto _ : state) {
        for (const QString& w : words)
            benchmark::DoNotOptimize(EncodeVoiceName(w));
    }
    state.SetItemsProcessed(state.iterations() * words.size());
}

} // namespace

BENCHMARK(BM_DecodeEntryWord);
BENCHMARK(BM_DecodeMeaning);
BENCHMARK(BM_DecodeSentence);
BENCHMARK(BM_DecodePhonetic);
BENCHMARK(BM_DecodeEtymon);
BENCHMARK(BM_DecodeSimilarWords);
BENCHMARK(BM_DecodeMeaningIndex);
BENCHMARK(BM_EncodeVoiceName);

// The generated main creates no QCoreApplication; the encoders and decoders run without one.
BENCHMARK_MAIN();
