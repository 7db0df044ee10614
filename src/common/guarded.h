// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "failure.h"
#include "reporter.h"

#include <concepts>
#include <exception>
#include <QString>
#include <QStringView>
#include <type_traits>

// The report text of one failure: location code (with its trailing blank where it has one), the
// `Name:value,` context followed by CR LF when there is a context, then the description.
QString FailureReportText(QStringView code, const QString& context, const QString& description);

// Runs one named operation. A Failure (or any standard exception) thrown by `body` is reported
// once with the operation's location code and context, and the neutral result is returned, so
// that the caller goes on. ProgramEnd passes through: it ends the program.
template <class T, class Body> T guarded(QStringView code, const QString& context, T neutral, Body&& body) {
    try {
        return body();
    } catch (const ProgramEnd&) {
        throw;
    } catch (const Failure& f) {
        ReportError(FailureReportText(code, context, f.description()));
    } catch (const std::exception& e) {
        ReportError(FailureReportText(code, context, QString::fromLocal8Bit(e.what())));
    }
    return neutral;
}

// The same with a context that is built only when a failure is reported: for operations that run
// very often (the cipher decodes every enciphered field of every read) or whose context values are
// found inside the body (the context callable may read variables that the body fills in).
template <class T, std::invocable Context, class Body>
T guarded(QStringView code, Context&& context, T neutral, Body&& body) {
    try {
        return body();
    } catch (const ProgramEnd&) {
        throw;
    } catch (const Failure& f) {
        ReportError(FailureReportText(code, context(), f.description()));
    } catch (const std::exception& e) {
        ReportError(FailureReportText(code, context(), QString::fromLocal8Bit(e.what())));
    }
    return neutral;
}

// The same for operations without a result.
template <class Body> void guarded(QStringView code, const QString& context, Body&& body) {
    guarded(code, context, 0, [&] {
        body();
        return 0;
    });
}
