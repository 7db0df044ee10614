// SPDX-License-Identifier: GPL-3.0-or-later

// The voice player: what counts as played, and that it never waits for a device it does not have.
#include "mediaspeaker.h"
#include "wordsynth.h"

#include <gtest/gtest.h>
#include <QAudioDevice>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A tenth of a second of silence, 8 kHz mono.
void writeSilence(const QString& path) {
    // With 8000 samples a second, kSamples is 800, so the data chunk below holds 800 × 2 = 1600
    // bytes of 16-bit samples.
    constexpr quint32 kRate = 8000;
    constexpr quint32 kSamples = kRate / 10;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts every byte after this field: 4 for "WAVE", 24 for the fmt chunk and 8
    // for the data chunk header make 36, plus the samples, here 36 + 1600 = 1636.
    out << quint32(36 + kSamples * 2);
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk is 16 bytes long. It gives format 1 (PCM), one channel, the sample rate, a
    // byte rate of 8000 × 2 = 16000, a block alignment of 2 bytes and 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << kRate << quint32(kRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(kSamples * 2);
    // Zero samples are silence, so the file lasts 0.1 s and plays without any sound.
    for (quint32 i = 0; i < kSamples; ++i)
        out << qint16(0);
}

} // namespace

TEST(MediaSpeaker, PlaysRecordingsThatExistAndNothingElse) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wave = dir.filePath(u"apple.wav"_s);
    writeSilence(wave);

    MediaSpeaker speaker;
    // An empty path and an empty word leave nothing to play and nothing to synthesise, so the call
    // reports false.
    EXPECT_FALSE(speaker.SpeakWord(QString(), QString()));
    EXPECT_TRUE(speaker.SpeakWord(dir.filePath(u"missing.wav"_s), u"missing"_s))
        << "a recording that is missing: the word is synthesised";
    EXPECT_TRUE(speaker.SpeakWord(QString(), u"apple"_s)) << "a word without a recording is synthesised";
    EXPECT_FALSE(speaker.SpeakWord(QString(), u"\x01"_s)) << "a control character is no word";
    EXPECT_TRUE(speaker.SpeakWord(wave, u"apple"_s));
    // hasDevice must agree with the system's list of audio outputs, because the timing checks
    // below branch on it.
    EXPECT_EQ(speaker.hasDevice(), !QMediaDevices::audioOutputs().isEmpty());

    // The timer covers both blocking plays: the 0.1 s file that exists and the missing one.
    QElapsedTimer timer;
    timer.start();
    // PlayFileWait reports true for an existing file whether or not an output device is present.
    EXPECT_TRUE(speaker.PlayFileWait(wave));
    EXPECT_FALSE(speaker.PlayFileWait(dir.filePath(u"missing.wav"_s)));
    // With a device, playing takes at least the file's length, so an upper bound is checked only
    // when there is no device.
    if (!speaker.hasDevice()) {
        EXPECT_LT(timer.elapsed(), 1000) << "without a device nothing is waited for";
    }
}

namespace {

// The samples a canonical 16-bit mono WAV file holds after its 44-byte header.
qsizetype sampleCount(const QString& path) {
    // The file is read whole. -1 is returned for a file that can't be opened or doesn't start as
    // RIFF/WAVE, so the callers' checks against positive thresholds fail.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return -1;
    // Every byte after the 44-byte header counts as half a 16-bit sample. For example, a 1644-byte
    // file gives (1644 − 44) / 2 = 800.
    return (bytes.size() - 44) / 2;
}

// Milliseconds a 22 050 Hz file of `samples` lasts.
qint64 durationMs(qsizetype samples) {
    // Integer division truncates. For example, 22050 samples give 1000 ms and 2000 samples give
    // 2000 × 1000 / 22050 = 90 ms.
    return qint64(samples) * 1000 / 22050;
}

} // namespace

