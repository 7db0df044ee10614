// SPDX-License-Identifier: GPL-3.0-or-later

#include "useroptions.h"

int OptionNumber(const QString& value) {
    const QString text = value.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128)
        ++end;
    bool ok = false;
    // Example: " -12abc" gives "-12", so -12; a bare sign, no leading digits, or a number beyond
    // int fails toInt and gives 0.
    const int number = text.left(end).toInt(&ok);
    return ok ? number : 0;
}
