// SPDX-License-Identifier: GPL-3.0-or-later

#include "projectlinks.h"

// Only this file sees the build settings, so that changing them recompiles one file.
QString ProjectHomepage() {
    return QStringLiteral(YH_HOMEPAGE);
}

QString ProjectBugtracker() {
    return QStringLiteral(YH_BUGTRACKER);
}
