// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "databasesession.h"
#include "learntab.h"
#include "recordslearningdata.h"
#include "windowtestbed.h"

#include <QString>

// Makes `folder` a program folder for the window tests: a writable copy of the fixture word
// database and a link to the staged pictures. False when either could not be made.
bool PrepareFixtureProgramFolder(const QString& folder);

// One run of the program on a program folder, composed as main() composes it: the session on the
// folder's databases, the learning data over it and the window with every screen, speaking
// through a speaker of the test's kind.
template <class TestSpeaker> struct ProgramRunWith {
    explicit ProgramRunWith(const QString& folder)
        : session(folder)
        , data([this] { return session.wordDb(); }, [this] { return session.recDb(); })
        , bed(folder, session, &data, &speaker)
        , window(*bed.window)
        , learning(bed.screens->learn.learning()) {}

    DatabaseSession session;
    RecordsLearningData data;
    TestSpeaker speaker;
    WindowTestbed bed;
    MainWindow& window;
    LearningScreen& learning;
};
