// SPDX-License-Identifier: GPL-3.0-or-later

#include "examcontroller.h"

#include "choiceforms.h"
#include "drawdistinct.h"
#include "examdata.h"
#include "examrules.h"
#include "examscore.h"
#include "examview.h"
#include "failure.h"
#include "frameview.h"
#include "guarded.h"
#include "runstate.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kUseHint = u"操作提示：请选择一种评测项目开始测验。";
constexpr QStringView kSpellingHint = u"操作提示：根据词义及提示信息输入相应的单词或词组。输入完毕后回车输入"
                                      u"另一个单词，所有单词答题完毕点击“交卷”。";
constexpr QStringView kChoiceHint = u"操作提示：阅读理解句子的意思，并选择一个最适合句子的单词或词组，一组题"
                                    u"目答题完毕后点击右下角的“下一组”继续。";
constexpr QStringView kEndHint = u"操作提示：本次评测结束，可选择一种评测项目继续测验。";
constexpr QStringView kFriendlyTitle = u"友情提示：";
constexpr QStringView kNeedBook = u"请首先在“书本”标签处选择一本书！";
constexpr QStringView kTooFewLearned = u"学习数量不足，请先点击“学习”标签卡进行学习或更换为“水平评估”项目！";
constexpr QStringView kTimeUp = u"评测时间结束!";
// Options per choice question. It is also the size of the code table in choiceClicked and the
// fewest similar words prepareChoice accepts.
constexpr int kChoices = 3;

// Builds the context for location codes from the kind's integer value, or 0 when no kind is set; a
// kind whose value is 2 gives "ExamItem:2,".
QString examItemContext(std::optional<ExamKind> kind) {
    return u"ExamItem:"_s + QString::number(kind ? static_cast<int>(*kind) : 0) + u","_s;
}

} // namespace

ExamController::ExamController(RunState& run, ExamData* data, ExamView& view, FrameView& frame)
    : m_run(run)
    , m_data(data)
    , m_view(view)
    , m_frame(frame) {}

// Only ProgramEnd is caught here, and it ends the program through the view; anything else that
// leaves guarded propagates.
template <class Body> void ExamController::step(QStringView code, const QString& context, Body&& body) {
    try {
        guarded(code, context, std::forward<Body>(body));
    } catch (const ProgramEnd&) {
        m_view.exitProgram();
    }
}

void ExamController::enter() {
    updatePaging();
}

void ExamController::leave() {
    // The other screens' page buttons are always usable.
    m_view.setPagingUsable(true, true);
}

QString ExamController::useHint() const {
    // The spelling test has its own hint, and every other running kind gets the choice hint.
    if (running() && m_kind)
        return (m_kind == ExamKind::Spelling ? kSpellingHint : kChoiceHint).toString();
    return kUseHint.toString();
}

void ExamController::writeStatusLine() {
    if (!m_kind)
        return;
    const QString text = ExamStatusText(*m_kind);
    // The countdown is appended only once the first tick has set m_remaining; before that, or with
    // no test running, the plain status text shows.
    m_frame.showStatus(running() && m_remaining > 0 ? CountdownLine(text, m_remaining) : text);
}

void ExamController::pageButtonClicked(int number) {
    if (number == kExamBackButton)
        pageBack();
    else if (number == kExamHandInButton)
        handIn();
    else if (number == kExamForwardButton)
        pageForward();
}

bool ExamController::takeFocus() {
    // Returns false when no spelling test runs, or when the remembered panel lies past the
    // questions on this page, which happens on a short last page.
    if (!running() || m_kind != ExamKind::Spelling || m_answerPanel >= m_panelQuestions.size())
        return false;
    m_view.focusAnswer(m_answerPanel);
    return true;
}

void ExamController::optionChosen(ExamKind kind) {
    step(u"1700 ", examItemContext(kind), [&] { startTest(kind); });
}

