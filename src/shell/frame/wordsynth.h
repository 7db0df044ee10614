// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speechtext.h"

#include <QHash>
#include <QString>
#include <QTemporaryDir>

// Speaks words that have no recording with espeak-ng. Each text is synthesised once, in memory,
// into a WAV file of a private cache folder (removed when the program ends) that is then played like
// a recording. A word takes well under a millisecond; the engine starts on the first word
// (a few milliseconds).
class WordSynth {
public:
    WordSynth();

    // The voice of the words synthesised from now on.
    void setVoice(const SpeechVoice& voice);

    // The WAV file speaking `text` with the current voice, made on first use; empty when espeak-ng
    // or its English voices are missing or the text gives no sound.
    QString voiceFileFor(const QString& text);

private:
    bool start();

    QTemporaryDir m_cache;
    SpeechVoice m_voice;
    bool m_voiceSet = false;
    bool m_started = false;
    bool m_failed = false;
    QHash<QString, QString> m_files;
};
