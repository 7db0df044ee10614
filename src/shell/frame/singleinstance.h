// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <QLockFile>
#include <QString>

// Keeps a second copy of the program on the same program folder from running. The lock file
// lives in the system's temporary folder, named after the program folder, so that a read-only
// program folder still works and copies on different program folders do not meet. A lock left by
// a copy that crashed is taken over (QLockFile checks whether its owner still runs).
class SingleInstance {
public:
    explicit SingleInstance(const QString& programFolder);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this copy holds the lock; false when another copy holds it.
    bool acquire();

    // The lock file used for `programFolder`.
    static QString lockFilePath(const QString& programFolder);

private:
    std::unique_ptr<QLockFile> m_lock;
};
