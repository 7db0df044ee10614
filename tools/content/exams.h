// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <QString>
#include <QtGlobal>

// The five examinations whose word lists become the books, in book order. ECDICT marks a word
// with the tag of each examination syllabus that lists it.
enum class Exam : int { Zhongkao, Gaokao, Cet4, Cet6, Kaoyan };

inline constexpr int kExamCount = 5;

inline constexpr std::array<Exam, kExamCount> kAllExams{Exam::Zhongkao, Exam::Gaokao, Exam::Cet4, Exam::Cet6,
                                                        Exam::Kaoyan};

// A set of examinations as bits (bit i = Exam i).
using ExamSet = quint8;

inline constexpr ExamSet ExamBit(Exam exam) {
    return ExamSet(1u << int(exam));
}
inline constexpr bool HasExam(ExamSet set, Exam exam) {
    return (set & ExamBit(exam)) != 0;
}

// The ECDICT tag of an examination ("zk", "gk", "cet4", "cet6", "ky").
QString ExamTag(Exam exam);

// The name of the book built from an examination's word list.
QString ExamBookName(Exam exam);

// The difficulty level of an examination's vocabulary, 1 (中考) to 4 (六级); 考研 ranks with 四级.
int ExamLevel(Exam exam);

// The book a learner of `exam` has finished before: the nearest book before it in book order whose
// level is lower (高考 for 四级 and 考研, 四级 for 六级); none for 中考.
std::optional<Exam> BookBelow(Exam exam);

// The lowest level among the examinations of `set`; 0 for an empty set.
int LowestExamLevel(ExamSet set);

// Reads a blank-separated ECDICT tag field ("zk gk cet4 toefl") into the set of our examinations.
ExamSet ParseExamTags(const QString& tags);
