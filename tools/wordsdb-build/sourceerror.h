// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <QByteArray>
#include <QString>

// A bad row (or a missing or unreadable file) of a lexicon source folder: which file, which line
// (0 for the file as a whole) and what is wrong with it.
class SourceError : public std::exception {
public:
    SourceError(QString file, int line, QString message);

    const QString& file() const noexcept { return m_file; }
    int line() const noexcept { return m_line; }
    const QString& message() const noexcept { return m_message; }
    // "file:line: message", or "file: message" for the file as a whole.
    QString text() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_file;
    int m_line;
    QString m_message;
    QByteArray m_what;
};
