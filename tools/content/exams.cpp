// SPDX-License-Identifier: GPL-3.0-or-later

#include "exams.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString ExamTag(Exam exam) {
    switch (exam) {
    case Exam::Zhongkao:
        return u"zk"_s;
    case Exam::Gaokao:
        return u"gk"_s;
    case Exam::Cet4:
        return u"cet4"_s;
    case Exam::Cet6:
        return u"cet6"_s;
    case Exam::Kaoyan:
        return u"ky"_s;
    }
    // Reached only for a value outside the five enumerators; ParseExamTags drops empty parts, so
    // this empty tag matches nothing there.
    return {};
}

QString ExamBookName(Exam exam) {
    switch (exam) {
    case Exam::Zhongkao:
        return u"中考英语大纲词汇及常用词组"_s;
    case Exam::Gaokao:
        return u"高考英语大纲词汇及常用词组"_s;
    case Exam::Cet4:
        return u"大学英语四级词汇及常用词组"_s;
    case Exam::Cet6:
        return u"大学英语六级词汇及常用词组"_s;
    case Exam::Kaoyan:
        return u"考研英语大纲词汇及常用词组"_s;
    }
    return {};
}

int ExamLevel(Exam exam) {
    switch (exam) {
    case Exam::Zhongkao:
        return 1;
    case Exam::Gaokao:
        return 2;
    case Exam::Cet4:
    case Exam::Kaoyan:
        return 3;
    case Exam::Cet6:
        return 4;
    }
    return 0;
}

std::optional<Exam> BookBelow(Exam exam) {
    // Walks back through kAllExams, whose index equals the enum value: Cet6 (level 4) stops at
    // Cet4 (level 3); Kaoyan (level 3) passes Cet6 and Cet4 (levels 4 and 3) and stops at Gaokao
    // (level 2); Zhongkao starts at -1 and gets none.
    for (int i = int(exam) - 1; i >= 0; --i) {
        if (ExamLevel(kAllExams[i]) < ExamLevel(exam))
            return kAllExams[i];
    }
    return std::nullopt;
}

int LowestExamLevel(ExamSet set) {
    // 0 means none found yet; every examination's level is at least 1, so an empty set leaves 0.
    int lowest = 0;
    for (Exam exam : kAllExams) {
        if (HasExam(set, exam) && (lowest == 0 || ExamLevel(exam) < lowest))
            lowest = ExamLevel(exam);
    }
    return lowest;
}

ExamSet ParseExamTags(const QString& tags) {
    ExamSet set = 0;
    // Whole tags are compared, not substrings; tags of other tests such as "toefl" add no bit, and
    // a tag given twice sets its bit once.
    const QStringList parts = tags.split(u' ', Qt::SkipEmptyParts);
    for (Exam exam : kAllExams) {
        if (parts.contains(ExamTag(exam)))
            set |= ExamBit(exam);
    }
    return set;
}
