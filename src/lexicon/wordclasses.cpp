// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordclasses.h"

#include "lookups_p.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString StripWordClasses(const QString& meaning) {
    if (meaning.isEmpty())
        return {};
    QString text = meaning;
    // Full-width and ASCII separators are unified first so one split handles all of them.
    text.replace(u';', u',');
    text.replace(u'，', u',');
    text.replace(u'；', u',');
    QStringList pieces = text.split(u',');
    for (QString& piece : pieces) {
        // Only the text after the last dot survives, so "adj.&adv.快" keeps "快"; a piece without a
        // dot is only trimmed.
        const qsizetype lastDot = piece.lastIndexOf(u'.');
        if (lastDot >= 0)
            piece = piece.mid(lastDot + 1);
        piece = lookups::TrimBlanks(piece);
    }
    return pieces.join(u',');
}
