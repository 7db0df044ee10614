// SPDX-License-Identifier: GPL-3.0-or-later

#include "pointtranslator.h"

#include "ask.h"
#include "clock.h"
#include "frameview.h"
#include "pointedwords.h"
#include "timing.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The gap between the line and the popup, and the popup's least distance to the window's edges.
constexpr int kPopupGap = 5;
constexpr int kWindowMargin = 4;
// A look-up adds at most this many seconds to the question's time spent looking up.
constexpr float kFindTimeLimit = 28.0f;

} // namespace

// The line's bottom edge is its top plus height minus one, hence the +1. Example: window 800×600,
// popup 300×100, pointer at x 650 over a line from y 530 to 550. The rightmost left edge is
// 800−4−300 = 496, so left is 496. Top would be 551+5 = 556, but 656 passes 596, so the popup goes
// above at 530−5−100 = 425.
QPoint PopupPlace(const QRect& line, int pointerX, QSize popup, QSize window) {
    const int rightmost = window.width() - kWindowMargin - popup.width();
    const int left = std::max(kWindowMargin, std::min(pointerX, rightmost));
    int top = line.bottom() + 1 + kPopupGap;
    if (top + popup.height() > window.height() - kWindowMargin)
        top = line.top() - kPopupGap - popup.height();
    return {left, top};
}

PointTranslator::PointTranslator(FindMeanView& view, FrameView& frame, std::function<PointedWords*()> words,
                                 QSize popup, std::function<QSize()> window)
    : m_view(view)
    , m_frame(frame)
    , m_words(std::move(words))
    , m_popup(popup)
    , m_window(std::move(window)) {}

// Only the source is kept; the line is read at the timer's tick. A later move replaces it, so the
// tick always asks the line the pointer was last over.
void PointTranslator::pointerMoved(LineSource source) {
    m_source = std::move(source);
    m_view.switchTimer(true);
}

void PointTranslator::pointerLeft() {
    HideFindMean();
    m_source = nullptr;
    m_last = {};
    // A look-up runs while StartFind is above zero. The weak pointer yields nothing once the
    // question is gone, and then no time is added. StartFind goes back to zero so that the next
    // rest starts a new span.
    if (const std::shared_ptr<Ask> ask = m_lookingUp.lock(); ask && ask->StartFind > 0.0f) {
        const float now = SecondsSinceMidnight();
        ask->FindTime += std::min(ElapsedSeconds(now, ask->StartFind), kFindTimeLimit);
        ask->StartFind = 0.0f;
    }
    m_lookingUp.reset();
}

void PointTranslator::FindTick(QPoint pointer) {
    // The first tick after a move only records the pointer. A look-up happens when the next tick
    // finds it at the same point, so the pointer has rested a whole tick. A point with a zero
    // coordinate never counts as rested.
    if (pointer == m_last && m_last.x() > 0 && m_last.y() > 0) {
        const std::optional<PointedLine> line = m_source ? m_source() : std::nullopt;
        const LineHit hit = line ? HitWordInLine(line->layout, pointer.x()) : LineHit{};
        // Position 0 means the pointer is over no word of the line, or no line could be read.
        if (hit.position == 0) {
            HideFindMean();
            m_last = pointer;
            return;
        }
        // The pointer is in line coordinates; adding the line's left edge in the window gives the
        // window x that PopupPlace expects.
        ShowFindMean(*line, hit.position, line->inWindow.left() + pointer.x());
        if (line->ask) {
            m_lookingUp = line->ask;
            // The start is set only once per look-up, so resting on several words keeps the first
            // start until pointerLeft closes the span.
            if (line->ask->StartFind == 0.0f)
                line->ask->StartFind = SecondsSinceMidnight();
        }
    }
    m_last = pointer;
    if (pointer.x() == 0)
        m_view.switchTimer(false);
}

void PointTranslator::ShowFindMean(const PointedLine& line, int position, int pointerX) {
    // `words` is null while no database is open; the empty word then leads to HideFindMean below.
    PointedWords* words = m_words();
    const PointedWord word = words ? words->wordAt(line.sentId, line.sentKind, position) : PointedWord{};
    // Resting again on the word on show reads and draws nothing.
    if (m_view.popupVisible() && !m_shownWord.isEmpty() && word.word == m_shownWord) {
        m_view.switchTimer(false);
        return;
    }
    // A token the example does not link to a word has nothing to show.
    if (word.word.isEmpty() || word.cnMean.isEmpty()) {
        HideFindMean();
        return;
    }
    // These are kept for AddPointedWord, which a later click runs against the word now on show.
    m_shownWord = word.word;
    m_shownMean = word.wordClass + word.cnMean;
    m_questionWord = line.questionWord;
    m_sentId = line.sentId;
    m_sentKind = line.sentKind;
    const QPoint place = PopupPlace(line.inWindow, pointerX, m_popup, m_window());
    // The question's own word gives the learning notice instead of its entry.
    if (word.word == line.questionWord)
        m_view.showLearningNotice(place);
    else
        m_view.showEntry({word.word, word.phonetic, word.wordClass, word.cnMean}, place);
    m_view.switchTimer(false);
}

void PointTranslator::HideFindMean() {
    m_view.switchTimer(false);
    m_view.hidePopup();
    // Clearing the shown word stops the "word on show" test in ShowFindMean from skipping the next
    // rest on the same word.
    m_shownWord.clear();
    m_shownMean.clear();
}

void PointTranslator::AddPointedWord() {
    if (!m_view.popupVisible() || m_shownWord.trimmed().isEmpty())
        return;
    QString notice;
    if (m_shownWord == m_questionWord) {
        notice = u"正在学习该单词，不用添加！"_s;
    } else {
        PointedWords* words = m_words();
        // Without a database or a meaning, collect is not called and the outcome counts as not
        // added.
        const CollectOutcome outcome = words && !m_shownMean.isEmpty()
                                           ? words->collect(m_sentId, m_sentKind, m_shownWord, m_shownMean)
                                           : CollectOutcome::NotAdded;
        switch (outcome) {
        case CollectOutcome::Added:
            notice = u"添加成功："_s + m_shownWord + u" "_s + m_shownMean;
            // The collected word is due at once: the status line's count of due items grows.
            m_frame.refreshStatusLine();
            break;
        case CollectOutcome::AlreadyThere:
            notice = u"该单词已经存在！"_s;
            break;
        case CollectOutcome::NotAdded:
            notice = u"没有添加成功！"_s;
            break;
        }
    }
    m_view.showNotice(notice);
}
