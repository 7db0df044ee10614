// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "answerinput.h"
#include "answerstate.h"
#include "databasesession.h"
#include "groupdriver.h"
#include "learningservices.h"
#include "mainstate.h"
#include "recdb.h"
#include "recordingreporter.h"
#include "recordingview.h"
#include "recordslearningdata.h"
#include "runstate.h"
#include "speaker.h"
#include "testclock.h"
#include "user.h"
#include "worddb.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QTemporaryDir>

// Plays nothing and notes what it was asked to play; a file counts as played when it exists.
class RecordingSpeaker final : public Speaker {
public:
    bool SpeakWord(const QString& voiceFile, const QString& word) override;
    bool PlayFileWait(const QString& file) override;
    bool synthesises() const override { return synthesising; }
    QStringList spoken;
    // Whether it stands for a speaker with a speech synthesiser.
    bool synthesising = false;
};

// A program folder with a copy of the fixture word database and the records of User1 holding his
// copy of the 高考 book; the learning screens' logic on a recording view, the clock standing at
// 2026-03-02 10:00 and moving with every wait and typed key.
class LearningTestbed : public ::testing::Test {
protected:
    static inline const QString kGaokao = QStringLiteral("高考英语大纲词汇及常用词组");
    static constexpr int kGaokaoId = 2;
    static inline const QDateTime kStart{QDate(2026, 3, 2), QTime(10, 0)};

    void SetUp() override;
    void TearDown() override;

    // Chooses learning-way button `button` as the start page does (0 全面记忆, 2 回想词义,
    // 3 拼写单词, 4 听写单词) and starts the group.
    void startWay(int button);
    const Job::AskPtr& current() const { return run.currentAsk; }
    Job& job() const { return *run.job; }

    // Moves the clock on by `seconds`.
    void pass(double seconds);
    // Types `keys` into the answer box, `secondsPerKey` apart: key press, the character enters the
    // box (Backspace "\b" removes the last one), the change, key release.
    void type(const QString& keys, double secondsPerKey = 0.3);
    void release(AnswerInput::Key key);
    void enter();
    // A left click on choice `choice` after `seconds`, then (when `goOn`) a right click on it.
    void choose(int choice, double seconds = 1.5, bool goOn = true);
    // Answers the meaning question on screen by `choice` and goes on.
    void answerMeaning(int choice);
    // The reports recorded so far, taken so that TearDown does not fail on them.
    QStringList takeMessages();

    QVariant value(const QString& sql, const QVariantList& params = {}) const;

    QTemporaryDir dir;
    QString folder;
    RecordingReporter reporter;
    TestClock clock{kStart};
    std::unique_ptr<DatabaseSession> session;
    WordDb* words = nullptr;
    RecDB* rec = nullptr;
    RunState run;
    RecordingView view;
    RecordingSpeaker speaker;
    AnswerState answer;
    std::unique_ptr<RecordsLearningData> data;
    std::unique_ptr<LearningServices> services;
    std::unique_ptr<GroupDriver> driver;
    std::unique_ptr<AnswerInput> input;
    QList<float> waits;
    // Runs during every wait (a tab click in the middle of a notice, say).
    std::function<void(float)> duringWait;
};
