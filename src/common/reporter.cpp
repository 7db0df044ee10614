#include "reporter.h"

#include "failure.h"

#include <QDebug>

namespace {

// First line of every failure report.
constexpr QStringView kApologyLine = u"非常抱歉，程序遇到异常问题，麻烦您将错误信息告知我们，谢谢！";
// Last line of every failure report: how to reach support.
constexpr QStringView kSupportLine =
    u"请将以上信息连同操作步骤发送到 support@yuhuibaohe.cn ，我们会尽快答复您。";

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

QString FailureMessage(const QString& reportText) {
    return kApologyLine + u"\n\n" + reportText + u"\n\n" + kSupportLine;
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
