// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "findmeanview.h"
#include "pointtranslator.h"

#include <memory>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

class FrameView;
class PaintSurface;
class PictureStore;
class PointedWords;
class QWidget;

// Point-and-translate on the window: the one popup of all screens (a picture box drawn like the
// other surfaces), the resting timer, and the lines whose pointer moves, leaving and clicks it
// follows. Each line is watched with its pointing area and the source of what it shows.
class PointTranslate final : public QObject, public FindMeanView {
    Q_OBJECT

public:
    // The popup goes on `window`; `words` is asked at each use.
    PointTranslate(QWidget& window, PictureStore& pictures, FrameView& frame,
                   std::function<PointedWords*()> words);
    ~PointTranslate() override;

    // Follows the pointer over `line`; inside `area` (line coordinates; a null rectangle for the
    // whole line) it may point at words of what `source` describes.
    void watch(QWidget* line, QRect area, LineSource source);

    // `line` shows something else now: a popup about its old text goes.
    void lineChanged(QWidget* line);

    PaintSurface* popup() const;
    bool timerRunning() const { return m_timer.isActive(); }
    PointTranslator& translator() { return m_translator; }

    // ---- FindMeanView
    void switchTimer(bool on) override;
    void showEntry(const FindMeanEntry& entry, QPoint place) override;
    void showLearningNotice(QPoint place) override;
    void showNotice(const QString& notice) override;
    void hidePopup() override;
    bool popupVisible() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        QRect area;
        LineSource source;
    };
    void tick();
    void placePopup(QPoint place);

    QPointer<PaintSurface> m_popup;
    QTimer m_timer;
    PointTranslator m_translator;
    QHash<QObject*, Watched> m_lines;
    QPointer<QWidget> m_current;
};
