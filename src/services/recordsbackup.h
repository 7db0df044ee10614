// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <QString>

// What the bottom bar's export, import and voice import need of the databases and the program
// folder. Messages are the caller's; these operations only answer whether they worked.
class RecordsBackup {
public:
    virtual ~RecordsBackup() = default;

    // A consistent copy of the current user's open records file at `target`, replacing a file of
    // that name only when the copy is whole. False when it failed (`target` then unchanged).
    virtual bool copyRecords(const QString& target) = 0;

    // Test-opens the records file at `path` (RecoverConnRecDB): true when it is a whole records
    // database of this program with a usable user name, which `oldUser` then receives. A file
    // that is none shows "数据未找到！".
    virtual bool testImport(const QString& path, QString& oldUser) = 0;
    // True when the word database lists the user (hExistUser).
    virtual bool hExistUser(const QString& userName) = 0;
    // Replaces the records file of `oldUser` by a copy of `path` and makes him the last user; the
    // replaced file is kept as its name + ".bak". The records stay closed afterwards: the program
    // must end. False when it failed: every file is as it was and the current user's records are
    // open again.
    virtual bool importRecords(const QString& path, const QString& oldUser) = 0;

    // The shared voice library of an installation when the program's voice folder is a link to it
    // (a user's folder of an installed program): kept by the installation, read-only to the user
    // and read by every user, so nothing is imported into it. Empty when the voice folder is the
    // program folder's own.
    virtual QString sharedVoiceLibrary() = 0;
    // The files of `folder` (not its subfolders) that a voice import copies.
    virtual int countVoiceSource(const QString& folder) = 0;
    // Copies the files of `folder` into the program's voice folder, replacing files of the same
    // name, and calls `progress` with the count copied after each one; a false answer stops the
    // copy there (what was copied stays). The count copied; a failure is thrown (Failure).
    virtual int copyVoices(const QString& folder, const std::function<bool(int)>& progress) = 0;
    // Notes the voice library as complete (SetCopyVoices); a failure is thrown.
    virtual void SetCopyVoices() = 0;
    // Whether the voice library is complete (hIsFullVoice).
    virtual bool hIsFullVoice() = 0;
};
