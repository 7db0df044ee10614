// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Canonical PCM WAV files: 16-bit little-endian mono samples behind one 44-byte RIFF header.

// The complete contents of a WAV file holding `samples` at `sampleRate` Hz.
QByteArray WavBytes(const QList<qint16>& samples, int sampleRate);

// Writes a WAV file through a temporary file in the same folder that is renamed to `path` only once
// it is complete, so an interrupted build never leaves a truncated file that a later run would take
// for finished. Throws Failure when the file cannot be written.
void WriteWavFile(const QString& path, const QList<qint16>& samples, int sampleRate);
