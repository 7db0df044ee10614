// SPDX-License-Identifier: GPL-3.0-or-later

#include "contentbuilder.h"

#include "bareitemexamples.h"
#include "collocationfinder.h"
#include "corpus.h"
#include "ecdict.h"
#include "examplelinker.h"
#include "headwordfactory.h"
#include "itemplanner.h"
#include "lemmatizer.h"
#include "phraseselector.h"
#include "tokenresolver.h"
#include "usageexamples.h"
#include "wordlists.h"
#include "wordtables.h"

#include <QDir>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {

// Collocations are numbered from here, so that sentence and collocation numbers never meet.
constexpr int kFirstCollocationId = 1000001;

// Writes each build step to the log, prefixed with the seconds since construction.
class Progress {
public:
    explicit Progress(QTextStream& log)
        : m_log(log) {
        m_timer.start();
    }
    // An elapsed time of 1234 ms is written as "[1.2 s] ", with one decimal.
    void step(const QString& what) {
        m_log << u"[%1 s] "_s.arg(double(m_timer.elapsed()) / 1000.0, 0, 'f', 1) << what << Qt::endl;
    }

private:
    QTextStream& m_log;
    QElapsedTimer m_timer;
};

// Tallies every ECDICT entry's exam tags into tagCounts, then adds a word or phrase headword for
// each exam-tagged entry the model does not yet hold.
void addExaminationEntries(ContentModel& model, const Ecdict& dict) {
    for (const EcdictEntry& entry : dict.entries()) {
        // The books leave the grammar words out, so the count to compare with does too.
        for (Exam exam : kAllExams)
            model.tagCounts[int(exam)] +=
                HasExam(entry.exams, exam) && !IsGrammarWord(entry.word.toLower()) ? 1 : 0;
        // The tally comes before this skip, so entries already in the model still count towards
        // tagCounts.
        if (entry.exams == 0 || model.find(entry.word) >= 0)
            continue;
        std::optional<Headword> headword =
            entry.word.contains(u' ') ? MakePhraseHeadword(entry) : MakeWordHeadword(entry);
        // An entry that yields no headword is passed over.
        if (headword)
            model.add(std::move(*headword));
    }
}

} // namespace

