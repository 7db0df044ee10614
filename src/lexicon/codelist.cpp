// SPDX-License-Identifier: GPL-3.0-or-later

// CodeListDecode: a meaning written as the list of its GBK character codes.

#include "failure.h"
#include "jiaomi_p.h"

#include <QHash>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace jiaomi {

namespace {

// The GBK code page: the character of every one- and two-byte code (0 where a code has none), and
// the reverse for the encoders.
struct GbkTable {
    // Indexed by code: a one-byte code at its own value, a two-byte code at lead << 8 | trail
    // (0x81 0x40 at 0x8140). An entry of 0 means the code has no character, so code 0 is never a
    // character.
    std::array<char16_t, 0x10000> characters{};
    // Maps a character back to its code. When several codes decode to the same character, the
    // lowest code is kept, because the filling loop runs upward and inserts only the first.
    QHash<char16_t, quint16> codes;
};

const GbkTable& gbkTable() {
    // The table is built once, on the first call, as a function-local static. Every later call,
    // from decoding or encoding, reads the same table.
    static const GbkTable table = [] {
        GbkTable t;
        // ASCII codes stand for themselves. The loop starts at 1, so code 0 stays 0 and is never a
        // character.
        for (char16_t c = 1; c < 0x80; ++c)
            t.characters[c] = c;
        // Each code gets a fresh decoder, so an error state from one code cannot carry over to the
        // next. A code is left at 0 when the code page is unavailable or the bytes give an error.
        // It is also left at 0 when they give anything but exactly one UTF-16 unit (a surrogate
        // pair is two), or the replacement character.
        auto decodeOne = [&](quint16 code, const QByteArray& bytes) {
            QStringDecoder decoder(kCodeListCodePage);
            if (!decoder.isValid())
                return;
            const QString text = decoder(bytes);
            if (decoder.hasError() || text.size() != 1 || text[0] == QChar::ReplacementCharacter)
                return;
            t.characters[code] = text[0].unicode();
        };
        constexpr int kSingleByteHigh = 0x80; // the one single byte above ASCII (the euro sign)
        constexpr int kLeadFirst = 0x81, kLeadLast = 0xFE, kTrailFirst = 0x40, kTrailLast = 0xFE,
                      kNoTrail = 0x7F;
        decodeOne(kSingleByteHigh, QByteArray(1, char(kSingleByteHigh)));
        // This covers 126 lead bytes × 190 trail bytes (0x40–0xFE without 0x7F), so 23940 two-byte
        // codes are tried.
        for (int lead = kLeadFirst; lead <= kLeadLast; ++lead) {
            for (int trail = kTrailFirst; trail <= kTrailLast; ++trail) {
                if (trail == kNoTrail)
                    continue;
                QByteArray bytes;
                bytes += char(lead);
                bytes += char(trail);
                decodeOne(quint16(lead << 8 | trail), bytes);
            }
        }
        // The reverse map is filled only after every code is decoded, so that the ascending scan
        // decides which code wins for a repeated character.
        for (int code = 1; code < int(t.characters.size()); ++code) {
            const char16_t c = t.characters[code];
            if (c != 0 && !t.codes.contains(c))
                t.codes.insert(c, quint16(code));
        }
        return t;
    }();
    return table;
}

} // namespace

// CodeListDecode ----------------------------------------------------------------------------------

namespace {
constexpr int kByteRange = 0x100;
constexpr int kWordRange = 0x10000;
} // namespace

std::optional<QChar> GbkCharacter(int code) {
    // Negative codes and codes of 0x10000 or more would index past the array. Here they give no
    // character instead.
    if (code < 0 || code >= kWordRange)
        return std::nullopt;
    const char16_t c = gbkTable().characters[code];
    if (c == 0)
        return std::nullopt;
    return QChar(c);
}

QString CodeListDecode(QStringView text, QStringView key) {
    // Empty text gives an empty result without running the digit-block rotation.
    if (text.isEmpty())
        return {};
    const QString list = DigitBlockRotation(text, key);
    QString out;
    // The tokenizer keeps empty parts, so a doubled or trailing separator yields an empty piece.
    // That piece fails the number check and throws a type mismatch.
    for (const QStringView piece : QStringView(list).tokenize(kCodeListSeparator)) {
        bool ok = false;
        const int number = piece.toInt(&ok);
        if (!ok)
            ThrowTypeMismatch();
        // Accepted numbers run from −32768 to 65535. Anything outside can be neither a signed
        // 16-bit value nor a code.
        if (number < -kWordRange / 2 || number >= kWordRange)
            ThrowInvalidArgument();
        // A negative number is a double-byte code written as a signed 16-bit value.
        const int code = number < 0 ? number + kWordRange : number;
        // For example, −20319 becomes code 45217 (0xB0A1) before the table lookup. A code without
        // a character throws InvalidArgument, as an out-of-range number does.
        const std::optional<QChar> c = GbkCharacter(code);
        if (!c)
            ThrowInvalidArgument();
        out += *c;
    }
    return out;
}

QString CodeListEncode(QStringView plain, QStringView key) {
    if (plain.isEmpty())
        return {};
    // This is the inverse of CodeListDecode. Each character becomes its lowest GBK code, and the
    // list is rotated with the same key at the end.
    const GbkTable& table = gbkTable();
    QString list;
    for (QChar c : plain) {
        const auto found = table.codes.constFind(c.unicode());
        // A character with no code stops the whole encoding. The message shows it with its code
        // point as four or more upper-case hex digits, e.g. U+00E9.
        if (found == table.codes.cend())
            throw Failure(u"“%1” (U+%2) is not in the GBK code page"_s.arg(
                QString(c), QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0')));
        const int code = found.value();
        if (!list.isEmpty())
            list += kCodeListSeparator;
        // One-byte codes are written as they are. Two-byte codes are written as signed 16-bit
        // values, e.g. 45217 → −20319, which is what the decoder's negative branch undoes.
        list += QString::number(code < kByteRange ? code : code - kWordRange);
    }
    return DigitBlockRotationInverse(list, key);
}
} // namespace jiaomi
