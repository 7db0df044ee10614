// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavcheck.h"

#include <cstdlib>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Little-endian numbers read byte by byte (GCC's bounds check takes pointer reads into a
// QByteArray for reads past Qt's one-byte empty array in the sanitizer build).
quint32 u16(const QByteArray& b, int at) {
    // Reads two bytes, least significant first: bytes 0x01 0x02 give 0x0201, which is 513.
    return quint32(quint8(b.at(at))) | quint32(quint8(b.at(at + 1))) << 8;
}
quint32 u32(const QByteArray& b, int at) {
    // Joins two 16-bit halves, low half first, so the four bytes are read in little-endian order.
    return u16(b, at) | u16(b, at + 2) << 16;
}

WavCheck fail(const QString& problem) {
    WavCheck check;
    check.problem = problem;
    return check;
}

} // namespace

WavCheck CheckWav(const QByteArray& b) {
    // 44 bytes: the 12-byte RIFF header, the 24-byte fmt chunk and the 8-byte data chunk header.
    if (b.size() < 44)
        return fail(u"shorter than a header"_s);
    if (b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE")
        return fail(u"no RIFF/WAVE tags"_s);
    // The RIFF size counts every byte after the first 8, so a 50-byte file must state 42.
    if (u32(b, 4) != quint32(b.size() - 8))
        return fail(u"RIFF size %1 for a file of %2 bytes"_s.arg(u32(b, 4)).arg(b.size()));
    if (b.mid(12, 4) != "fmt " || u32(b, 16) != 16)
        return fail(u"no 16-byte fmt chunk"_s);
    if (u16(b, 20) != 1 || u16(b, 22) != 1)
        return fail(u"not PCM mono"_s);
    // At 22050 Hz with one 16-bit channel, the byte rate is 22050 × 2 = 44100 and each frame is 2
    // bytes.
    if (u32(b, 24) != 22050 || u32(b, 28) != 44100 || u16(b, 32) != 2 || u16(b, 34) != 16)
        return fail(u"not 22050 Hz 16-bit"_s);
    if (b.mid(36, 4) != "data" || u32(b, 40) != quint32(b.size() - 44))
        return fail(u"data chunk size does not match the file"_s);
    WavCheck check;
    check.valid = true;
    // Samples start right after the header; an odd trailing byte, if there is one, is not read.
    for (int at = 44; at + 1 < b.size(); at += 2)
        check.samples.append(static_cast<qint16>(u16(b, at)));
    return check;
}

WavCheck CheckWavFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(u"cannot open "_s + path);
    return CheckWav(file.readAll());
}

int PeakLevel(const QList<qint16>& samples) {
    int peak = 0;
    for (const qint16 s : samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}