// Clears every piece of state from a running test first, so choosing a kind mid-test drops the old
// one. m_position stays 0, so running() is false until showPage shows a question.
void ExamController::startTest(ExamKind kind) {
    m_kind = kind;
    m_position = 0;
    m_remaining = 0;
    m_questionCount = ExamQuestionCount(kind);
    m_questions.clear();
    m_panelQuestions.clear();
    m_view.stopCountdown();
    m_view.hideReport();
    m_view.clearQuestions(kind == ExamKind::Spelling);
    m_frame.showStatus(ExamStatusText(kind));
    updatePaging();

    // When ExamSamplesLearned(kind) is false and no book is chosen, the test is refused. The
    // option is unchecked and m_kind cleared so that nothing is left half started.
    if (!ExamSamplesLearned(kind) && !m_run.state.hasBook()) {
        m_view.showMessage(kFriendlyTitle.toString(), kNeedBook.toString());
        m_view.checkOption(std::nullopt);
        m_kind.reset();
        return;
    }
    // Without m_data, m_questions stays empty and the size check below refuses the test.
    if (m_data) {
        m_questions = guarded(u"5055 ", examItemContext(kind), QList<Ask>(), [&] {
            return m_data->chooseQuestions(kind, m_questionCount, m_run.state.LastBook,
                                           m_run.state.LastBookID);
        });
    }
    // A list shorter than kExamMinQuestions refuses the test the same way, and the partial list is
    // dropped.
    if (m_questions.size() < kExamMinQuestions) {
        m_view.showMessage(kFriendlyTitle.toString(), kTooFewLearned.toString());
        m_frame.ShowUseHint(u"操作提示: "_s + kTooFewLearned);
        m_questions.clear();
        m_view.checkOption(std::nullopt);
        m_kind.reset();
        return;
    }
    showPage();
    // showPage can remove every question that cannot be shown, which leaves m_position at 0; in
    // that case no countdown starts.
    if (!running())
        return;
    m_view.startCountdown();
    m_frame.ShowUseHint(useHint());
}

// m_position counts the questions already shown, and each page refills the panels from there.
// pageBack therefore rewinds m_position first, while pageForward only redraws.
void ExamController::showPage() {
    m_view.hideReport();
    m_view.clearQuestions(m_kind == ExamKind::Spelling);
    m_panelQuestions.clear();
    if (m_kind == ExamKind::Spelling)
        step(u"1690 ", QString(), [&] { showSpellingPage(); });
    else
        step(u"1680 ", QString(), [&] { showChoicePage(); });
    updatePaging();
}

bool ExamController::prepareChoice(Ask& ask) {
    m_data->loadChoiceQuestion(ask);
    // A question needs at least kChoices similar words and an English sentence; otherwise the
    // caller removes it.
    if (ask.jLeisiWord.size() < kChoices || ask.EnSent.isEmpty())
        return false;
    QStringList base;
    // Each number DrawDistinct yields is taken as a 1-based index into jLeisiWord.
    for (int number : DrawDistinct(kChoices, kChoices))
        base.append(ask.jLeisiWord[number - 1]);
    // Besides the body, guarded receives code 1670, a lazily built context naming the word, its ID
    // and its stored kind, and a ChoiceForms made of ask.Word and the unshuffled base words.
    const ChoiceForms forms = guarded(
        u"1670 ",
        [&] {
            return u"Word:"_s + ask.Word + u", ID:"_s + QString::number(ask.WordID) + u", ZL:"_s +
                   QString::number(StoredNumber(ask.Kind)) + u","_s;
        },
        ChoiceForms{ask.Word, base}, [&] { return ChoiceFormsOf(m_data->formTables(), ask, base); });
    // jLeisiWord is replaced by the drawn base words, because chooseAnswer reads jLeisiWord and
    // jTestOpts at the same index.
    ask.jLeisiWord = base;
    ask.jTestOpts.clear();
    for (const QString& shown : forms.shown)
        ask.jTestOpts.append(shown);
    ask.TestAnswer = ChoiceAnswer(ask, forms.sentenceForm);
    ask.TestTitle = GapTitle(GapTokens(ask.EnSent, ask.jPlace));
    return true;
}

const Ask* ExamController::panelQuestion(int panel) const {
    if (!running() || panel < 0 || panel >= m_panelQuestions.size())
        return nullptr;
    // m_panelQuestions maps each shown panel to an index into m_questions.
    return &m_questions[m_panelQuestions[panel]];
}

