// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"

class AboutView;

// The lines of 关于 that say where to find the project and report a problem: its home page and its
// issue tracker, each line only when the build names that address; nothing when it names neither.
QString AboutContactLines(const QString& homepage, const QString& bugtracker);

// The about screen (关于): the program's introduction, read afresh each time the tab is chosen,
// followed by the project's addresses of this build.
class AboutController final : public Screen {
public:
    AboutController(QString programFolder, AboutView& view);

    void enter() override;
    QString useHint() const override;

private:
    QString m_programFolder;
    AboutView& m_view;
};
