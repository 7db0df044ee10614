// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gripask.h"
#include "job.h"
#include "vocabulary.h"

#include <functional>
#include <QList>
#include <QString>

struct AnswerState;
class LearningData;
class FrameView;
class LearningWindow;
class Session;
struct LearningServices;
struct RunState;
class LearningView;
class Speaker;

// Runs one learning group from the click on a learning way to the group-end summary: composes the
// group, puts its questions on screen one after the other, saves each finished question or puts it
// back into the queue, chains the passes of 全面记忆 (meaning, then spelling, then dictation over
// the same entries) and shows the summary. It keeps the use time per question, the typing level
// and the rest reminder. What a question shows and how it is answered is the view's and the
// answer input's business.
//
// Waits keep the window live, so the learner may leave the screen meanwhile; every step that
// follows a wait checks that the group it belongs to still runs.
class GroupDriver {
public:
    using Wait = std::function<void(float seconds)>;

    GroupDriver(LearningServices& services, LearningView& view, AnswerState& answer);

    // How the driver pauses (WaitSeconds in the program). Tests pass a wait that moves their clock.
    void setWait(Wait wait) { m_wait = std::move(wait); }
    void wait(float seconds) const { m_wait(seconds); }

    // A group of the current learning way: the learning-way buttons and "继 续".
    void StartGroup();
    // Composes the group and shows its first question (or the rest reminder, or that the range
    // has nothing to learn).
    void StartNewGroup();
    // Puts CurrentAsk on screen; a question that cannot be asked is dropped and the next follows.
    void ShowAsk();
    // Scores the answered question and takes it off the queue: saved when finished, else queued
    // again. `again`: the learner wants to meet it once more later in the group. False when the
    // answer could not be saved: the question then stays on screen as it was, and the group does
    // not move on until a later try saves it.
    bool FinishAsk(bool again);
    // Books the question's use time and shows the next question, or ends the pass.
    void NextAsk();
    // The next learning item of a 全面记忆 group.
    void NextItemPass();
    void ShowGroupSummary();
    // "继 续" or Enter after the summary: the next group.
    void continueAfterSummary();

    // The window dropped the group (tab click, return to the start page, change of book or range):
    // steps still waiting stop.
    void abandon();
    // Clears the question screen and the answer state for a new question.
    void resetScreen();

    // The message that the voice library is incomplete, with the command that builds it, while it
    // has been shown no more than `maxShown` times; counted in the option ShowNoVoice.
    void tellVoiceLibraryIncomplete(int maxShown);

    bool groupEnded() const { return m_groupEnded; }
    QString& deletedText() { return m_deletedText; }
    const QList<GripAsk>& gripAsks() const { return m_gripAsks; }
    const KeyedList<Job::AskPtr>& passAsks() const { return m_passAsks; }
    // The number of group starts abandoned so far (a step after a wait compares it).
    int generation() const { return m_generation; }

private:
    // True while the group started as generation `generation` still runs on the learning screen.
    bool stillRunning(int generation) const;
    void collectPassResults();
    void endGroup(bool clearDeleted);
    void showNotice(const QString& text);
    // The learning item at `index` of the group's item sequence; none past its end.
    LearningItem sequenceItem(qsizetype index) const;
    LearningItem nextSequenceItem(LearningItem learnItem) const;
    bool isLastSequenceItem(LearningItem learnItem) const;
    static LearningWay wayOfItem(LearningItem learnItem);

    RunState& m_run;
    Session& m_session;
    LearningData& m_data;
    FrameView& m_frame;
    LearningWindow& m_window;
    LearningView& m_view;
    Speaker& m_speaker;
    AnswerState& m_answer;
    Wait m_wait;

    QList<GripAsk> m_gripAsks;
    KeyedList<Job::AskPtr> m_passAsks;
    QString m_deletedText;
    bool m_groupEnded = false;
    bool m_askShown = false; // CurrentAsk reached the screen (its use time counts)
    int m_generation = 0;
};
