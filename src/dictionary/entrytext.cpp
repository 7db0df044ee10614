// SPDX-License-Identifier: GPL-3.0-or-later

#include "entrytext.h"

#include <QStringList>

using namespace Qt::StringLiterals;

void EntryText::append(const QString& text, Part part) {
    // Empty text adds no run, so no Run ever holds empty text and an entry built only from empty
    // pieces stays isEmpty.
    if (text.isEmpty())
        return;
    // Neighbouring runs of one part are one run.
    if (!m_runs.isEmpty() && m_runs.back().part == part)
        m_runs.back().text += text;
    else
        m_runs.append({text, part});
}

void EntryText::appendLine(const QString& text, Part part) {
    append(text, part);
    newLine();
}

void EntryText::newLine() {
    // The break is a Plain run, so it merges into a Plain run before it; after a Sense line it
    // starts a new run.
    append(u"\n"_s, Part::Plain);
}

QString EntryText::plainText() const {
    QString text;
    for (const Run& run : m_runs)
        text += run.text;
    return text;
}

QString EntryText::textOf(Part part) const {
    QStringList texts;
    for (const Run& run : m_runs) {
        if (run.part == part)
            texts.append(run.text);
    }
    // Example: runs Headword "go", Plain ":", Headword "went" give "go|went" for Headword.
    return texts.join(u'|');
}
