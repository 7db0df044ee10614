// SPDX-License-Identifier: GPL-3.0-or-later

#include "username.h"

using namespace Qt::StringLiterals;

namespace {

// Besides letters and digits of any script: characters that mean nothing to a file system or a
// shell, and the middle dot of transcribed names.
constexpr QStringView kPlainPunctuation = u" _-.·";

} // namespace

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

bool IsPlainUserName(QStringView name) {
    if (!IsUsableUserName(name))
        return false;
    for (const QChar c : name) {
        // Marks keep combining accents; everything else (quotes, wildcards, separators) is refused.
        if (!c.isLetterOrNumber() && !c.isMark() && !kPlainPunctuation.contains(c))
            return false;
    }
    return true;
}

QString RecordsFileName(const QString& userName) {
    return userName + kRecordsFileSuffix;
}
