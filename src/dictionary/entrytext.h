// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// The text of a dictionary entry as runs of text, each with the part it plays. The widget chooses
// fonts and colours by part; line breaks are "\n" inside the runs.
class EntryText {
public:
    enum class Part {
        Plain,          // everything else, in the box's default style
        Headword,       // the word looked up (large)
        Phonetic,       // the phonetic transcription (phonetic font)
        WordClass,      // a word-class line (red)
        Sense,          // a sense line (dark blue)
        FoundWord,      // a headword found by a Chinese query (red)
        EnglishExample, // an English example sentence (larger)
    };
    struct Run {
        QString text;
        Part part = Part::Plain;
        bool operator==(const Run&) const = default;
    };

    void append(const QString& text, Part part = Part::Plain);
    void appendLine(const QString& text, Part part = Part::Plain);
    void newLine();

    bool isEmpty() const { return m_runs.isEmpty(); }
    const QList<Run>& runs() const { return m_runs; }
    // The whole text without parts.
    QString plainText() const;
    // The text of the runs of one part, in order, joined by "|".
    QString textOf(Part part) const;

private:
    QList<Run> m_runs;
};
