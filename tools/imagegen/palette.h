// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The colours of every picture. The program writes royal blue and navy text on most surfaces, dark
// red on the hint line and white on the hint strip, so the surfaces stay light and the strong
// colours are kept for the title band, icons and marks.
#include <QColor>

namespace imagegen::palette {

// Text colours of the program, used here for icons and captions so that both match.
inline constexpr QColor RoyalBlue{65, 105, 225};
inline constexpr QColor Navy{0, 0, 128};

// Captions inside pictures: a softened navy, and a quieter tone for secondary words.
inline constexpr QColor Ink{32, 48, 104};
inline constexpr QColor InkSoft{104, 120, 160};
inline constexpr QColor InkGrey{160, 166, 178};

// Title band of the top bar.
inline constexpr QColor BandTop{86, 126, 236};
inline constexpr QColor BandBottom{50, 86, 204};

// Light surfaces.
inline constexpr QColor Page{236, 242, 251};
inline constexpr QColor PageDeep{224, 233, 248};
inline constexpr QColor Card{255, 255, 255};
inline constexpr QColor CardEdge{212, 222, 240};
inline constexpr QColor Rule{196, 210, 236};
inline constexpr QColor FieldEdge{178, 195, 230};
inline constexpr QColor Sidebar{244, 247, 253};
inline constexpr QColor Sky{222, 232, 255};
inline constexpr QColor SkyDeep{198, 216, 255};
inline constexpr QColor Shadow{30, 50, 110};

// Accents of the five learning ways.
inline constexpr QColor WayBlue{65, 105, 225};
inline constexpr QColor WayTeal{24, 158, 148};
inline constexpr QColor WayAmber{232, 146, 30};
inline constexpr QColor WayGreen{60, 164, 88};
inline constexpr QColor WayViolet{128, 92, 212};

// Marks and medals.
inline constexpr QColor Right{40, 168, 96};
inline constexpr QColor Slow{236, 152, 28};
inline constexpr QColor Wrong{222, 66, 66};
inline constexpr QColor Gold{255, 196, 48};
inline constexpr QColor GoldDeep{232, 140, 20};
inline constexpr QColor Silver{188, 204, 238};
inline constexpr QColor SilverDeep{104, 128, 196};
inline constexpr QColor CloseRed{228, 72, 77};

// The hint strip: a slate blue under white text.
inline constexpr QColor SlateTop{104, 120, 158};
inline constexpr QColor SlateBottom{80, 96, 134};

} // namespace imagegen::palette
