// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "job.h"
#include "learningpart.h"
#include "previewrules.h"
#include "spellout.h"

#include <functional>
#include <QObject>
#include <QString>
#include <QTimer>

class FrameView;
class LearningData;
class PreviewData;
class PreviewView;
class Session;
class Speaker;
struct RunState;

// Preview (浏览预习): leafing through the current book entry by entry on the learning tab. The
// start page hands every learning way to it: preview it runs itself, the other ways go on to the
// learning screens behind it (`learning`), and so do the frame's events while no preview runs.
// Each entry passed is taken into learning; the familiarity and deletion marked here go to its
// records. Auto play moves one entry per interval until stopped.
class PreviewController final : public QObject, public LearningPart {
    Q_OBJECT

public:
    using Wait = std::function<void(float seconds)>;

    // `programFolder` (with its trailing separator) holds the letter recordings in "Letters/".
    PreviewController(RunState& run, Session& session, LearningData& data, Speaker& speaker, FrameView& frame,
                      PreviewView& view, LearningPart& learning, const QString& programFolder);

    // How the screen pauses with the window answering events (WaitSeconds in the program).
    void setWait(Wait wait);
    // The way back to the start page (the start page's return).
    void setReturnToStartPage(std::function<void()> back) { m_back = std::move(back); }

    bool active() const { return m_active; }
    const Job::AskPtr& entry() const;
    bool autoPlaying() const { return m_autoPlay; }
    bool paused() const { return m_paused; }
    bool playingForward() const { return m_forward; }
    PlaySpeed speed() const { return m_speed; }
    // The play timer: running, and its interval in milliseconds.
    bool playTimerRunning() const { return m_playTimer.isActive(); }
    int playTimerInterval() const { return m_playTimer.interval(); }
    int forwardMoves() const { return m_forwardMoves; }

    // ---- LearningPart
    void startGroup() override;
    void startPreview() override;
    void resetLearning() override;
    bool writeQuestionStatus() override;
    void enterPressed() override;
    void continueClicked() override;
    void hintLineClicked() override;
    void statusLineClicked() override;
    void sinkKeyReleased(int key) override;

    // ---- The panel's events

    // The buttons under the entry: 上一个, 下一个, 自动播放, 拼读, 朗读.
    void previousClicked();
    void nextClicked();
    void autoPlayClicked();
    void spellOutClicked();
    void speakClicked();
    // The arrow keys: ignored while a move is in progress, followed by a short pause.
    void arrowPressed(bool forward);
    // A click on familiarity digit `digit`.
    void familiarityClicked(int digit);
    // The delete box ticked or cleared by the learner.
    void deleteToggled(bool deleted);
    // A key in the spelling box (a Qt::Key with its text); true when it is used up here.
    bool spellingKey(int key, const QString& text);
    // The text of the spelling box changed by typing.
    void spellingEdited();
    // The player bar: stop (back to manual browsing), play backwards, pause or go on, play
    // forwards; and the speed.
    void stopPlay();
    void playBackward();
    void pauseOrResume();
    void playForward();
    void chooseSpeed(PlaySpeed speed);
    // One tick of the play timer: the next entry in the play direction.
    void playTick();

private:
    void start();
    void stopPreview();
    // Shows entry `titleId`; skips entries without headword or meaning. False when nothing could
    // be shown.
    bool showEntry(qint32 titleId);
    // Builds the entry `titleId`; null when the book has no such row.
    Job::AskPtr buildEntry(qint32 titleId);
    QString notesOf(const Ask& ask);
    void moveNext();
    void movePrevious();
    // Any button of the entry stops a spelling-out in progress.
    void interruptSpelling();
    void speakEntry();
    // The notice about an incomplete voice library, under its conditions.
    void maybeShowVoiceNotice();
    void setFamiliarity(int digit);
    void markDeleted(bool deleted);
    void restartPlayTimer();
    void endAutoPlay();

    RunState& m_run;
    Session& m_session;
    LearningData& m_data;
    PreviewData* m_preview;
    Speaker& m_speaker;
    FrameView& m_frame;
    PreviewView& m_view;
    LearningPart& m_learning;
    Wait m_wait;
    SpellOut m_spellOut;
    std::function<void()> m_back;
    QTimer m_playTimer;

    bool m_active = false;
    bool m_moving = false;
    bool m_autoPlay = false;
    bool m_paused = false;
    bool m_forward = true;
    PlaySpeed m_speed = PlaySpeed::Fast;
    bool m_spelledRight = false;
    // Forward moves in this run, for the hint on the 40th.
    int m_forwardMoves = 0;
};
