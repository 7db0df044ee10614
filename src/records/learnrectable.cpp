#include "learnrectable.h"

#include "failure.h"

using namespace Qt::StringLiterals;

QString LearnRecTable(int learnItem) {
    switch (learnItem) {
    case 1:
        return u"MeanRec"_s;
    case 2:
        return u"WordRec"_s;
    case 3:
        return u"DictRec"_s;
    default:
        throw Failure(u"学习项目只能是 1、2 或 3：%1"_s.arg(learnItem));
    }
}
