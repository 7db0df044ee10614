// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <QString>
#include <QStringView>

// What an option reads as when it has no row, or an empty one.
//
// Some options store their default the first time they are read (the counters of hints that are
// shown a limited number of times, the speech and display flags); every other name reads "0" and
// stores nothing. LastRiqi is the one default that is not fixed: today's date text, stored
// together with a TodayRiqi of the same day (RecDB::GetOptValue).

// The value every option without a stored default reads as.
inline constexpr QStringView kUnsetOptionValue = u"0";

inline constexpr QStringView kLastRiqiOption = u"LastRiqi";
inline constexpr QStringView kTodayRiqiOption = u"TodayRiqi";

// The default that is stored when `name` is read and missing; nothing for names whose default
// ("0") is not stored, and for LastRiqi, whose default depends on the day. Names match exactly.
std::optional<QStringView> StoredOptionDefault(QStringView name);
