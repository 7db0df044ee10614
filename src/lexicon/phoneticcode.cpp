// SPDX-License-Identifier: GPL-3.0-or-later

// The phonetic key, and the phonetic code that carries IPA through the places of the cipher that
// take printable ASCII only.

#include "jiaomi_p.h"

namespace jiaomi {

// Built once on first call as a function-local static. Each key character is one byte read from
// two hex digits of kPhoneticKeyHex, XORed with the character at the same index of
// kPhoneticKeyText.
QString PhoneticKey() {
    static const QString key = [] {
        QString k;
        for (int i = 0; i < kPhoneticKeyLength; ++i) {
            const uint byte = kPhoneticKeyHex.sliced(2 * i, 2).toUInt(nullptr, 16);
            k += QChar(char16_t(byte ^ kPhoneticKeyText[i].unicode()));
        }
        return k;
    }();
    return key;
}

// Phonetic code -----------------------------------------------------------------------------------

namespace {

// Linear search of the symbol table by code character; the first matching entry wins.
std::optional<char16_t> ipaOfCode(QChar c) {
    for (const PhoneticSymbol& s : kPhoneticSymbols) {
        if (s.code == c.unicode())
            return s.ipa;
    }
    return std::nullopt;
}

std::optional<char16_t> codeOfIpa(QChar c) {
    for (const PhoneticSymbol& s : kPhoneticSymbols) {
        if (s.ipa == c.unicode())
            return s.code;
    }
    return std::nullopt;
}

// Characters that stand for themselves in the phonetic code.
bool isPlainInCode(QChar c) {
    // A character in the range from kFirstPrintable to kLastSubstituted is copied as is. The
    // escape character and characters that are themselves codes are excluded, so decoding never
    // reads a copied character as a symbol or as an escape.
    const int code = c.unicode();
    return code >= kFirstPrintable && code <= kLastSubstituted && c != kPhoneticEscape && !ipaOfCode(c);
}

} // namespace

QString PhoneticCodeToIpa(QStringView code) {
    QString out;
    out.reserve(code.size());
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        // The escape must be followed by exactly kPhoneticEscapeDigits hex digits. If fewer
        // characters remain, or they do not parse, ok stays false and the call throws.
        if (c == kPhoneticEscape) {
            bool ok = false;
            const uint unit = i + kPhoneticEscapeDigits < code.size()
                                  ? code.sliced(i + 1, kPhoneticEscapeDigits).toUInt(&ok, 16)
                                  : 0;
            if (!ok)
                ThrowInvalidArgument();
            out += QChar(char16_t(unit));
            // Skips the digits; the loop's own increment then moves past them.
            i += kPhoneticEscapeDigits;
        } else if (const std::optional<char16_t> ipa = ipaOfCode(c)) {
            out += QChar(*ipa);
        } else {
            out += c;
        }
    }
    return out;
}

QString IpaToPhoneticCode(QStringView ipa) {
    QString out;
    out.reserve(ipa.size());
    // Tries, in order, the symbol table, then plain copying, then escaping. A code unit such as
    // 0xE6 becomes the escape followed by "e6", left-padded with zeros to kPhoneticEscapeDigits
    // digits.
    for (QChar c : ipa) {
        if (const std::optional<char16_t> code = codeOfIpa(c))
            out += QChar(*code);
        else if (isPlainInCode(c))
            out += c;
        else
            out += kPhoneticEscape +
                   QString::number(c.unicode(), 16).rightJustified(kPhoneticEscapeDigits, u'0');
    }
    return out;
}

} // namespace jiaomi
