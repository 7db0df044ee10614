// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

// Where messages for the user go: a modal message box in the program, a recorder in tests.
// The program installs its reporter once at start-up; nothing here owns it.
class Reporter {
public:
    virtual ~Reporter() = default;
    // A modal box with an OK button; returns when the user closed it.
    virtual void showMessage(const QString& title, const QString& text) = 0;
    // A modal Yes/No question; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
};

// Installs the reporter used by ReportError, ShowMessage and EndProgram. Passing nullptr
// restores the fallback, which writes to the debug log and answers No.
void SetReporter(Reporter* reporter);
Reporter& CurrentReporter();

// The title of every message box of the program.
inline constexpr QStringView kMessageTitle = u"友情提示：";

// The line of a failure message that says where to report it: the issue tracker `bugtracker`.
// Empty when there is none to name.
QString SupportLine(const QString& bugtracker);

// The whole text of a failure message: the apology line, the report text and, when the project
// names an issue tracker, the support line, each pair apart by an empty line.
QString FailureMessage(const QString& reportText, const QString& bugtracker);
// The same with the issue tracker of this build (ProjectBugtracker).
QString FailureMessage(const QString& reportText);

// Shows one failure report (location code, context, description) in a modal box. A failure inside
// the reporter itself is not reported again.
void ReportError(const QString& reportText);

// Shows a message that ends the program and throws ProgramEnd.
[[noreturn]] void EndProgram(const QString& title, const QString& text);
