#pragma once

#include <QPoint>
#include <QString>

// The parts of the main window that the question screen uses besides its own regions: the page
// buttons, the status line and the group's progress marks, the medal row, the start page, the
// hint panel and the hint line, the browser and the keyboard focus.
class LearningWindow {
public:
    virtual ~LearningWindow() = default;
    virtual void showPageButtons(bool continueButton, bool returnButton) = 0;
    virtual void refreshStatusLine() = 0;
    virtual void showProgressMarks(int count) = 0;
    virtual void redrawMedals() = 0;
    virtual void showStartPage(const QString& message) = 0;
    virtual void ShowHint(int kind, const QString& text) = 0;
    virtual void showHintAt(QPoint windowPos, const QString& text) = 0;
    virtual void hideHint() = 0;
    virtual bool hintShowing() const = 0;
    virtual void ShowUseHint(const QString& text) = 0;
    virtual void openDownloadPage() = 0;
    virtual void focusAnswerBox() = 0;
    virtual void focusSink() = 0;
    virtual void processEvents() = 0;
};
