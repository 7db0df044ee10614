// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The project's home page and issue tracker as the build was configured (-DYH_HOMEPAGE=…,
// -DYH_BUGTRACKER=…). Empty when the build names none: the lines that would name them are then left
// out, so that no message points at an address that reaches nobody.
QString ProjectHomepage();
QString ProjectBugtracker();
