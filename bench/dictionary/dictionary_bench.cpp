// SPDX-License-Identifier: GPL-3.0-or-later

// The dictionary's lookups on the full word database (build/content/Words7.dat; another program
// folder can be given in YH_WORDDB_DIR). Each benchmark reports the time of one user action:
// one keystroke of a typed word with its short entry and phrase list, one Enter with the full
// entry and its fallbacks, one lookup by Chinese meaning, one suggestion of the nearest headwords.

#include "dictionarycontroller.h"
#include "dictionarylookups.h"
#include "worddb.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// A view that shows nothing: the benchmarks measure the controller and the lookups.
class SilentView final : public DictionaryView {
public:
    void showQuery(const QString&) override {}
    void showEntry(const EntryText&) override {}
    void setEntryVisible(bool) override {}
    void showList(const QStringList&) override {}
    void showHistory(const QStringList&) override {}
    void focusQuery() override {}
    void copyText(const QString&) override {}
    void speak(const QString&) override {}
    void leaveEntry() override {}
    void exitProgram() override {}
};

QString programFolder() {
    const QString given = qEnvironmentVariable("YH_WORDDB_DIR");
    return given.isEmpty() ? QStringLiteral(YH_CONTENT_DIR) : given;
}

// The word database, opened once for all benchmarks and closed before the application object
// goes (main()).
struct OpenWordDb {
    std::unique_ptr<WordDb> words;
    std::unique_ptr<DictionaryLookups> lookups;
};
OpenWordDb& openWordDb() {
    static OpenWordDb open;
    return open;
}

const DictionaryLookups* lookups() {
    OpenWordDb& open = openWordDb();
    if (!open.words) {
        if (!QFile::exists(QDir(programFolder()).filePath(u"Words7.dat"_s)))
            return nullptr;
        open.words = std::make_unique<WordDb>(programFolder());
        open.words->ConnWordDB();
        open.lookups = std::make_unique<DictionaryLookups>(*open.words);
    }
    return open.lookups.get();
}

bool ready(benchmark::State& state) {
    if (lookups())
        return true;
    state.SkipWithError("no word database: build the target real_worddb or set YH_WORDDB_DIR");
    return false;
}

// Every keystroke of typing `word`: the key press and the change of the query text.
void typeWord(benchmark::State& state, const QString& word) {
    if (!ready(state))
        return;
    SilentView view;
    DictionaryController controller(*lookups(), view);
    for (auto _ : state) {
        for (qsizetype n = 1; n <= word.size(); ++n) {
            controller.keyPressedInQuery();
            controller.queryTextChanged(word.left(n));
        }
    }
    state.SetItemsProcessed(state.iterations() * word.size());
    // Seconds per keystroke (the wall time of one pass over the word, divided by its length).
    state.counters["per_keystroke"] = benchmark::Counter(
        double(word.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Enter on a query: the full entry, with the fallbacks when the query is not a headword.
void findWord(benchmark::State& state, const QString& query) {
    if (!ready(state))
        return;
    SilentView view;
    DictionaryController controller(*lookups(), view);
    for (auto _ : state) {
        controller.find(query);
        benchmark::DoNotOptimize(controller.entry().isEmpty());
    }
}

void chineseLookup(benchmark::State& state, const QString& query) {
    if (!ready(state))
        return;
    qsizetype found = 0;
    for (auto _ : state) {
        const ChineseMatches matches = lookups()->chineseMatches(query);
        found = matches.headwords.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["senses"] = double(found);
}

void nearest(benchmark::State& state, const QString& word) {
    if (!ready(state))
        return;
    lookups()->nearestHeadwords(word); // reads the headwords once, as the first suggestion does
    qsizetype found = 0;
    for (auto _ : state) {
        found = lookups()->nearestHeadwords(word).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["offered"] = double(found);
}

} // namespace

BENCHMARK_CAPTURE(typeWord, apple, u"apple"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(typeWord, environment, u"environment"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(typeWord, look_after, u"look after"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(typeWord, take, u"take"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(typeWord, pingguo, u"pingguo"_s)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(findWord, apple, u"apple"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(findWord, ran_to_run, u"ran"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(findWord, cities_to_city, u"cities"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(findWord, pingguo, u"pingguo"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(findWord, appel_nearest, u"appel"_s)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(chineseLookup, exact_pingguo, u"苹果"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chineseLookup, exact_xuexi, u"学习"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chineseLookup, ending_de, u"*的"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chineseLookup, beginning_xue, u"学*"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chineseLookup, anywhere_xue, u"*学*"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chineseLookup, anywhere_ren, u"*人*"_s)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(nearest, appel, u"appel"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(nearest, enviroment, u"enviroment"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(nearest, recieve, u"recieve"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(nearest, qqqqqq, u"qqqqqq"_s)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    openWordDb().lookups.reset();
    openWordDb().words.reset();
    return 0;
}
