#pragma once

#include "job.h"

#include <memory>

struct MainState;
class User;

// What the learning screens read and write of the main window: its run state (screen, user, book,
// the learning way and item), the user profile, the current group (`MyJob`) and the question on
// screen (`CurrentAsk`). The main window owns all of them; tests give their own.
class LearningHost {
public:
    virtual ~LearningHost() = default;
    virtual MainState& mainState() = 0;
    virtual User& theUser() = 0;
    // The current group; null when there is none.
    virtual Job* myJob() const = 0;
    virtual void setMyJob(std::unique_ptr<Job> job) = 0;
    // The question on screen; null when there is none.
    virtual const Job::AskPtr& currentAsk() const = 0;
    virtual void setCurrentAsk(Job::AskPtr ask) = 0;
    // True once the program is ending: a step that waited must not touch the closed databases.
    virtual bool exited() const { return false; }
};
