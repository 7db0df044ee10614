// SPDX-License-Identifier: GPL-3.0-or-later

// Question-to-question turnaround of the learning screen on the fixture word database (or on the
// word database named by the environment variable YH_BENCH_WORDS, e.g. the full one): the
// learner goes on (FinishAsk with the answer save, NextAsk), the next question is filled from the
// lexicon (SetAskMeanSent) and drawn on the real question screen, which is then painted. Each
// iteration is one question; its 95th percentile is reported beside the mean (one frame is 16 ms).
#include "answerinput.h"
#include "answerstate.h"
#include "databasesession.h"
#include "fonts.h"
#include "frameview.h"
#include "groupdriver.h"
#include "learningservices.h"
#include "learningwindow.h"
#include "mainstate.h"
#include "picturestore.h"
#include "questionscreen.h"
#include "quietframe.h"
#include "recdb.h"
#include "recordslearningdata.h"
#include "runstate.h"
#include "speaker.h"
#include "sql.h"
#include "startchoices.h"
#include "testclock.h"
#include "user.h"
#include "userprofile.h"
#include "worddb.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kGaokao = u"高考英语大纲词汇及常用词组"_s;
constexpr int kGaokaoId = 2;
constexpr double kMedian = 0.5;
constexpr double kPercentile = 0.95;
// Between two groups the clock jumps this far, so that every item is due again.
constexpr auto kGroupGap = std::chrono::hours(24 * 40);

// The window frame and the parts of the learning tab around the question screen: they show nothing.
class QuietWindow final : public QuietFrame, public LearningWindow {
public:
    void showProgressMarks(int) override {}
    void showStartPage(const QString&) override {}
    void showHintAt(HintPlace, const QString&) override {}
};

class SilentSpeaker final : public Speaker {
public:
    bool SpeakWord(const QString&, const QString&) override { return false; }
    bool PlayFileWait(const QString&) override { return false; }
};

// User1 learning the 高考 book of the fixture on the real question screen.
class Learner {
public:
    Learner()
        : clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0)))
        , pictures(QStringLiteral(YH_APP_DIR "/"))
        , screen(pictures, window, nullptr) {
        const QString folder = dir.path() + u'/';
        const QString source = qEnvironmentVariableIsSet("YH_BENCH_WORDS")
                                   ? qEnvironmentVariable("YH_BENCH_WORDS")
                                   : QStringLiteral(YH_BINARY_DIR "/fixture/Words7.dat");
        QFile::copy(source, folder + u"Words7.dat"_s);
        QFile::setPermissions(folder + u"Words7.dat"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The session of a first start: User1 with new records, as the program makes him.
        session = std::make_unique<DatabaseSession>(folder);
        session->open();
        words = session->wordDb();
        rec = session->recDb();
        rec->AddSiftWord(kGaokao);
        run.state.FormState = ScreenState::Learn;
        run.state.UserName = u"User1"_s;
        run.state.LastBook = kGaokao;
        run.state.LastBookID = kGaokaoId;
        run.state.SelectRange = DefaultLearnRange();
        run.state.LearnWays = u"23"_s;
        SetNewUser(run.user, *rec, u"User1"_s);
        data = std::make_unique<RecordsLearningData>([this] { return words; }, [this] { return rec; });
        services = std::make_unique<LearningServices>(
            LearningServices{run, *session, *data, speaker, window, window});
        driver = std::make_unique<GroupDriver>(*services, screen, answer);
        input = std::make_unique<AnswerInput>(*services, screen, answer, *driver);
        // The designed pauses are waits, not work: they are left out.
        driver->setWait(
            [this](float seconds) { clock.advance(std::chrono::milliseconds(qRound64(seconds * 1000))); });
        screen.resize(1000, 549);
        screen.show();
    }

    void startGroup(int button) {
        const LearnWayChoice choice = LearnWayOfButton(button, run.state.LearnWays).value();
        run.state.LearnWay = choice.LearnWay;
        run.state.LearnItem = choice.LearnItem;
        run.state.ItemSequence = choice.ItemSequence;
        run.state.AutoLearn = choice.AutoLearn;
        clock.advance(kGroupGap);
        driver->StartGroup();
    }
    void pass(double seconds) { clock.advance(std::chrono::milliseconds(qRound64(seconds * 1000))); }
    // Answers saved so far (meaning and spelling).
    qint64 saved() const {
        return QueryValue(rec->records(),
                          u"SELECT (SELECT sum(Cs) FROM MeanRec) + (SELECT sum(Cs) FROM WordRec)"_s)
            .toLongLong();
    }

    QTemporaryDir dir;
    TestClock clock;
    std::unique_ptr<DatabaseSession> session;
    WordDb* words = nullptr;
    RecDB* rec = nullptr;
    RunState run;
    QuietWindow window;
    PictureStore pictures;
    QuestionScreen screen;
    SilentSpeaker speaker;
    AnswerState answer;
    std::unique_ptr<RecordsLearningData> data;
    std::unique_ptr<LearningServices> services;
    std::unique_ptr<GroupDriver> driver;
    std::unique_ptr<AnswerInput> input;
};

