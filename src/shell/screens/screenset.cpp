#include "screenset.h"

using namespace Qt::StringLiterals;

ScreenSet::ScreenSet(ScreenHost& host, RunState& run, Session& session, LearningData& learningData,
                     RecordsFigures& recordsFigures, Speaker& speaker)
    : learn(host, run, session, learningData, speaker)
    , exams(host, ScreenState::Exam, u"ExamBack.jpg"_s, u"操作提示：请选择一种评测项目开始测验。"_s)
    , records(host, run, recordsFigures)
    , dictionary(host, session, speaker)
    , about(host)
    , help(host, run)
    , backup(host, run, session) {}
