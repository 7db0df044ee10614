// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTextStream>

// Audit cards: learning items of the books drawn at random from a built word database, each shown
// with everything a learner meets for it (headword, phonetic, the item's meaning and senses, its
// examples with their translations and similar-word choices, its word-formation note), so that a
// teacher can read a sample and judge the content.

struct AuditCardOptions {
    int count = 30;
    quint32 seed = 1; // the same seed draws the same items
};

// Prints the cards of `options.count` distinct items (fewer when the books hold fewer).
// Throws Failure when the database cannot be read.
void PrintAuditCards(const QString& dbPath, const AuditCardOptions& options, QTextStream& out);
