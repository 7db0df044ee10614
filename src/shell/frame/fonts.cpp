// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <array>
#include <cmath>
#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kPointsPerInch = 72.0;
constexpr qreal kDesignDotsPerInch = 96.0;
constexpr qreal kSongAscentRatio = 0.875;
constexpr int kProbePixelSize = 16;

// Song-style families in order of preference: Noto's Latin is proportional and fits English text;
// the AR PL face is only a last resort.
const QStringList& songCandidates() {
    static const QStringList families{u"Noto Serif CJK SC"_s, u"AR PL UMing CN"_s, u"Noto Sans CJK SC"_s};
    return families;
}

// Families that carry the IPA letters. Never a monospaced-Latin CJK face.
const QStringList& phoneticCandidates() {
    static const QStringList families{u"Charis SIL"_s, u"DejaVu Sans"_s};
    return families;
}

// Letters of English phonetics beyond ASCII: schwa, esh, ezh, eng, theta, eth, ash, turned v,
// open o, length mark, stress marks, script a, small capital i, upsilon.
constexpr std::array<char16_t, 15> kIpaLetters{u'ə', u'ʃ', u'ʒ', u'ŋ', u'θ', u'ð', u'æ', u'ʌ',
                                               u'ɔ', u'ː', u'ˈ', u'ˌ', u'ɑ', u'ɪ', u'ʊ'};

bool familyInstalled(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

bool coversIpa(const QString& family) {
    QFont font(family);
    font.setPixelSize(kProbePixelSize);
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName().compare(family, Qt::CaseInsensitive) != 0)
        return false;
    for (const char16_t c : kIpaLetters) {
        if (!raw.supportsCharacter(QChar(c)))
            return false;
    }
    return true;
}

QStringList installed(const QStringList& candidates) {
    QStringList result;
    for (const QString& family : candidates) {
        if (familyInstalled(family))
            result.append(family);
    }
    return result;
}

} // namespace

void InstallFontSubstitutions() {
    QFont::insertSubstitutions(kSongFamily.toString(), installed(songCandidates()));
    const QString phonetic = InstalledPhoneticFamily();
    if (!phonetic.isEmpty())
        QFont::insertSubstitution(kPhoneticFamily.toString(), phonetic);
}

qreal PointsToPixels(qreal points) {
    return points * kDesignDotsPerInch / kPointsPerInch;
}

int CellAscent(qreal points) {
    return static_cast<int>(std::lround(PointsToPixels(points) * kSongAscentRatio));
}

QString ResolvedFamily(const QString& family) {
    if (family.isEmpty() || (family == kYouYuanFamily && !hFontInstalled()))
        return kSongFamily.toString();
    return family;
}

QFont ScreenFont(const QString& family, qreal points, bool bold) {
    QFont font(ResolvedFamily(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

bool hFontInstalled() {
    // Fonts do not come and go while the program runs; ask the font database once.
    static const bool installed = familyInstalled(kYouYuanFamily.toString()) || familyInstalled(u"YouYuan"_s);
    return installed;
}

QString InstalledPhoneticFamily() {
    if (familyInstalled(kPhoneticFamily.toString()) && coversIpa(kPhoneticFamily.toString()))
        return kPhoneticFamily.toString();
    for (const QString& family : phoneticCandidates()) {
        if (familyInstalled(family) && coversIpa(family))
            return family;
    }
    return QString();
}

bool hPhoneticFontInstalled() {
    return !InstalledPhoneticFamily().isEmpty();
}
