// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reporter.h"

// The reporter of the running program: modal message boxes with OK, or Yes and No; each message
// is also written to standard error.
class MessageBoxReporter final : public Reporter {
public:
    void showMessage(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
};
