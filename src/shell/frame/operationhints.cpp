// SPDX-License-Identifier: GPL-3.0-or-later

#include "operationhints.h"

#include "guarded.h"
#include "hintpanel.h"
#include "tipdialog.h"

using namespace Qt::StringLiterals;

OperationHints::OperationHints(HintPanel& panel, QWidget* dialogParent)
    : m_panel(panel)
    , m_dialogParent(dialogParent) {}

OperationHints::~OperationHints() = default;

void OperationHints::setOptions(UserOptions* options) {
    m_rules.setOptions(options);
}

void OperationHints::ShowHint(int kind, const QString& text) {
    // The context names the hint's kind and text, so a failure reported under code 1480 shows
    // which hint it was; for example, kind 3 with the text "abc" gives "HintKind:3,Messageabc,".
    const QString context = u"HintKind:"_s + QString::number(kind) + u",Message"_s + text + u","_s;
    guarded(u"1480 ", context, [&] {
        // Without a situation source the rules see a default situation, and tipOpen is always
        // taken from this object's own flag, so the rules know whether a tip dialog is already
        // open.
        HintSituation situation = m_situation ? m_situation() : HintSituation();
        situation.tipOpen = m_tipOpen;
        const HintVerdict verdict = m_rules.consider(kind, situation);
        switch (verdict.action) {
        case HintVerdict::Action::Nothing:
            // The tip of kind 14 still hands the keyboard back to the answer box.
            if (kind == HintKinds::SuxiduTip && m_focusAnswerBox)
                m_focusAnswerBox();
            return;
        // ShowTipDialog returns only when the modal dialog has closed, so the answer box gets the
        // keyboard back after the tip is gone.
        case HintVerdict::Action::OpenTip:
            ShowTipDialog(kind);
            if (m_focusAnswerBox)
                m_focusAnswerBox();
            return;
        case HintVerdict::Action::ShowPanel:
            // A verdict without a place leaves the panel where it already is, such as where
            // showHintAt moved it.
            if (verdict.place)
                m_panel.move(*verdict.place);
            m_panel.showText(text);
            return;
        }
    });
}

void OperationHints::showHintAt(QPoint windowPos, const QString& text) {
    // The panel is moved before ShowHint because ShowHint moves it only when the verdict carries a
    // place.
    m_panel.move(windowPos);
    ShowHint(HintKinds::Plain, text);
}

void OperationHints::hideHint() {
    m_panel.hide();
}

bool OperationHints::hintShowing() const {
    return !m_panel.isHidden();
}

TipDialog* OperationHints::tipDialog() const {
    return m_dialog;
}

void OperationHints::ShowTipDialog(int kind) {
    const QString text = m_tipText ? m_tipText(kind) : QString();
    // A tip without a text (no row in the word database) would be an empty window.
    if (text.isEmpty())
        return;
    TipDialog dialog(text, m_dialogParent);
    // Switching the tip off in the dialog switches its kind off in the rules, so their verdicts
    // can take it into account.
    QObject::connect(&dialog, &TipDialog::switchedOff, [this, kind] { m_rules.switchOff(kind); });
    // Both fields describe the dialog only while exec() runs; code called during the modal loop
    // reads them through tipDialog() and tipDialogOpen().
    m_dialog = &dialog;
    m_tipOpen = true;
    dialog.exec();
    // However the dialog was closed, no tip is open any more.
    m_tipOpen = false;
    m_dialog = nullptr;
}
