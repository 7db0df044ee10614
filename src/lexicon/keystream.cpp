// SPDX-License-Identifier: GPL-3.0-or-later

// KeystreamSubtract and its generator: a keystream that depends on the key alone, the same on every
// platform.

#include "jiaomi_p.h"

#include <atomic>

namespace jiaomi {

namespace {

// Process-wide counters shared by every generator in every thread. Relaxed ordering is enough
// because they are only tallied and read back as totals.
std::atomic<quint64> g_seedings{0};
std::atomic<quint64> g_draws{0};

} // namespace

// Generator ---------------------------------------------------------------------------------------

KeystreamGenerator::KeystreamGenerator(quint32 seed)
    : m_state(seed) {
    g_seedings.fetch_add(1, std::memory_order_relaxed);
}

// Maps the 32-bit state to a width in [0, kKeystreamWidths) by multiplying and keeping the high 32
// bits, so no floating point is involved. For example, a state of 2^31 gives exactly half of
// kKeystreamWidths.
int KeystreamGenerator::nextWidth() {
    g_draws.fetch_add(1, std::memory_order_relaxed);
    // floor(96 * state / 2^32), exact in integers.
    return int((quint64(LcgNext(m_state)) * kKeystreamWidths) >> 32);
}

// Total number of generators constructed so far in the process, across all keys.
quint64 KeystreamGenerator::seedingsInRun() {
    return g_seedings.load(std::memory_order_relaxed);
}

quint64 KeystreamGenerator::drawsInRun() {
    return g_draws.load(std::memory_order_relaxed);
}

// KeyHash and KeystreamSubtract -------------------------------------------------------------------

quint32 KeyHash(QStringView key) {
    // Each code unit is shifted by two offsets and XORed into the hash. The offsets advance by
    // different steps under different moduli. An empty key hashes to 0.
    quint32 h = 0;
    int a = 0;
    int b = 0;
    for (QChar c : key) {
        const quint32 code = c.unicode();
        h ^= (code << b) ^ (code << a); // products wrap at 32 bits
        a = (a + kHashFirstStep) % kHashFirstModulus;
        b = (b + kHashSecondStep) % kHashSecondModulus;
    }
    return h;
}

// Characters that are not printable are dropped without drawing a width, so the keystream stays
// aligned with the printable characters only. The result can therefore be shorter than the input.
// Each kept character is shifted back by its width, wrapping within the printable range.
QString KeystreamSubtract(QStringView text, QStringView key) {
    KeystreamGenerator generator(KeyHash(key));
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int code = c.unicode();
        if (!IsPrintable(code))
            continue; // dropped, and no value is drawn for it
        const int w = generator.nextWidth();
        out += QChar(char16_t(kFirstPrintable + FloorMod(code - kFirstPrintable - w, kPrintableCount)));
    }
    return out;
}

// Adds each width where KeystreamSubtract subtracts it, drawing in the same order from the same
// seed, so subtracting again with the same key restores the text. Unlike the forward direction,
// any non-printable character throws, so the output has exactly the input's length.
QString KeystreamSubtractInverse(QStringView plain, QStringView key) {
    KeystreamGenerator generator(KeyHash(key));
    QString out(plain.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const int code = plain[i].unicode();
        if (!IsPrintable(code))
            ThrowInvalidArgument();
        const int w = generator.nextWidth();
        out[i] = QChar(char16_t(kFirstPrintable + FloorMod(code - kFirstPrintable + w, kPrintableCount)));
    }
    return out;
}
} // namespace jiaomi
