// SPDX-License-Identifier: GPL-3.0-or-later

#include "pointinglines.h"

#include "examcontroller.h"
#include "exampanel.h"
#include "paintsurface.h"
#include "pointtranslate.h"
#include "previewpanel.h"
#include "questionscreen.h"
#include "runstate.h"

#include <QLabel>

namespace {

// The pointing area of a line: inside its frame, below the strip above its text.
constexpr int kAreaLeft = 1;
constexpr int kAreaTop = 6;

// The line's rect in its top-level window's coordinates: its origin mapped into the window, with
// its own size. It is worked out anew at each call, so it follows the line if it moves.
QRect inWindow(const QWidget& line) {
    return {line.mapTo(line.window(), QPoint(0, 0)), line.size()};
}

} // namespace

void WatchExampleLine(PointTranslate& pointing, QuestionScreen& screen, RunState& run) {
    PaintSurface* line = screen.sentenceLine();
    // The context object is the line, so the connection ends with it. `lineChanged` acts only when
    // this line is the one being pointed at.
    QObject::connect(&screen, &QuestionScreen::sentenceLineCleared, line,
                     [&pointing, line] { pointing.lineChanged(line); });
    // The area is taken once, from the line's size at wiring time. For a 400 by 30 line it is (1,
    // 6), 398 wide and 23 high (30 - 6 - 1).
    const QRect area(kAreaLeft, kAreaTop, line->width() - 2 * kAreaLeft,
                     line->height() - kAreaTop - kAreaLeft);
    // The source is asked on each pointer move. It returns nothing outside the learn state,
    // without a current question, on a spelling question, or while the sentence line lays out no
    // example.
    pointing.watch(line, area, [&run, &screen, line]() -> std::optional<PointedLine> {
        const Job::AskPtr& ask = run.currentAsk;
        if (run.state.FormState != ScreenState::Learn || !ask ||
            run.state.LearnItem == LearningItem::Spelling || screen.exampleLayout().isEmpty())
            return std::nullopt;
        return PointedLine{screen.exampleLayout(), inWindow(*line), ask->SentID,
                           ask->SentKind,          ask->Word,       ask};
    });
}

void WatchPreviewLine(PointTranslate& pointing, PreviewPanel& page, RunState& run) {
    // The band is fixed in page coordinates. Its window rect is mapped again at every call from
    // where the page stands.
    const QRect band = PreviewPanel::exampleBand();
    pointing.watch(&page, band, [&run, &page, band]() -> std::optional<PointedLine> {
        const Job::AskPtr& ask = run.currentAsk;
        if (run.state.FormState != ScreenState::Learn || !ask || !page.isVisible() ||
            page.exampleLayout().isEmpty())
            return std::nullopt;
        return PointedLine{page.exampleLayout(),
                           QRect(page.mapTo(page.window(), band.topLeft()), band.size()),
                           ask->SentID,
                           ask->SentKind,
                           ask->Word,
                           ask};
    });
}

void WatchTestLines(PointTranslate& pointing, ExamPanel& panel, const ExamController& exam, RunState& run) {
    // One watch per question row. `row` is captured by value, so each source reads its own row's
    // question and layout.
    for (int row = 0; row < kExamPageSize; ++row) {
        QLabel* line = panel.questionLine(row);
        // A null area makes the event filter use the label's whole rect.
        pointing.watch(line, QRect(), [&run, &panel, &exam, line, row]() -> std::optional<PointedLine> {
            const Ask* ask = exam.panelQuestion(row);
            if (run.state.FormState != ScreenState::Exam || !ask || panel.questionLayout(row).isEmpty())
                return std::nullopt;
            // The look-up time counts on learning questions only.
            return PointedLine{
                panel.questionLayout(row), inWindow(*line), ask->SentID, ask->SentKind, ask->Word, nullptr};
        });
    }
}
