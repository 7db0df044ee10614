// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The about screen as its controller sees it: the introduction read from the program folder, with
// `appendix` (lines of this build) after it.
class AboutView {
public:
    virtual ~AboutView() = default;
    virtual void loadIntroduction(const QString& programFolder, const QString& appendix) = 0;
};
