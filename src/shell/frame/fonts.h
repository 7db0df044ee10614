// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

// The font names the screens ask for, and the installed families that stand in for them.
// Screens name their fonts as the layouts were designed ("宋体", "幼圆", the phonetic font);
// InstallFontSubstitutions() maps those names to families this system has.

inline constexpr QStringView kSongFamily = u"宋体";
inline constexpr QStringView kYouYuanFamily = u"幼圆";
inline constexpr QStringView kPhoneticFamily = u"Kingsoft Phonetic Plain";

// Maps "宋体" to the Song-style CJK family and the phonetic font name to an IPA-capable family.
// Call once before the first widget is created.
void InstallFontSubstitutions();

// The family a screen text is drawn in: `family`, or 宋体 when it is empty, or when it is 幼圆
// and no such family is installed.
QString ResolvedFamily(const QString& family);

// The font for a text drawn by the screens: `family` (empty means 宋体) at `points` with the bold
// flag. "幼圆" becomes 宋体 when no such family is installed.
QFont ScreenFont(const QString& family, qreal points, bool bold);

// Pixel height of a font size in points on the 96-DPI screen the layouts are made for.
qreal PointsToPixels(qreal points);

// Distance from the top of a character cell to the baseline. Positions of screen texts are the
// top of the Song face's cell, whose ascent is 7/8 of the pixel size; the Noto face that stands
// in has a taller line box, so its own ascent would push every text a few pixels down.
int CellAscent(qreal points);

// True when a family named "幼圆" (or its Latin name) is installed.
bool hFontInstalled();

// The installed family that draws phonetics, or an empty text when none of the candidates is
// installed with the IPA letters the phonetics use.
QString InstalledPhoneticFamily();
bool hPhoneticFontInstalled();
