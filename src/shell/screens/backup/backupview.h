// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The dialogs of the bottom bar's export, import and voice import as their controller sees them:
// the file pickers (an empty answer means the learner cancelled) and the progress of a voice copy.
// Messages go through the program's reporter.
class BackupView {
public:
    virtual ~BackupView() = default;

    // A save-file dialog for ".dat" files (the extension is added to a name typed without one).
    virtual QString chooseSaveFile() = 0;
    // An open-file dialog for ".dat" files.
    virtual QString chooseOpenFile() = 0;
    // A folder picker titled `title`.
    virtual QString chooseFolder(const QString& title) = 0;

    // A progress dialog with `text`, counting up to `total` files, that the learner may cancel.
    virtual void startCopyProgress(const QString& text, int total) = 0;
    // `copied` files are done. False when the learner cancelled.
    virtual bool showCopyProgress(int copied) = 0;
    virtual void endCopyProgress() = 0;
};
