// The voice player: what counts as played, and that it never waits for a device it does not have.
#include "mediaspeaker.h"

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
    constexpr quint32 kRate = 8000;
    constexpr quint32 kSamples = kRate / 10;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + kSamples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << kRate << quint32(kRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(kSamples * 2);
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
    EXPECT_FALSE(speaker.SpeakWord(QString(), QString()));
    EXPECT_FALSE(speaker.SpeakWord(dir.filePath(u"missing.wav"_s), u"missing"_s));
    EXPECT_FALSE(speaker.SpeakWord(QString(), u"apple"_s)) << "no speech engine speaks words";
    EXPECT_TRUE(speaker.SpeakWord(wave, u"apple"_s));
    EXPECT_EQ(speaker.hasDevice(), !QMediaDevices::audioOutputs().isEmpty());

    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(speaker.PlayFileWait(wave));
    EXPECT_FALSE(speaker.PlayFileWait(dir.filePath(u"missing.wav"_s)));
    if (!speaker.hasDevice()) {
        EXPECT_LT(timer.elapsed(), 1000) << "without a device nothing is waited for";
    }
}
