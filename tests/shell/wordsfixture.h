// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Writes a word database with every fixed table and no book, no user and no last user: what a
// first start of the program finds.
void WriteEmptyWordDatabase(const QString& path);
