// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzzsetup.h"

#include "reporter.h"

#include <QtGlobal>

namespace {

// Shows nothing and answers No at once, so a report during a fuzz run never waits on a dialog.
class SilentReporter final : public Reporter {
public:
    void showMessage(const QString&, const QString&) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
};

void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

void QuietForFuzzing() {
    // Static, so the pointer handed to SetReporter stays valid for the whole run.
    static SilentReporter reporter;
    SetReporter(&reporter);
    qInstallMessageHandler(DropMessage);
}