void ExamController::showChoicePage() {
    for (int panel = 0; panel < kExamPageSize; ++panel) {
        ++m_position;
        // A question that cannot be shown leaves the test; the next one takes its place.
        while (m_position <= m_questions.size() && m_questions[m_position - 1].jTestOpts.isEmpty() &&
               !prepareChoice(m_questions[m_position - 1]))
            m_questions.removeAt(m_position - 1);
        // Past the end, m_position steps back so it stays the number of the last question shown,
        // and the remaining panels stay empty. With seven questions and five panels, the second
        // page puts questions 6 and 7 in panels 0 and 1; panel 2 raises m_position to 8, which
        // exceeds 7 and falls back to 7.
        if (m_position > m_questions.size()) {
            --m_position;
            break;
        }
        const Ask& ask = m_questions[m_position - 1];
        QStringList shown;
        for (const QVariant& option : ask.jTestOpts)
            shown.append(option.toString());
        m_panelQuestions.append(m_position - 1);
        // The chosen mark comes from ChosenChoice over the options and TestKey, so an answer kept
        // in TestKey appears again after paging.
        m_view.showChoiceQuestion(panel, m_position, GapTokens(ask.EnSent, ask.jPlace), shown,
                                  ChosenChoice(ask.jTestOpts, ask.TestKey),
                                  ask.HardMeans.isEmpty() ? QString() : u"[注] "_s + ask.HardMeans);
    }
}

void ExamController::showSpellingPage() {
    for (int panel = 0; panel < kExamPageSize; ++panel) {
        ++m_position;
        // An empty TestAnswer means the question is not loaded yet. Loading fills Word, which
        // becomes the expected answer, and a question whose Word stays empty is removed.
        while (m_position <= m_questions.size() && m_questions[m_position - 1].TestAnswer.isEmpty()) {
            Ask& ask = m_questions[m_position - 1];
            m_data->loadSpellingQuestion(ask);
            if (!ask.Word.isEmpty()) {
                ask.TestAnswer = ask.Word;
                break;
            }
            m_questions.removeAt(m_position - 1);
        }
        if (m_position > m_questions.size()) {
            --m_position;
            break;
        }
        const Ask& ask = m_questions[m_position - 1];
        m_panelQuestions.append(m_position - 1);
        m_view.showSpellingQuestion(panel, SpellingTitle(m_position, ask), SpellingHint(ask), ask.TestKey);
    }
    // A new page always starts on its first answer line, and takeFocus follows m_answerPanel from
    // here.
    m_answerPanel = 0;
    if (!m_panelQuestions.isEmpty())
        m_view.focusAnswer(0);
}

void ExamController::choiceClicked(int panel, int choice) {
    // One location code per choice index; the bounds check below keeps the index inside this
    // table.
    static constexpr std::array<QStringView, kChoices> codes{u"1902 ", u"1904 ", u"1906 "};
    if (choice < 0 || choice >= kChoices)
        return;
    step(codes[std::size_t(choice)], QString(), [&] { chooseAnswer(panel, choice); });
}

void ExamController::chooseAnswer(int panel, int choice) {
    if (!running() || panel < 0 || panel >= m_panelQuestions.size())
        return;
    Ask& ask = m_questions[m_panelQuestions[panel]];
    if (choice >= ask.jLeisiWord.size() || choice >= ask.jTestOpts.size())
        return;
    const QString base = ask.jLeisiWord[choice];
    // A correct choice stores TestAnswer itself as the key. A wrong one stores a key built from
    // the shown form, the base word and its meaning, which is empty without data. A base word
    // containing a space is looked up as a phrase.
    if (base.compare(ask.Word, Qt::CaseInsensitive) == 0) {
        ask.TestKey = ask.TestAnswer;
        return;
    }
    const QString shown = ask.jTestOpts[choice].toString();
    const EntryKind kind = base.contains(u' ') ? EntryKind::Phrase : EntryKind::Word;
    ask.TestKey = WrongChoiceKey(shown, base, m_data ? m_data->wordMeaning(base, kind) : QString());
}

void ExamController::answerEdited(int panel, const QString& text) {
    step(u"1420 ", QString(), [&] {
        if (!running() || panel < 0 || panel >= m_panelQuestions.size())
            return;
        // The trimmed text is stored on every edit, so an answer is kept across paging even
        // without pressing Enter.
        m_questions[m_panelQuestions[panel]].TestKey = text.trimmed();
        m_answerPanel = panel;
    });
}

void ExamController::answerEntered(int panel) {
    if (!running() || m_kind != ExamKind::Spelling)
        return;
    // Enter moves to the next filled panel. On the last panel of a full page it pages forward,
    // while Enter on the last line of a short final page does nothing.
    if (panel + 1 < m_panelQuestions.size()) {
        m_answerPanel = panel + 1;
        m_view.focusAnswer(panel + 1);
    } else if (panel == kExamPageSize - 1)
        pageForward();
}

