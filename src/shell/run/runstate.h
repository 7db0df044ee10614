// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "job.h"
#include "mainstate.h"
#include "user.h"

#include <memory>

// The state of one run of the program: the screen on show with the start page's choices and the
// book's figures, the learner's profile, the group being learned and the question on screen.
// main() owns it for the whole run and hands it to the window frame and the screens.
struct RunState {
    MainState state;
    User user;
    bool userLoaded = false;
    std::unique_ptr<Job> job;
    Job::AskPtr currentAsk;
    // The exit routine has run: a step that waited must not touch the closed databases.
    bool exited = false;
    // The command that builds this installation's voice library, named in the messages about an
    // incomplete one; empty when the program knows none.
    QString voiceBuildCommand;

    // True while a group holds questions.
    bool groupRunning() const { return job && job->Asks.count() > 0; }
    // Drops the group and the question on screen.
    void dropGroup() {
        currentAsk.reset();
        job.reset();
    }
    // An empty group for the current user in place of the running one.
    void newJob() {
        currentAsk.reset();
        job = std::make_unique<Job>();
        job->SetNewJob(state.UserName);
    }
};
