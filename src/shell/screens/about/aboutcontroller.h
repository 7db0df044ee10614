#pragma once

#include "screen.h"

class AboutView;

// The about screen (关于): the program's introduction, read afresh each time the tab is chosen.
class AboutController final : public Screen {
public:
    AboutController(QString programFolder, AboutView& view);

    void enter() override;
    QString useHint() const override;

private:
    QString m_programFolder;
    AboutView& m_view;
};
