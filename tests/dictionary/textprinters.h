// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <QString>
#include <QStringList>

// Readable failure messages for Qt texts in GoogleTest (the dictionary and morphology tests).
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}