// Runs the build as a fixed sequence: dictionary and lemmas, exam headwords, corpus sentences with
// tags and resolved tokens, links, phrases, chosen examples, collocations and bare-item examples,
// then the final shaping of items and books.
ContentModel BuildContent(const ContentSources& sources, QTextStream& log) {
    Progress progress(log);
    const QDir ecdictDir(sources.ecdictDir);
    const Ecdict dict = Ecdict::load(ecdictDir.filePath(u"ecdict.csv"_s));
    progress.step(u"ECDICT: %1 entries"_s.arg(dict.entries().size()));

    Lemmatizer lemmas;
    // Each entry's exchange forms are fed to the lemmatizer before the lemma list is loaded.
    for (const EcdictEntry& entry : dict.entries())
        lemmas.addExchange(entry.word, entry.exchange);
    lemmas.loadLemmaList(ecdictDir.filePath(u"lemma.en.txt"_s));

    ContentModel model;
    addExaminationEntries(model, dict);
    progress.step(u"examination words and phrases: %1"_s.arg(model.headwords.size()));

    TokenResolver resolver(dict, lemmas);
    QList<QList<ResolvedToken>> resolved;
    if (!sources.sentencesFile.isEmpty()) {
        const QList<CorpusSentence> corpus = LoadCorpus(sources.sentencesFile);
        QList<QList<SentenceToken>> tokenLists;
        for (const CorpusSentence& s : corpus) {
            ExampleText text;
            // Sentence numbers are one more than the count of examples already held, so they run
            // 1, 2, 3… when none are held.
            text.id = int(model.examples.size()) + 1;
            text.kind = 1;
            text.english = s.english;
            text.chinese = s.chinese;
            text.credit = s.credit;
            text.tokens = TokenizeEnglish(s.english);
            tokenLists.append(text.tokens);
            model.examples.append(text);
        }
        // Names are learned from the whole corpus before any token is resolved, because resolution
        // depends on them.
        resolver.learnNames(tokenLists);
        if (!sources.tagger.node.isEmpty()) {
            QList<QStringList> tokenTexts;
            for (const QList<SentenceToken>& tokens : std::as_const(tokenLists)) {
                QStringList texts;
                for (const SentenceToken& token : tokens)
                    texts.append(token.core.isEmpty() ? token.text : token.core);
                tokenTexts.append(texts);
            }
            const QList<QStringList> tags = TagSentences(sources.tagger, tokenTexts);
            // Tags are matched to examples by index, so the i-th tag list goes to
            // model.examples[i].
            for (qsizetype i = 0; i < tags.size(); ++i)
                model.examples[i].tags = tags[i];
            progress.step(u"sentences tagged"_s);
        }
        for (const ExampleText& text : std::as_const(model.examples)) {
            QList<ResolvedToken> list;
            // Builds one resolved list per example, so resolved[ex] lines up with
            // model.examples[ex] for the linker.
            for (int t = 0; t < text.tokens.size(); ++t) {
                ResolvedToken r = resolver.resolve(text.tokens, t);
                // A token that resolves to a word the model lacks adds that word as a headword,
                // and the token is cleared when no headword can be made.
                if (!r.headword.isEmpty() && model.find(r.headword) < 0) {
                    std::optional<Headword> word = MakeWordHeadword(*dict.find(r.headword));
                    if (word)
                        model.add(std::move(*word));
                    else
                        r = {};
                }
                list.append(r);
            }
            resolved.append(list);
        }
        progress.step(u"example sentences: %1, words in the database: %2"_s.arg(model.examples.size())
                          .arg(model.headwords.size()));
    } else {
        log << u"No example sentences given: the books get collocations from ECDICT only."_s << Qt::endl;
    }

    ExampleLinker linker(model);
    // Word-class counts are gathered over every sentence in a full pass before any linking, so
    // linkWords sees the complete totals.
    for (int ex = 0; ex < resolved.size(); ++ex)
        linker.countWordClasses(resolved[ex], model.examples[ex].tags);
    for (int ex = 0; ex < resolved.size(); ++ex)
        linker.linkWords(ex, resolved[ex]);
    progress.step(u"words linked: %1 links"_s.arg(model.links.size()));
    PhraseSelector phrases(dict, lemmas);
    phrases.findInExamples(model);
    progress.step(u"phrases found in the examples"_s);
    const QHash<int, QList<PhraseMatch>> phraseMatches = phrases.addBookPhrases(model);
    QList<int> phraseOrder = phraseMatches.keys();
    // Phrases are linked in ascending headword order, so the result does not depend on hash order.
    std::sort(phraseOrder.begin(), phraseOrder.end());
    for (int h : phraseOrder)
        linker.linkPhrase(h, phraseMatches.value(h));
    // Examples are chosen only after all word and phrase links exist.
    linker.chooseExamples();
    progress.step(u"phrases: %1, links: %2"_s.arg(phraseMatches.size()).arg(model.links.size()));

    CollocationFinder collocations(dict, lemmas, resolver);
    const int nextId = collocations.addCollocations(model, linker, kFirstCollocationId);
    const UsageExamples usage = sources.usageExamplesFile.isEmpty()
                                    ? UsageExamples()
                                    : UsageExamples::load(sources.usageExamplesFile);
    // The next sentence number is one above the highest sentence number, ignoring collocations:
    // with sentences 1 to 500 it is 501, and with none it is 1.
    int nextSentenceId = 1;
    for (const ExampleText& text : std::as_const(model.examples))
        nextSentenceId = std::max(nextSentenceId, text.kind == 1 ? text.id + 1 : 1);
    BareItemExamples bare(model, linker, resolver, lemmas, usage, nextSentenceId, nextId);
    // Each item without an example is offered to bare.give, and the result is kept as the count
    // logged below as "none".
    model.itemsWithoutExample =
        MakeItemsAskable(model, [&](int headword, const Item& item) { return bare.give(headword, item); });
    model.itemsGivenSentences = bare.fromSentences();
    model.itemsGivenUsageExamples = bare.fromUsage();
    // Classes whose share of a headword's linked uses, as the linker reports it, falls under
    // kRareClassShare are left out.
    LeaveOutRareClasses(
        model, [&](int headword, const QString& family) { return linker.classShare(headword, family); },
        kRareClassShare);
    JoinNounAdjuncts(model);
    progress.step(u"collocations: %1; items without an example found one in the sentences: %2, among the "
                  u"usage examples: %3; none: %4"_s.arg(bare.nextCollocationId() - kFirstCollocationId)
                      .arg(model.itemsGivenSentences)
                      .arg(model.itemsGivenUsageExamples)
                      .arg(model.itemsWithoutExample));

    ChoosePhraseMeanings(model);
    DropUnwitnessedPieces(model);
    MoveFirstTermToExamples(model);
    OrderItems(model);
    // Phonetics by word class are given only when a read-aloud source is set.
    if (sources.readAloud) {
        const int words = GiveSensePhonetics(model, sources.readAloud);
        progress.step(u"words whose classes read differently: %1"_s.arg(words));
    }
    // Books are filled only after the items are ordered, and the word tables are built last.
    FillBooks(model);
    AddWordTables(model, dict, lemmas, ecdictDir);
    progress.step(u"word tables done"_s);
    return model;
}