double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto at = std::min(values.size() - 1, static_cast<std::size_t>(p * double(values.size())));
    return values[at];
}

void report(benchmark::State& state, const std::vector<double>& ms, const Learner& learner) {
    state.counters["p50_ms"] = percentile(ms, kMedian);
    state.counters["p95_ms"] = percentile(ms, kPercentile);
    state.counters["saved"] = double(learner.saved());
    state.counters["max_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
}

// Runs one measured step per iteration: `prepare` sets the question up untimed (a group is
// started with `button` whenever none runs), `step` is timed together with the repaint it causes,
// and `after` (untimed) finishes the question when the step itself does not go on.
template <class Prepare, class Step, class After>
void measureSteps(benchmark::State& state, int button, Prepare prepare, Step step, After after) {
    Learner learner;
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        if (!learner.run.currentAsk)
            learner.startGroup(button);
        prepare(learner);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        step(learner);
        learner.screen.repaint();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        after(learner);
        state.ResumeTiming();
    }
    report(state, ms, learner);
}

void nothingAfter(Learner&) {}

// Meaning questions: "知道" is chosen, then the right-click goes on to the next question.
void BM_MeaningTurnaround(benchmark::State& state) {
    measureSteps(
        state, kMeaningButton,
        [](Learner& learner) {
            learner.pass(2.0);
            learner.input->choiceReleased(1, AnswerInput::Button::Left, 0);
            learner.pass(1.0);
        },
        [](Learner& learner) { learner.input->choiceReleased(1, AnswerInput::Button::Right, 300); },
        nothingAfter);
}
BENCHMARK(BM_MeaningTurnaround)->Unit(benchmark::kMillisecond)->Iterations(200);

// Spelling questions: the word is typed, then Enter goes on to the next question.
void BM_SpellingTurnaround(benchmark::State& state) {
    measureSteps(
        state, kSpellingButton,
        [](Learner& learner) {
            learner.screen.setAnswerText(learner.run.currentAsk->Word);
            learner.answer.LastKeyChar = learner.run.currentAsk->Word.right(1);
            learner.input->textChanged();
            learner.pass(1.0);
        },
        [](Learner& learner) { learner.input->enter(); }, nothingAfter);
}
BENCHMARK(BM_SpellingTurnaround)->Unit(benchmark::kMillisecond)->Iterations(200);

// A 全面记忆 group as a learner runs it: the meaning pass, then the spelling pass over the same
// entries, group after group. Each step is the move to the next question, the pass changes and
// the next group's composition included; a meaning question is known, a spelling typed right.
void BM_AllRoundGroupTurnaround(benchmark::State& state) {
    measureSteps(
        state, kAllRoundButton,
        [](Learner& learner) {
            if (learner.run.state.LearnItem == LearningItem::Meaning) {
                learner.pass(2.0);
                learner.input->choiceReleased(1, AnswerInput::Button::Left, 0);
            } else {
                learner.screen.setAnswerText(learner.run.currentAsk->Word);
                learner.answer.LastKeyChar = learner.run.currentAsk->Word.right(1);
                learner.input->textChanged();
            }
            learner.pass(1.0);
        },
        [](Learner& learner) {
            if (learner.run.state.LearnItem == LearningItem::Meaning)
                learner.input->choiceReleased(1, AnswerInput::Button::Right, 300);
            else
                learner.input->enter();
        },
        nothingAfter);
}
BENCHMARK(BM_AllRoundGroupTurnaround)->Unit(benchmark::kMillisecond)->Iterations(400);

// The answer of a meaning question: judging, scoring and the feedback with the more-info box.
void BM_MeaningFeedback(benchmark::State& state) {
    measureSteps(
        state, kMeaningButton, [](Learner& learner) { learner.pass(2.0); },
        [](Learner& learner) { learner.input->choiceReleased(1, AnswerInput::Button::Left, 0); },
        [](Learner& learner) {
            learner.pass(1.0);
            learner.input->choiceReleased(1, AnswerInput::Button::Right, 300);
        });
}
BENCHMARK(BM_MeaningFeedback)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
