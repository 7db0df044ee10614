// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavfile.h"

#include "failure.h"

#include <cstdio>
#include <QFile>
#include <QTemporaryFile>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHeaderBytes = 44;
constexpr int kFormatChunkBytes = 16;
constexpr quint16 kFormatPcm = 1;
constexpr quint16 kChannels = 1;
constexpr quint16 kBitsPerSample = 16;
constexpr quint16 kBytesPerFrame = kChannels * kBitsPerSample / 8;
// rw-r--r--, as for any file the build writes; a temporary file starts out private to its owner.
constexpr QFileDevice::Permissions kFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

void appendTag(QByteArray& out, const char (&tag)[5]) {
    out.append(tag, 4);
}

void appendLittleEndian32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendLittleEndian16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

QByteArray WavBytes(const QList<qint16>& samples, int sampleRate) {
    const auto dataBytes = static_cast<quint32>(samples.size() * kBytesPerFrame);
    QByteArray out;
    out.reserve(kHeaderBytes + static_cast<qsizetype>(dataBytes));
    appendTag(out, "RIFF");
    // The RIFF size counts everything after this field: the rest of the header and the data.
    appendLittleEndian32(out, kHeaderBytes - 8 + dataBytes);
    appendTag(out, "WAVE");
    appendTag(out, "fmt ");
    appendLittleEndian32(out, kFormatChunkBytes);
    appendLittleEndian16(out, kFormatPcm);
    appendLittleEndian16(out, kChannels);
    appendLittleEndian32(out, static_cast<quint32>(sampleRate));
    appendLittleEndian32(out, static_cast<quint32>(sampleRate) * kBytesPerFrame);
    appendLittleEndian16(out, kBytesPerFrame);
    appendLittleEndian16(out, kBitsPerSample);
    appendTag(out, "data");
    appendLittleEndian32(out, dataBytes);
    for (const qint16 sample : samples)
        appendLittleEndian16(out, static_cast<quint16>(sample));
    return out;
}

void WriteWavFile(const QString& path, const QList<qint16>& samples, int sampleRate) {
    // QSaveFile would do the same but syncs every file to disk before the rename: 5–10 ms per file,
    // minutes over a whole library, for protection against power loss that a rerun gives cheaper.
    QTemporaryFile file(path + u".XXXXXX.part"_s);
    if (!file.open())
        throw Failure(u"cannot create "_s + path + u": "_s + file.errorString());
    const QByteArray bytes = WavBytes(samples, sampleRate);
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.setPermissions(kFilePermissions))
        throw Failure(u"cannot write "_s + path + u": "_s + file.errorString());
    file.close();
    // rename() replaces an existing file in one step; QFile::rename refuses to.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw Failure(u"cannot write "_s + path + u": the finished file could not be renamed"_s);
    file.setAutoRemove(false);
}
