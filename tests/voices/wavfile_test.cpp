// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "wavcheck.h"
#include "wavfile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The only rate CheckWav accepts; any other rate would fail its format check.
constexpr int kRate = 22050;

} // namespace

TEST(WavFile, HeaderAndSamplesReadBackExactly) {
    const struct {
        const char* why;
        QList<qint16> samples;
    } cases[] = {
        {"no samples: a bare 44-byte header", {}},
        {"one sample", {1}},
        {"extremes and negatives keep their two's-complement bytes", {0, 1, -1, 32767, -32768, 256, -256}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QByteArray bytes = WavBytes(c.samples, kRate);
        // Two bytes per mono 16-bit sample follow the 44-byte header: no samples give 44 bytes,
        // seven give 58.
        EXPECT_EQ(bytes.size(), 44 + 2 * c.samples.size());
        const WavCheck check = CheckWav(bytes);
        ASSERT_TRUE(check.valid) << check.problem.toStdString();
        // Comparing the whole list checks the sign and byte order of every sample, including both
        // extremes.
        EXPECT_EQ(check.samples, c.samples);
    }
}

TEST(WavFile, WriteReplacesAnOldFileAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"word.wav"_s);
    {
        // The inner scope closes the old file before the write replaces it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // This text is longer than the new file, so any old bytes left over would break the RIFF
        // and data size checks.
        old.write("not a wav file at all, and longer than the new one will be");
    }
    WriteWavFile(path, {100, -100, 200}, kRate);

    const WavCheck check = CheckWavFile(path);
    ASSERT_TRUE(check.valid) << check.problem.toStdString();
    EXPECT_EQ(check.samples, (QList<qint16>{100, -100, 200}));
    // QDir::Hidden lists dot-files too, so a hidden temporary file left beside the result would
    // make this fail.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"word.wav"_s});
    // Readable by everyone, like any other file of the program folder.
    EXPECT_TRUE(QFileInfo(path).permissions().testFlag(QFileDevice::ReadOther));
}

TEST(WavFile, WriteIntoAMissingFolderThrowsAndCreatesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The write does not create a missing parent folder; it throws Failure instead.
    EXPECT_THROW(WriteWavFile(dir.filePath(u"missing/word.wav"_s), {1, 2}, kRate), Failure);
    // The filters count hidden entries as well, so nothing at all may be left in the folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}
