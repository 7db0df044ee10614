// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <QByteArray>
#include <QString>

// The one failure that lower layers throw. Its description is the "error description" part of a
// failure report; the operation that traps it adds its location code and context.
class Failure : public std::exception {
public:
    explicit Failure(QString description);

    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_description;
    QByteArray m_what;
};

// Thrown after a message that ends the program has been shown (a missing database, a missing
// font, a wrong display). It is never trapped by `guarded`; the shell catches it at its outermost
// boundary and ends the program through its exit routine.
class ProgramEnd : public std::exception {
public:
    const char* what() const noexcept override { return "program end"; }
};
