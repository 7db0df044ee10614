// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "useroptions.h"

#include <QMap>
#include <QString>

// Options kept in memory; a name without a value reads "0", as unlisted options do.
class MemoryOptions final : public UserOptions {
public:
    QString GetOptValue(const QString& name) override {
        ++reads;
        return values.value(name, QStringLiteral("0"));
    }
    void SetOptValue(const QString& name, const QString& value) override { values.insert(name, value); }

    QMap<QString, QString> values;
    int reads = 0;
};
