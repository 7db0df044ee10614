// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speaker.h"
#include "speechtext.h"

#include <functional>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class WordSynth;

// Plays the voice files through the sound device with Qt Multimedia; a word or phrase without a
// recording is spoken by the speech synthesiser (WordSynth) instead. Without a sound device no
// player is created at all (a player without one never finishes and can take the program down
// at exit); a sound then counts as played, silently, and the learner is told once.
class MediaSpeaker final : public Speaker {
public:
    MediaSpeaker();
    ~MediaSpeaker() override;

    bool SpeakWord(const QString& voiceFile, const QString& word) override;
    bool PlayFileWait(const QString& file) override;
    bool SpeakTextWait(const QString& text) override;
    // espeak-ng comes with the program.
    bool synthesises() const override { return true; }

    // True once a player could be made for a sound device.
    bool hasDevice();

    // Where the synthesised voice is chosen (asked before each synthesised word); British English
    // at the default speed without one.
    void setVoiceSource(std::function<SpeechVoice()> source) { m_voiceSource = std::move(source); }
    // Called once, at the first sound asked for on a machine without a sound device.
    void setNoDeviceNotice(std::function<void()> notice) { m_noDeviceNotice = std::move(notice); }

private:
    bool ensurePlayer();
    // The synthesised recording of `text` in the chosen voice; empty when there is none.
    QString synthesised(const QString& text);
    void play(const QString& file);

    std::function<SpeechVoice()> m_voiceSource;
    std::function<void()> m_noDeviceNotice;
    std::unique_ptr<WordSynth> m_synth;
    bool m_noticeGiven = false;
    bool m_checked = false;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};
