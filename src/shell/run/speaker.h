// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the learning screens send sound: a word's recording, played without waiting, and a file
// played to its end. The program plays through the sound device; tests listen silently.
class Speaker {
public:
    virtual ~Speaker() = default;
    // Starts playing the recording `voiceFile` of `word` and returns at once; a new sound replaces
    // one still playing. True when something was played.
    virtual bool SpeakWord(const QString& voiceFile, const QString& word) = 0;
    // Plays `file` and returns when it has finished. True when something was played.
    virtual bool PlayFileWait(const QString& file) = 0;
    // Speaks `text` with the speech synthesiser and returns when it has finished (a letter whose
    // recording is missing). True when something was played; a speaker without a synthesiser
    // plays nothing.
    virtual bool SpeakTextWait(const QString& /*text*/) { return false; }
    // True when words without a recording are heard as well (a speech synthesiser speaks them).
    virtual bool synthesises() const { return false; }
};
