// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The espeak-ng engine of this process, producing samples in synchronous mode.
//
// espeak-ng keeps its state in globals and is not thread-safe, so there is one engine per process.
// It is started on first use and kept until the process ends: espeak-ng 1.51 hangs in
// espeak_Terminate once it has been initialised a second time.
class SpeechSynth {
public:
    // The engine, started on the first call. Throws Failure when espeak-ng or its data cannot be
    // loaded (and tries again on the next call).
    static SpeechSynth& instance();

    SpeechSynth(const SpeechSynth&) = delete;
    SpeechSynth& operator=(const SpeechSynth&) = delete;

    // Samples per second of everything `speak` returns.
    int sampleRate() const { return m_sampleRate; }

    // Selects the first voice of `candidates` that the engine knows and returns its name. Throws
    // Failure when it knows none of them.
    QString useVoice(const QStringList& candidates);

    // Speaking rate in words per minute, kept across voice changes.
    void setWordsPerMinute(int wordsPerMinute);

    // The 16-bit mono samples of `text` spoken with the current voice. Silence before and after the
    // speech is cut to a short margin; a text that yields no audible sound gives an empty list.
    // Throws Failure when the engine refuses the text.
    QList<qint16> speak(const QString& text);

private:
    explicit SpeechSynth(int sampleRate);

    int m_sampleRate = 0;
};
