#pragma once

#include <QString>

// The about screen as its controller sees it: the introduction read from the program folder.
class AboutView {
public:
    virtual ~AboutView() = default;
    virtual void loadIntroduction(const QString& programFolder) = 0;
};
