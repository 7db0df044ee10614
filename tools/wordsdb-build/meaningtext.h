// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// How the program cuts a Chinese meaning into pieces.

// The pieces that the pinyin initials (PartPhone) belong to, one group per piece, as answer
// checking pairs them: the meaning is cut at "；", the sense number "1）", "2）" … of each part is
// removed, bracketed notes "(…)" are dropped, and each part is cut at "，" and ",". Empty pieces
// count.
QStringList MeaningInitialPieces(const QString& meaning);

// The Chinese words of a meaning for the lookup by Chinese meaning: cut at "；", ";", "，", ",",
// "、"; sense numbers and bracketed notes "(…)", "（…）" removed; trimmed; empty words dropped.
QStringList MeaningWords(const QString& meaning);

// The groups of a PartPhone text: cut at "," and ";".
QStringList PartPhoneGroups(const QString& partPhone);
