// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "helptopics.h"
#include "helpview.h"
#include "screenpanel.h"

#include <array>

class HelpTitle;
class QTextEdit;

// The help screen (帮助): eight title buttons on the left, the text of the pressed one in the help
// box on the right. The "重要说明" link also puts the review explanation over the screen, in a box
// that stays in front until the next tab click.
class HelpPanel : public ScreenPanel, public HelpView {
    Q_OBJECT

public:
    HelpPanel(QString programFolder, PictureStore& pictures, QWidget* parent);

    // First visit: loads the title pictures and shows the eight titles unpressed. Later calls do
    // nothing.
    void buildTitles() override;
    bool titlesBuilt() const { return m_built; }

    // Chooses the topic for the screen the learner came from, presses its title and loads its
    // text. Failure code 1600.
    void SelectHelpTopic(ScreenState prevFormState) override;
    // Reads the file of `title` (1..8) into the help box. Failure code 1590.
    void LoadHelpText(int title);
    // A click on title `title`: presses it and loads its text unless it is pressed already.
    // Failure code 1888.
    void clickTitle(int title);

    // The pressed title for the rest of the run; 0 before the first.
    int PressedTitle() const { return m_pressedTitle; }

    // The review explanation ("复习说明.txt") in its box in front. A missing file throws Failure.
    void showExplanation() override;
    void hideExplanation() override;

    HelpTitle* title(int number) const;
    QTextEdit* helpBox() const { return m_helpBox; }
    QTextEdit* explanationBox() const { return m_explanation; }
    // The text file of the "Text" folder named `fileName`.
    QString textFilePath(QStringView fileName) const;
    // The review explanation's file, "复习说明.txt" of the "Text" folder.
    QString explanationFilePath() const override;

private:
    void press(int title);
    void release(int title);

    QString m_programFolder;
    std::array<HelpTitle*, kHelpTopicCount> m_titles{};
    QTextEdit* m_helpBox;
    QTextEdit* m_explanation;
    int m_pressedTitle = 0;
    bool m_built = false;
};
