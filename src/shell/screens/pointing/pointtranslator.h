// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "findmeanview.h"
#include "linelayout.h"

#include <functional>
#include <memory>
#include <optional>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class Ask;
class FrameView;
class PointedWords;

// A line of English text under the pointer as its screen drew it.
struct PointedLine {
    LineLayout layout;
    QRect inWindow; // the line's rectangle in window coordinates
    qint32 sentId = 0;
    int sentKind = 0;
    QString questionWord;     // the word being learned: pointing at it tells so instead
    std::shared_ptr<Ask> ask; // the question whose look-up time is measured; none on some lines
};

// The line under the pointer, asked for when the pointer has rested; none while the line cannot
// be pointed at (no example on show, a spelling question).
using LineSource = std::function<std::optional<PointedLine>()>;

// Where the popup goes for a pointer at window x `pointerX` over `line`: under the line, so it
// never covers the word, its left edge at the pointer but moved left as far as needed to stay
// inside `window`; above the line when there is no room under it.
QPoint PopupPlace(const QRect& line, int pointerX, QSize popup, QSize window);

// Point-and-translate: a word of an example line on which the pointer rests for one tick of the
// resting timer shows its headword and meaning in the popup; a click then collects it into the
// sentence notebook. The time spent looking up during a question is added to its FindTime.
class PointTranslator {
public:
    // `words` is asked at each use: none while the databases are not open. `window` gives the size
    // of the window the popup must stay inside.
    PointTranslator(FindMeanView& view, FrameView& frame, std::function<PointedWords*()> words, QSize popup,
                    std::function<QSize()> window);

    // The pointer moved inside the pointing area of the line that `source` describes: the timer runs.
    void pointerMoved(LineSource source);
    // The pointer left the line (or the line went away): the popup hides and a look-up that was
    // running ends, its time (at most 28 s) added to the question's FindTime.
    void pointerLeft();
    // A tick of the resting timer with the pointer at `pointer` in the line's coordinates.
    void FindTick(QPoint pointer);
    // A click on the line while the popup shows a word (AddPointedWord).
    void AddPointedWord();
    // Hides the popup and stops the timer.
    void HideFindMean();

    const QString& shownWord() const { return m_shownWord; }
    const QString& shownMean() const { return m_shownMean; }

private:
    void ShowFindMean(const PointedLine& line, int position, int pointerX);

    FindMeanView& m_view;
    FrameView& m_frame;
    std::function<PointedWords*()> m_words;
    QSize m_popup;
    std::function<QSize()> m_window;
    LineSource m_source;
    QPoint m_last;
    // The question whose look-up is running; it may end (the group goes) before the pointer leaves.
    std::weak_ptr<Ask> m_lookingUp;
    QString m_shownWord; // FindShownWord
    QString m_shownMean; // FindShownMean: word class + meaning
    QString m_questionWord;
    qint32 m_sentId = 0; // FindSentID
    int m_sentKind = 0;  // FindSentKind
};
