// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutcontroller.h"

#include "aboutview.h"
#include "projectlinks.h"

using namespace Qt::StringLiterals;

// Returns an empty string when neither address is set, so nothing follows the introduction. The
// request to describe the steps and the message goes only with the tracker line.
QString AboutContactLines(const QString& homepage, const QString& bugtracker) {
    if (homepage.isEmpty() && bugtracker.isEmpty())
        return {};
    QString lines = u"\n联系我们：\n"_s;
    if (!homepage.isEmpty())
        lines += u"  项目主页："_s + homepage + u'\n';
    if (!bugtracker.isEmpty()) {
        lines += u"  问题反馈："_s + bugtracker + u'\n';
        lines += u"  使用中遇到问题，请写明操作步骤和屏幕上的提示信息，我们会尽快答复。\n"_s;
    }
    return lines;
}

AboutController::AboutController(QString programFolder, AboutView& view)
    : m_programFolder(std::move(programFolder))
    , m_view(view) {}

// Reads the file on every entry, so a changed introduction shows on the next visit; ReadTextLines
// throws Failure when the file is missing.
void AboutController::enter() {
    m_view.loadIntroduction(m_programFolder, AboutContactLines(ProjectHomepage(), ProjectBugtracker()));
}

QString AboutController::useHint() const {
    return u"语汇宝盒，快速又轻松！"_s;
}
