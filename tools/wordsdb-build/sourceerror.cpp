// SPDX-License-Identifier: GPL-3.0-or-later

#include "sourceerror.h"

using namespace Qt::StringLiterals;

// m_what is declared after the other fields, so they are already set when text() runs here. It is
// built once, so what() returns a pointer that lives as long as the error.
SourceError::SourceError(QString file, int line, QString message)
    : m_file(std::move(file))
    , m_line(line)
    , m_message(std::move(message))
    , m_what(text().toUtf8()) {}

// A line of 0 or less marks an error about the file as a whole.
QString SourceError::text() const {
    if (m_line <= 0)
        return m_file + u": "_s + m_message;
    return m_file + u':' + QString::number(m_line) + u": "_s + m_message;
}
