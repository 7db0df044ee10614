// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

// The user's login password (Users.Pwd) is never stored in clear: the column holds
// "sha256$<salt>$<hash>", the salt 16 random bytes and the hash SHA-256 of salt + UTF-8 password,
// both in lower-case hex.

#ifndef YH_DEFAULT_LOGIN_PASSWORD
#error "YH_DEFAULT_LOGIN_PASSWORD comes with the records library (src/records/CMakeLists.txt)"
#endif

// The login password of the user created at the first start (User1). It is a setting of the
// build, "123456" unless the CMake cache variable YH_DEFAULT_LOGIN_PASSWORD (src/records/CMakeLists.txt)
// says otherwise; every target that links the records library sees the same value.
inline constexpr QStringView kDefaultLoginPassword = u"" YH_DEFAULT_LOGIN_PASSWORD;

// A fresh salted hash of `password`, in the stored form above.
QString HashLoginPassword(QStringView password);

// True when `password` is the one whose salted hash `stored` holds. A stored text that is not in
// the hashed form matches nothing.
bool CheckLoginPassword(QStringView password, const QString& stored);
