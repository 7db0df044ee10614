// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "backupview.h"

#include <functional>
#include <QPointer>

class QProgressDialog;
class QWidget;

// The dialogs of backup, restore and voice import: the desktop's file dialogs and folder picker
// for ".dat" files, and a progress dialog with a count and a cancel button. Tests put their own
// choosers in place of the file dialogs.
class BackupDialogs final : public BackupView {
public:
    using Chooser = std::function<QString()>;

    explicit BackupDialogs(QWidget* window);
    ~BackupDialogs() override;

    void setSaveFileChooser(Chooser choose) { m_chooseSave = std::move(choose); }
    void setOpenFileChooser(Chooser choose) { m_chooseOpen = std::move(choose); }
    void setFolderChooser(Chooser choose) { m_chooseFolder = std::move(choose); }
    // The progress dialog while a voice copy runs (none otherwise).
    QProgressDialog* progressDialog() const;

    QString chooseSaveFile() override;
    QString chooseOpenFile() override;
    QString chooseFolder(const QString& title) override;
    void startCopyProgress(const QString& text, int total) override;
    bool showCopyProgress(int copied) override;
    void endCopyProgress() override;

private:
    QPointer<QWidget> m_window;
    Chooser m_chooseSave;
    Chooser m_chooseOpen;
    Chooser m_chooseFolder;
    QPointer<QProgressDialog> m_progress;
    QString m_progressText;
};
