#pragma once

#include "speaker.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

// Plays the voice files through the sound device with Qt Multimedia. Without a sound device no
// player is created at all (a player without one never finishes and can take the program down
// at exit); a file that exists then counts as played, silently.
class MediaSpeaker final : public Speaker {
public:
    MediaSpeaker();
    ~MediaSpeaker() override;

    bool SpeakWord(const QString& voiceFile, const QString& word) override;
    bool PlayFileWait(const QString& file) override;

    // True once a player could be made for a sound device.
    bool hasDevice();

private:
    bool ensurePlayer();
    void play(const QString& file);

    bool m_checked = false;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};
