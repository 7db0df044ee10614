// SPDX-License-Identifier: GPL-3.0-or-later

#include "mediaspeaker.h"

#include "wordsynth.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace {

// A file played to its end is given this long at most: a recording of a word or a prompt takes
// a second or two, so a player that never reports the end cannot hold the screen.
constexpr int kLongestWaitMs = 15000;

// Texts whose first character has a code up to this are not words and are never synthesised.
constexpr char16_t kLastControlCode = 30;

} // namespace

MediaSpeaker::MediaSpeaker() = default;

MediaSpeaker::~MediaSpeaker() {
    if (m_player)
        m_player->stop();
}

bool MediaSpeaker::ensurePlayer() {
    if (!m_checked) {
        m_checked = true;
        if (!QMediaDevices::audioOutputs().isEmpty()) {
            m_output = std::make_unique<QAudioOutput>();
            m_player = std::make_unique<QMediaPlayer>();
            m_player->setAudioOutput(m_output.get());
        }
    }
    return m_player != nullptr;
}

bool MediaSpeaker::hasDevice() {
    return ensurePlayer();
}

void MediaSpeaker::play(const QString& file) {
    if (!ensurePlayer()) {
        if (!m_noticeGiven && m_noDeviceNotice) {
            m_noticeGiven = true;
            m_noDeviceNotice();
        }
        return;
    }
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(file));
    m_player->play();
}

bool MediaSpeaker::SpeakWord(const QString& voiceFile, const QString& word) {
    if (voiceFile.isEmpty() && word.isEmpty())
        return false;
    if (!voiceFile.isEmpty() && QFile::exists(voiceFile)) {
        play(voiceFile);
        return true;
    }
    // Without a recording the synthesiser speaks the word.
    if (word.isEmpty() || word.front().unicode() <= kLastControlCode)
        return false;
    const QString spoken = synthesised(SpeechText(word));
    if (spoken.isEmpty())
        return false;
    play(spoken);
    return true;
}

QString MediaSpeaker::synthesised(const QString& text) {
    if (!m_synth)
        m_synth = std::make_unique<WordSynth>();
    m_synth->setVoice(m_voiceSource ? m_voiceSource() : SpeechVoice());
    return m_synth->voiceFileFor(text);
}

bool MediaSpeaker::SpeakTextWait(const QString& text) {
    const QString spoken = synthesised(text);
    return !spoken.isEmpty() && PlayFileWait(spoken);
}

bool MediaSpeaker::PlayFileWait(const QString& file) {
    if (file.isEmpty() || !QFile::exists(file))
        return false;
    play(file);
    if (!m_player)
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, &loop,
                     [&](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                             loop.quit();
                     });
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    limit.start(kLongestWaitMs);
    loop.exec();
    return true;
}
