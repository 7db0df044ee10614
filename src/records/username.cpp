#include "username.h"

using namespace Qt::StringLiterals;

bool IsUsableUserName(QStringView name) {
    if (name.isEmpty() || name.contains(u".."))
        return false;
    for (const QChar c : name) {
        // Category Cc holds NUL, the C0 and C1 control characters and DEL.
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString RecordsFileName(const QString& userName) {
    return userName + kRecordsFileSuffix;
}
