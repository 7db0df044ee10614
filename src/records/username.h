// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

// A user name becomes part of a file name (the user's records file in the program folder), and
// names come from outside: the word database's last user, an imported records file.

// The user created at the first start, when the word database names no last user.
inline constexpr QStringView kFirstUserName = u"User1";

// The end of every records file name: user U keeps his records in U + this text.
inline constexpr QStringView kRecordsFileSuffix = u"学习记录7.dat";

// Shown when a user name is refused; nothing is created or changed then.
inline constexpr QStringView kBadUserNameMessage =
    u"用户名不能为空，也不能含有“..”、“/”、“\\”或控制字符，请换一个用户名！";
// Shown when the user named inside a records file to import is refused; nothing changes then.
inline constexpr QStringView kBadImportedUserMessage =
    u"该数据文件的用户名只能由汉字、字母、数字、空格和“_”、“-”、“.”、“·”组成，不能导入！";

// True when `name` can name a records file inside the program folder: not empty, without "..",
// "/", "\" and without control characters (NUL included).
bool IsUsableUserName(QStringView name);

// The stricter rule for a user name that arrives inside a file from outside (an import): a usable
// name made only of letters, digits and marks of any script, blanks and "_-.·", so that it is a
// safe file-name part on every system (no quotes, wildcards, drive colons or pipes).
bool IsPlainUserName(QStringView name);

// The file name (without folder) of the records file of `userName`.
QString RecordsFileName(const QString& userName);