TEST(WordSynth, SpeaksAWordIntoAWaveFileOncePerVoice) {
    WordSynth synth;
    const QString british = synth.voiceFileFor(u"apple"_s);
    ASSERT_FALSE(british.isEmpty()) << "espeak-ng and its English voices are installed with the program";
    // 2000 samples at 22050 Hz are 90 ms by durationMs, so a word must be longer than that.
    EXPECT_GT(sampleCount(british), 2000) << "a word lasts more than a tenth of a second";
    // The same word in the same voice yields the same path, so the first file is reused rather
    // than written again.
    EXPECT_EQ(synth.voiceFileFor(u"apple"_s), british) << "a word is synthesised once";

    SpeechVoice american;
    // Only the american flag differs from the default voice, so a different path shows that the
    // file depends on the voice.
    american.american = true;
    synth.setVoice(american);
    const QString us = synth.voiceFileFor(u"apple"_s);
    EXPECT_NE(us, british);
    EXPECT_GT(sampleCount(us), 2000);

    SpeechVoice slow;
    slow.wordsPerMinute = SpeechVoice::kSlowestWordsPerMinute;
    synth.setVoice(slow);
    // The slow file is compared with the default-speed British file made above.
    EXPECT_GT(sampleCount(synth.voiceFileFor(u"apple"_s)), sampleCount(british))
        << "slower speech lasts longer";
    // An empty word yields an empty path, which is the same result a failed synthesis gives.
    EXPECT_TRUE(synth.voiceFileFor(QString()).isEmpty());
}

TEST(MediaSpeaker, ARecordingAndASynthesisedWordPlayToTheirEnd) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WordSynth synth;
    // A real recording of a word: one the synthesiser made, copied as a voice file would be.
    const QString recording = dir.filePath(u"book.wav"_s);
    // If synthesis failed, the source path is empty, the copy fails and the assertion stops the
    // test.
    ASSERT_TRUE(QFile::copy(synth.voiceFileFor(u"book"_s), recording));
    const qsizetype samples = sampleCount(recording);
    ASSERT_GT(samples, 0);

    MediaSpeaker speaker;
    // notices counts each time the no-device callback runs.
    int notices = 0;
    speaker.setNoDeviceNotice([&notices] { ++notices; });
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(speaker.PlayFileWait(recording));
    const qint64 recordingMs = timer.elapsed();
    if (speaker.hasDevice()) {
        // The lower bound is 8/10 of the file's length. For example, 22050 samples last 1000 ms,
        // so at least 800 ms must pass.
        EXPECT_GE(recordingMs, durationMs(samples) * 8 / 10) << "the file is played to its end";
        EXPECT_EQ(notices, 0);
    } else {
        EXPECT_LT(recordingMs, 1000) << "without a device nothing is waited for";
        EXPECT_EQ(notices, 1) << "the learner is told once";
    }

    // A letter without its recording is named by the synthesiser, to its end.
    timer.restart();
    // SpeakTextWait blocks until the end. A separate WordSynth yields the same word's file here,
    // used only to measure its length.
    EXPECT_TRUE(speaker.SpeakTextWait(u"x"_s));
    if (speaker.hasDevice()) {
        EXPECT_GE(timer.elapsed(), durationMs(sampleCount(synth.voiceFileFor(u"x"_s))) * 8 / 10);
    }

    // A word without a recording is heard as well, and a second sound replaces the first.
    timer.restart();
    // SpeakWord starts playback and returns at once, so the phrase's length doesn't count toward
    // the 500 ms bound.
    EXPECT_TRUE(speaker.SpeakWord(QString(), u"look after sb."_s));
    EXPECT_LT(timer.elapsed(), 500) << "speaking does not wait for the sound";
    // The second word is spoken while the first may still be playing.
    EXPECT_TRUE(speaker.SpeakWord(QString(), u"window"_s));
    const QString synthesised = synth.voiceFileFor(u"window"_s);
    timer.restart();
    // The synthesised file is played again through the blocking path so that its full length can
    // be timed.
    EXPECT_TRUE(speaker.PlayFileWait(synthesised));
    if (speaker.hasDevice())
        EXPECT_GE(timer.elapsed(), durationMs(sampleCount(synthesised)) * 8 / 10);
    else
        EXPECT_EQ(notices, 1) << "still told only once";
}
