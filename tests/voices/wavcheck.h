// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// An independent reader of the WAV files the voice builder writes, so that the tests do not check
// the writer with its own logic. Every header field is compared with what a 16-bit mono PCM file
// at 22 050 Hz must hold; `problem` names the first field that is wrong.
struct WavCheck {
    bool valid = false;
    QString problem;
    QList<qint16> samples;
};

WavCheck CheckWav(const QByteArray& bytes);
WavCheck CheckWavFile(const QString& path);

// The largest magnitude among the samples.
int PeakLevel(const QList<qint16>& samples);
