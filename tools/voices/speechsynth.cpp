// SPDX-License-Identifier: GPL-3.0-or-later

#include "speechsynth.h"

#include "failure.h"

#include <algorithm>
#include <cstdlib>
#include <espeak-ng/speak_lib.h>
#include <memory>
#include <QByteArray>

using namespace Qt::StringLiterals;

namespace {

// Samples whose magnitude stays at or below this count as silence when the margins are cut; the
// engine's pauses are exact zeros or a few units of noise, speech peaks in the thousands.
constexpr int kSilenceLevel = 64;
// Margins kept around the speech: a short lead so that playback does not start with a click, a
// longer tail so that a final consonant decays naturally.
constexpr int kLeadMilliseconds = 20;
constexpr int kTailMilliseconds = 80;
constexpr int kMillisecondsPerSecond = 1000;

// Where the synthesis callback puts the samples of the running `speak` call.
QList<qint16>* g_receiver = nullptr;

int receiveSamples(short* samples, int count, espeak_EVENT*) {
    if (samples && count > 0 && g_receiver)
        g_receiver->append(QList<qint16>(samples, samples + count));
    return 0; // go on synthesising
}

bool isAudible(qint16 sample) {
    return std::abs(static_cast<int>(sample)) > kSilenceLevel;
}

QList<qint16> trimSilence(const QList<qint16>& samples, int sampleRate) {
    const auto first = std::find_if(samples.begin(), samples.end(), isAudible);
    if (first == samples.end())
        return {};
    const auto last = std::find_if(samples.rbegin(), samples.rend(), isAudible).base();
    const qsizetype lead = qsizetype(sampleRate) * kLeadMilliseconds / kMillisecondsPerSecond;
    const qsizetype tail = qsizetype(sampleRate) * kTailMilliseconds / kMillisecondsPerSecond;
    const qsizetype begin = std::max<qsizetype>(0, (first - samples.begin()) - lead);
    const qsizetype end = std::min<qsizetype>(samples.size(), (last - samples.begin()) + tail);
    return samples.mid(begin, end - begin);
}

} // namespace

SpeechSynth& SpeechSynth::instance() {
    static std::unique_ptr<SpeechSynth> engine;
    if (!engine) {
        // Without DONT_EXIT the library ends the whole process when its data folder is missing.
        const int sampleRate =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (sampleRate <= 0)
            throw Failure(u"espeak-ng could not be started (is the espeak-ng-data folder installed?)"_s);
        espeak_SetSynthCallback(receiveSamples);
        engine.reset(new SpeechSynth(sampleRate));
    }
    return *engine;
}

SpeechSynth::SpeechSynth(int sampleRate)
    : m_sampleRate(sampleRate) {}

QString SpeechSynth::useVoice(const QStringList& candidates) {
    for (const QString& name : candidates) {
        if (espeak_SetVoiceByName(name.toUtf8().constData()) == EE_OK)
            return name; // the speaking rate carries over to the new voice
    }
    throw Failure(u"espeak-ng has none of the voices "_s + candidates.join(u", "_s));
}

void SpeechSynth::setWordsPerMinute(int wordsPerMinute) {
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
}

QList<qint16> SpeechSynth::speak(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QList<qint16> samples;
    g_receiver = &samples;
    // No SSML and no [[phoneme]] input: every character of the text is text to be read.
    const espeak_ERROR result = espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, nullptr);
    g_receiver = nullptr;
    if (result != EE_OK)
        throw Failure(u"espeak-ng refused the text \""_s + text + u"\""_s);
    return trimSilence(samples, m_sampleRate);
}
