// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class RecDB;
class User;

// Reading the learner's profile from his records.

// Loads the profile of `userName` from his records: use time and typing level from his user row
// (kept as they are when the row is missing), the options OpenSpeak, TTSKind, NullLogin and
// UpperShow, the learned counts and the memory figures. Each read reports its own failure and
// leaves its neutral value.
void SetNewUser(User& user, RecDB& records, const QString& userName);

// Reads the three learned counts (meaning, spelling, dictation) again.
void UpdateLearnCnt(User& user, RecDB& records);
