#include "screenset.h"

using namespace Qt::StringLiterals;

ScreenSet::ScreenSet(ScreenHost& host, RunState& run, Session& session, LearningData& learningData,
                     RecordsFigures& recordsFigures, Speaker& speaker)
    : learn(host, run, session, learningData, speaker)
    , preview(host, run, session, learningData, speaker, learn)
    , exams(host, run, session)
    , records(host, run, recordsFigures)
    , dictionary(host, session, speaker)
    , about(host)
    , help(host, run)
    , backup(host, run, session) {}
