// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the screens need of the current user's options: named text values with defaults, read and
// written in the user's records.
class UserOptions {
public:
    virtual ~UserOptions() = default;
    virtual QString GetOptValue(const QString& name) = 0;
    virtual void SetOptValue(const QString& name, const QString& value) = 0;
};

// The number at the start of an option value ("12", "12abc"); 0 when the text starts with none.
int OptionNumber(const QString& value);
