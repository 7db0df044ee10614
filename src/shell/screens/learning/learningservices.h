// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class FrameView;
class LearningData;
class LearningWindow;
class Session;
class Speaker;
struct RunState;

// What the group driver and the answer input work with besides the question screen: the run's
// state, the learner's session and the learning data, the voice, the window frame and the parts
// of the learning tab around the question screen. All of them outlive the learning screens.
struct LearningServices {
    RunState& run;
    Session& session;
    LearningData& data;
    Speaker& speaker;
    FrameView& frame;
    LearningWindow& window;
};
