// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <QLockFile>
#include <QString>

// Keeps two running copies of the program off one records file, wherever their program folders
// are: a second program folder may reach the same file through a symbolic or a hard link. The lock
// is named after the file's identity (its device and inode, links followed), or after its resolved
// path while it does not exist yet, in the system's temporary folder, so that it also works for a
// records file in a read-only folder. A lock left by a copy that crashed is taken over
// (QLockFile checks whether its owner still runs).
class RecordsFileLock {
public:
    explicit RecordsFileLock(const QString& recordsFile);
    RecordsFileLock(const RecordsFileLock&) = delete;
    RecordsFileLock& operator=(const RecordsFileLock&) = delete;

    // True when this copy holds the lock now; false when another one holds it.
    bool acquire();

    // The lock file used for `recordsFile`.
    static QString lockFilePath(const QString& recordsFile);

private:
    std::unique_ptr<QLockFile> m_lock;
};
