// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordsynth.h"

#include <espeak-ng/speak_lib.h>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QList>

using namespace Qt::StringLiterals;

namespace {

// The engine's voices for British and American English, the first one it knows is taken.
const char* const kBritishVoices[] = {"en-gb", "en"};
const char* const kAmericanVoices[] = {"en-us", "en"};

// The RIFF header of a 16-bit mono PCM file.
constexpr quint32 kHeaderRest = 36;
constexpr quint32 kFormatChunkSize = 16;
constexpr quint16 kPcm = 1;
constexpr quint16 kMono = 1;
constexpr quint16 kBytesPerSample = 2;
constexpr quint16 kBitsPerSample = 16;

// Where the synthesis callback puts the samples of the running synthesis (espeak-ng keeps its
// state in globals; there is one engine per process and one synthesis at a time).
QList<qint16>* g_samples = nullptr;

int receiveSamples(short* samples, int count, espeak_EVENT*) {
    if (samples && count > 0 && g_samples)
        g_samples->append(QList<qint16>(samples, samples + count));
    return 0; // go on
}

QByteArray wavBytes(const QList<qint16>& samples, int sampleRate) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataSize = quint32(samples.size()) * kBytesPerSample;
    out.writeRawData("RIFF", 4);
    out << quint32(kHeaderRest + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << kFormatChunkSize << kPcm << kMono << quint32(sampleRate) << quint32(sampleRate) * kBytesPerSample
        << quint16(kBytesPerSample) << kBitsPerSample;
    out.writeRawData("data", 4);
    out << dataSize;
    for (const qint16 sample : samples)
        out << sample;
    return bytes;
}

int g_sampleRate = 0;

} // namespace

WordSynth::WordSynth() = default;

void WordSynth::setVoice(const SpeechVoice& voice) {
    if (m_voiceSet && voice == m_voice)
        return;
    m_voice = voice;
    m_voiceSet = true;
    if (m_started) {
        for (const char* name : voice.american ? kAmericanVoices : kBritishVoices) {
            if (espeak_SetVoiceByName(name) == EE_OK)
                break;
        }
        espeak_SetParameter(espeakRATE, voice.wordsPerMinute, 0);
    }
}

bool WordSynth::start() {
    if (m_started)
        return true;
    if (m_failed || !m_cache.isValid())
        return false;
    // The engine is started once per process: espeak-ng hangs when it is initialised twice.
    if (g_sampleRate == 0) {
        // Without DONT_EXIT the library ends the whole process when its data folder is missing.
        g_sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (g_sampleRate <= 0) {
            g_sampleRate = 0;
            m_failed = true;
            return false;
        }
        espeak_SetSynthCallback(receiveSamples);
    }
    m_started = true;
    const SpeechVoice voice = m_voice;
    m_voiceSet = false;
    setVoice(voice);
    return true;
}

QString WordSynth::voiceFileFor(const QString& text) {
    if (text.isEmpty() || !start())
        return QString();
    const QString key =
        QString::number(int(m_voice.american)) + u':' + QString::number(m_voice.wordsPerMinute) + u':' + text;
    if (const auto found = m_files.constFind(key); found != m_files.constEnd())
        return *found;

    QList<qint16> samples;
    const QByteArray utf8 = text.toUtf8();
    g_samples = &samples;
    // Plain text only: no SSML, no [[phoneme]] input, so every character is read as text.
    const espeak_ERROR result = espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, nullptr);
    g_samples = nullptr;
    if (result != EE_OK || samples.isEmpty())
        return QString();

    // The file is named by a digest of voice and text, so no text from the lexicon becomes a path.
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex()) +
        u".wav"_s;
    const QString path = m_cache.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wavBytes(samples, g_sampleRate)) < 0)
        return QString();
    file.close();
    m_files.insert(key, path);
    return path;
}