void ExamController::pageBack() {
    if (!running() || !CanPageBack(m_position))
        return;
    // PreviousPageStart rewinds m_position so that showPage refills the previous page.
    m_position = PreviousPageStart(m_position);
    showPage();
}

void ExamController::pageForward() {
    // m_position already points at the end of the current page, so showPage continues from there.
    if (!running() || !CanPageForward(m_position, int(m_questions.size()), m_questionCount))
        return;
    showPage();
}

void ExamController::handIn() {
    step(u"1650 ", examItemContext(m_kind), [&] { finish(); });
}

void ExamController::tick() {
    step(u"1872 ", QString(), [&] {
        // The FormState check is what holds the count while another tab is shown.
        if (!running() || !m_kind || m_run.state.FormState != ScreenState::Exam)
            return;
        // An m_remaining of 0 means the countdown has not started, so the first tick loads the
        // full time for the kind and level. With 300 seconds, the first tick shows 299, and the
        // tick that reaches 0 stops the countdown and hands the test in.
        if (m_remaining == 0)
            m_remaining = ExamSeconds(*m_kind, m_run.user.SpellLevel);
        --m_remaining;
        m_frame.showStatus(CountdownLine(ExamStatusText(*m_kind), m_remaining));
        if (m_remaining > 0)
            return;
        m_view.stopCountdown();
        m_view.showMessage(kFriendlyTitle.toString(), kTimeUp.toString());
        handIn();
    });
}

void ExamController::finish() {
    if (!running() || !m_kind)
        return;
    const ExamOutcome outcome = ScoreExam(*m_kind, m_questions);
    if (m_data)
        m_data->saveExam(m_run.state.UserName, outcome.resultLine);
    // The words the learner saw and missed; the contest's report lists none, so it offers none.
    QList<Ask> missed;
    // An empty TestAnswer marks a question that was never prepared for display, so only questions
    // actually shown are offered for review. They are copied because reset() clears m_questions.
    if (m_kind != ExamKind::Contest) {
        for (int index : outcome.missed)
            if (!m_questions[index].TestAnswer.isEmpty())
                missed.append(m_questions[index]);
    }
    // The time left is no longer counted.
    m_frame.showStatus(ExamStatusText(*m_kind));
    // reset() comes after the status line, which still needs m_kind, and before the report and the
    // review offer.
    reset();
    m_view.showReport(ExamReportText(outcome));
    m_frame.ShowUseHint(kEndHint.toString());
    offerReview(missed);
}

void ExamController::offerReview(const QList<Ask>& missed) {
    // Nothing is offered without data or without missed words, and a refusal changes nothing.
    if (missed.isEmpty() || !m_data)
        return;
    if (!m_view.confirm(kFriendlyTitle.toString(), ReviewOfferText(int(missed.size()))))
        return;
    const int marked = m_data->markForReview(missed, m_run.state.UserName, m_run.user.Jiyili);
    m_view.showMessage(kFriendlyTitle.toString(), ReviewMarkedText(marked, int(missed.size())));
}

QString ReviewOfferText(int missed) {
    return u"本次评测有 "_s + QString::number(missed) +
           u" 个单词答错或没有答题，要把它们放入下一组学习吗？"_s;
}

QString ReviewMarkedText(int marked, int missed) {
    // With 3 marked of 5 missed, a second sentence is added for the other 2.
    QString text = u"已把 "_s + QString::number(marked) + u" 个单词放入下一组学习。"_s;
    if (marked < missed)
        text +=
            u"其余 "_s + QString::number(missed - marked) + u" 个单词还没有学过，学习新词时会安排学习。"_s;
    return text;
}

void ExamController::reset() {
    m_position = 0;
    m_remaining = 0;
    m_questions.clear();
    m_panelQuestions.clear();
    m_view.stopCountdown();
    // clearQuestions still needs to know whether spelling panels were in use, so m_kind is cleared
    // only afterwards. m_position at 0 makes running() false.
    m_view.clearQuestions(m_kind == ExamKind::Spelling);
    m_view.checkOption(std::nullopt);
    m_kind.reset();
    updatePaging();
}

void ExamController::updatePaging() {
    // Both buttons are off while no test runs; otherwise CanPageBack and CanPageForward decide
    // from m_position and the question counts.
    m_view.setPagingUsable(running() && CanPageBack(m_position),
                           running() && CanPageForward(m_position, int(m_questions.size()), m_questionCount));
}
