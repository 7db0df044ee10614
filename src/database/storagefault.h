// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

// What a failed database operation says about the place the data lives, read from SQLite's own
// description of the failure (which every Failure of this layer carries). The program answers
// each kind with its own plain message instead of one that calls the file missing.
enum class StorageFault {
    Other,    // nothing that the learner can act on: the engine's report stands
    DiskFull, // SQLITE_FULL: the disk has no room for the write
    ReadOnly, // SQLITE_READONLY, or SQLITE_CANTOPEN of a journal beside the file
    Locked,   // SQLITE_BUSY / SQLITE_LOCKED: another program holds the file
    Damaged,  // SQLITE_CORRUPT / SQLITE_NOTADB: the file's content is broken
};

StorageFault ClassifyStorageFailure(QStringView description);

// The plain message of a full disk while an answer is saved: the answer stays on screen.
inline constexpr QStringView kDiskFullSaveMessage =
    u"磁盘空间不足，本题的答案没有保存。请腾出一些磁盘空间，然后再继续答题，本题会重新保存。";
// The plain message of a full disk while use time or another small figure is saved.
inline constexpr QStringView kDiskFullMessage =
    u"磁盘空间不足，学习记录没有保存。请腾出一些磁盘空间后再继续。";
