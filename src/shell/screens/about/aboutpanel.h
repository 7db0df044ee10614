// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "aboutview.h"
#include "screenpanel.h"

class QTextEdit;

// The about screen (关于): the program's introduction, read from Text/Introduce.txt.
class AboutPanel : public ScreenPanel, public AboutView {
    Q_OBJECT

public:
    AboutPanel(PictureStore& pictures, QWidget* parent);

    QTextEdit* featureBox() const { return m_feature; }
    // Reads the introduction file line by line into the about box, `appendix` after it.
    void loadIntroduction(const QString& programFolder, const QString& appendix) override;

private:
    QTextEdit* m_feature;
};

// The lines of a text file of the program, each followed by a line break. UTF-8, or GBK for a file
// that is not valid UTF-8. A missing file throws Failure.
QString ReadTextLines(const QString& path);
