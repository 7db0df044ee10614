// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A meaning text without its word-class marks: ";", "，" and "；" become ",", the text is cut at
// ",", each piece loses everything up to and including its last "." and is trimmed, and the pieces
// are joined with ",". "n.报告；v.报道" gives "报告,报道". An empty text stays empty.
QString StripWordClasses(const QString& meaning);
