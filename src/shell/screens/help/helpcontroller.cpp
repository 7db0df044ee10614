// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpcontroller.h"

#include "helpview.h"
#include "runstate.h"

#include <QDir>

using namespace Qt::StringLiterals;

HelpController::HelpController(const RunState& run, HelpView& view)
    : m_run(run)
    , m_view(view) {}

// Builds the titles (only the first visit does work), then chooses the topic for the screen
// recorded in RunState as the one before.
void HelpController::enter() {
    m_view.buildTitles();
    m_view.SelectHelpTopic(m_run.state.PrevFormState);
}

void HelpController::leave() {
    // The review explanation stays in front only until the next tab click.
    m_view.hideExplanation();
}

// The explanation is shown after enter, so it lies over the topic just chosen.
void HelpController::enterByLink(bool withExplanation) {
    enter();
    if (withExplanation)
        m_view.showExplanation();
}

// The explanation file's path in native separators (backslashes on Windows), framed as
// "FileName:…,".
QString HelpController::failureContext() const {
    return u"FileName:"_s + QDir::toNativeSeparators(m_view.explanationFilePath()) + u","_s;
}

QString HelpController::useHint() const {
    return u"操作提示：点击标题查看具体的帮助信息"_s;
}
