// SPDX-License-Identifier: GPL-3.0-or-later

#include "guarded.h"

QString FailureReportText(QStringView code, const QString& context, const QString& description) {
    QString text = code.toString();
    // An empty context adds no CR LF, so the code is followed directly by the description.
    if (!context.isEmpty())
        text += context + u"\r\n";
    return text + description;
}
