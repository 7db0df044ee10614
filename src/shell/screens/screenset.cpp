#include "screenset.h"

using namespace Qt::StringLiterals;

ScreenSet::ScreenSet(ScreenHost& host, RunState& run, Session& session, LearningData& learningData,
                     Speaker& speaker)
    : learn(host, run, session, learningData, speaker)
    , exams(host, ScreenState::Exam, u"ExamBack.jpg"_s, u"操作提示：请选择一种评测项目开始测验。"_s)
    , records(host, ScreenState::Record, u"RecordBack.jpg"_s,
              u"操作提示：在记录窗口可查看学习进度、复习时间、复习数量、词汇积分和测验成绩等。"_s)
    , dictionary(host, session, speaker)
    , about(host)
    , help(host, run) {}
