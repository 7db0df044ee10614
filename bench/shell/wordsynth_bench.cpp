// SPDX-License-Identifier: GPL-3.0-or-later

// Speaking a word without a recording: the synthesiser's first word (the engine starting) and each
// further new word (synthesis in memory and the cache file written), the time the screen waits
// before the sound starts. One frame is 16 ms.
#include "wordsynth.h"

#include <benchmark/benchmark.h>
#include <QString>

namespace {

// A new word on every call, so that none comes from the cache.
QString newWord(int n) {
    static const char* const kStems[] = {"transport", "abandon", "important", "colour", "look after sb."};
    return QString::fromLatin1(kStems[n % 5]) + QString(QChar(u'a' + (n / 5) % 26)) +
           QString::number(n / 130);
}

void BM_FirstWordStartsTheEngine(benchmark::State& state) {
    for (auto _ : state) {
        // The engine starts once per process; later rounds measure a fresh cache only.
        WordSynth synth;
        benchmark::DoNotOptimize(synth.voiceFileFor(QStringLiteral("apple")));
    }
}
BENCHMARK(BM_FirstWordStartsTheEngine)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_NewWord(benchmark::State& state) {
    WordSynth synth;
    synth.voiceFileFor(QStringLiteral("warm up"));
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(synth.voiceFileFor(newWord(n++)));
}
BENCHMARK(BM_NewWord)->Unit(benchmark::kMillisecond);

void BM_CachedWord(benchmark::State& state) {
    WordSynth synth;
    synth.voiceFileFor(QStringLiteral("apple"));
    for (auto _ : state)
        benchmark::DoNotOptimize(synth.voiceFileFor(QStringLiteral("apple")));
}
BENCHMARK(BM_CachedWord)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
