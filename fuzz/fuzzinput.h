// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <QString>
#include <QStringList>

// Reads a fuzzer's bytes as the arguments of one call: small numbers from the front, then texts.
// Every reader is total: an exhausted input gives zeros and empty texts, never an error.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size) {}

    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    // A signed number of the given byte count, little-endian.
    int64_t number(int bytes) {
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= uint64_t(byte()) << (8 * i);
        const int bits = 8 * bytes;
        if (bits < 64 && (value >> (bits - 1)) != 0)
            value |= ~uint64_t(0) << bits; // sign extension
        return static_cast<int64_t>(value);
    }

    // The rest as UTF-8 (invalid sequences become replacement characters, as Qt reads them).
    QString rest() {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(m_data + m_pos),
                                               static_cast<qsizetype>(m_size - m_pos));
        m_pos = m_size;
        return text;
    }

    // The rest as texts separated by the given character; at least `count` of them (the missing
    // ones empty), the last holding any further separators.
    QStringList texts(int count, QChar separator = u'\n') {
        QStringList parts = rest().split(separator);
        while (parts.size() > count)
            parts[count - 1] += separator + parts.takeAt(count);
        while (parts.size() < count)
            parts.append(QString());
        return parts;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};
