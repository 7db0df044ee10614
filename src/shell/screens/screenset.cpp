// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenset.h"

#include "learnpanel.h"
#include "pointinglines.h"
#include "screenhost.h"
#include "session.h"

using namespace Qt::StringLiterals;

// Members are built in declaration order, so learn exists before preview is given it.
ScreenSet::ScreenSet(ScreenHost& host, RunState& run, Session& session, LearningData& learningData,
                     RecordsFigures& recordsFigures, Speaker& speaker)
    : learn(host, run, session, learningData, speaker)
    , preview(host, run, session, learningData, speaker, learn)
    , exams(host, run, session)
    , records(host, run, recordsFigures)
    , dictionary(host, session, speaker)
    , about(host)
    , help(host, run)
    , backup(host, run, session) {
    // Pointing is created last because it needs the learn panel's window and the other tabs'
    // panels. The lambda asks the session for the pointed words on each use, which relies on the
    // session outliving the set.
    pointing = std::make_unique<PointTranslate>(*learn.panel().window(), host.pictures(), host,
                                                [&session] { return session.pointedWords(); });
    // Each call hooks one screen's example or test lines to the same pointer.
    WatchExampleLine(*pointing, *learn.learning().questionScreen(), run);
    WatchPreviewLine(*pointing, preview.panel(), run);
    WatchTestLines(*pointing, exams.panel(), exams.controller(), run);
}
