// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hintrules.h"

#include <functional>
#include <QPoint>
#include <QPointer>
#include <QString>

class HintPanel;
class QWidget;
class TipDialog;
class UserOptions;

// The operation hints of the screens: short messages in the hint panel, counted per kind over the
// life of the user's records (HintRules), and the dynamic-tip dialog of kind 14.
class OperationHints {
public:
    // `dialogParent` is the window the tip dialog belongs to.
    OperationHints(HintPanel& panel, QWidget* dialogParent);
    ~OperationHints();

    // Where the counters live; without options only plain messages (kind 0) show.
    void setOptions(UserOptions* options);
    // What the screen is doing (phrase question, preview) when a hint is asked for.
    void setSituation(std::function<HintSituation()> situation) { m_situation = std::move(situation); }
    // The text of a tip, read from the word database. May throw Failure.
    void setTipText(std::function<QString(int kind)> tipText) { m_tipText = std::move(tipText); }
    // Where the keyboard goes after the tip dialog (the answer box when it can take it).
    void setFocusAnswerBox(std::function<void()> focus) { m_focusAnswerBox = std::move(focus); }

    // Shows `text` as a hint of `kind`: kind 0 always, where the caller put the panel; a counted
    // kind at its place when its counter and the per-run rule allow; kind 14 opens the tip dialog.
    // A failure is reported with code 1480.
    void ShowHint(int kind, const QString& text);
    // A plain message (kind 0) with the panel at `windowPos`.
    void showHintAt(QPoint windowPos, const QString& text);
    void hideHint();
    bool hintShowing() const;
    // The modal tip dialog of `kind` (only 14 is used). Returns when the dialog has closed.
    void ShowTipDialog(int kind);

    bool tipDialogOpen() const { return m_tipOpen; }
    // The tip dialog while it is open, else nullptr.
    TipDialog* tipDialog() const;
    HintPanel& panel() const { return m_panel; }
    const HintRules& rules() const { return m_rules; }

private:
    HintPanel& m_panel;
    QPointer<QWidget> m_dialogParent;
    HintRules m_rules;
    std::function<HintSituation()> m_situation;
    std::function<QString(int)> m_tipText;
    std::function<void()> m_focusAnswerBox;
    QPointer<TipDialog> m_dialog;
    bool m_tipOpen = false;
};
