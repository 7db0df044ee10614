// SPDX-License-Identifier: GPL-3.0-or-later

#include "reporter.h"

#include "failure.h"
#include "projectlinks.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// First line of every failure report.
constexpr QStringView kApologyLine = u"非常抱歉，程序遇到异常问题，麻烦您将错误信息告知我们，谢谢！";
// Last line of a failure report, around the issue tracker's address.
constexpr QStringView kSupportBefore = u"请将以上信息连同操作步骤提交到 ";
constexpr QStringView kSupportAfter = u" ，我们会尽快答复您。";

class LogReporter final : public Reporter {
public:
    void showMessage(const QString& title, const QString& text) override { qWarning() << title << text; }
    bool askYesNo(const QString& title, const QString& text) override {
        qWarning() << title << text;
        return false;
    }
};

LogReporter g_logReporter;
Reporter* g_reporter = nullptr;

} // namespace

void SetReporter(Reporter* reporter) {
    g_reporter = reporter;
}

Reporter& CurrentReporter() {
    return g_reporter ? *g_reporter : g_logReporter;
}

QString SupportLine(const QString& bugtracker) {
    if (bugtracker.isEmpty())
        return {};
    return kSupportBefore + bugtracker + kSupportAfter;
}

QString FailureMessage(const QString& reportText, const QString& bugtracker) {
    QString message = kApologyLine + u"\n\n" + reportText;
    const QString support = SupportLine(bugtracker);
    if (!support.isEmpty())
        message += u"\n\n"_s + support;
    return message;
}

QString FailureMessage(const QString& reportText) {
    return FailureMessage(reportText, ProjectBugtracker());
}

void ReportError(const QString& reportText) {
    try {
        CurrentReporter().showMessage(kMessageTitle.toString(), FailureMessage(reportText));
    } catch (...) {
        // A failure while reporting is not reported again.
    }
}

void EndProgram(const QString& title, const QString& text) {
    try {
        CurrentReporter().showMessage(title, text);
    } catch (...) {
        // The program ends whether or not the message could be shown.
    }
    throw ProgramEnd();
}
