// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"

// m_description is declared first, so m_what encodes the text already moved in.
Failure::Failure(QString description)
    : m_description(std::move(description))
    , m_what(m_description.toUtf8()) {}
