// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <QString>

class Speaker;

// Spelling a word out: the recorded name of each letter in turn (synthesised where the recording
// is missing), then the word itself. Any other
// button of the entry stops it between two letters; the word is then not spoken either.
class SpellOut {
public:
    using Wait = std::function<void(float seconds)>;

    // `lettersFolder`: the folder with one recording per letter ("a.wav" … "Z.wav"); `wait` pauses
    // with the window answering events (WaitSeconds in the program).
    SpellOut(Speaker& speaker, QString lettersFolder, Wait wait);

    // Plays the letters of `word` (others such as blanks, hyphens and apostrophes are skipped),
    // then, unless stopped or `stillShown` says the entry has left the screen, the word's
    // recording `voiceFile`. A second call while one runs only stops the first.
    void spell(const QString& word, const QString& voiceFile, const std::function<bool()>& stillShown);
    // Stops a spelling-out in progress before its next letter.
    void stop() { m_stopped = true; }
    bool running() const { return m_running; }

    // The recording of letter `letter` in `lettersFolder`.
    static QString letterFile(const QString& lettersFolder, QChar letter);

private:
    Speaker& m_speaker;
    QString m_lettersFolder;
    Wait m_wait;
    bool m_stopped = false;
    bool m_running = false;
};
