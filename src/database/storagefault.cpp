// SPDX-License-Identifier: GPL-3.0-or-later

#include "storagefault.h"

#include <cstddef>

using namespace Qt::StringLiterals;

namespace {

// SQLite's English result texts (sqlite3_errstr), which Qt's driver passes on unchanged.
constexpr QStringView kFullTexts[] = {u"database or disk is full"};
// The text for an unopenable file counts as read-only: the header ties it to a journal that cannot
// be created beside the file.
constexpr QStringView kReadOnlyTexts[] = {u"readonly database", u"read-only",
                                          u"unable to open database file"};
constexpr QStringView kLockedTexts[] = {u"database is locked", u"database table is locked"};
constexpr QStringView kDamagedTexts[] = {u"malformed", u"file is not a database", u"not a database"};

// The match is a case-insensitive substring test, so a description that merely contains a listed
// text anywhere counts.
template <std::size_t N> bool ContainsAny(QStringView text, const QStringView (&parts)[N]) {
    for (const QStringView part : parts) {
        if (text.contains(part, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

// The groups are tested in order and the first match wins. For example, a text containing both
// "database is locked" and "read-only" is Locked. An empty description is Other.
StorageFault ClassifyStorageFailure(QStringView description) {
    if (ContainsAny(description, kFullTexts))
        return StorageFault::DiskFull;
    if (ContainsAny(description, kLockedTexts))
        return StorageFault::Locked;
    if (ContainsAny(description, kDamagedTexts))
        return StorageFault::Damaged;
    if (ContainsAny(description, kReadOnlyTexts))
        return StorageFault::ReadOnly;
    return StorageFault::Other;
}
