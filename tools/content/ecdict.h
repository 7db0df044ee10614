// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exams.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One row of ECDICT's ecdict.csv, with the columns the converter uses.
struct EcdictEntry {
    QString word;
    QString phonetic;    // ECDICT's own transcription, as stored
    QString translation; // Chinese, lines separated by the two characters "\n"
    QString exchange;    // inflections: "p:went/d:gone/i:going/3:goes", "0:be/1:p" for a form
    QString pos;         // word-class shares, "n:46/v:54", often empty
    ExamSet exams = 0;
    int bnc = 0; // rank in the British National Corpus, 0 = unknown
    int frq = 0; // rank in the contemporary corpus, 0 = unknown
    int collins = 0;
    bool oxford = false; // in the Oxford 3000 core vocabulary
};

// The whole dictionary, in file order, with lookups by exact text and by lower-case text.
class Ecdict {
public:
    // Reads ecdict.csv; throws Failure when the file cannot be read or lacks a needed column.
    static Ecdict load(const QString& csvPath);

    const QList<EcdictEntry>& entries() const { return m_entries; }

    // The entry spelled exactly `word`, or null.
    const EcdictEntry* find(const QString& word) const;
    // Every entry whose lower-case text is `lower`, in file order.
    QList<const EcdictEntry*> findLower(const QString& lower) const;

    // Adds an entry (tests build small dictionaries this way).
    void add(EcdictEntry entry);

private:
    void index(int row);

    QList<EcdictEntry> m_entries;
    QHash<QString, int> m_exact;
    QMultiHash<QString, int> m_lower;
};

// Splits one CSV line into its fields: commas separate, a field in double quotes may hold commas,
// and "" inside it is one quote.
QStringList SplitCsvLine(QStringView line);
