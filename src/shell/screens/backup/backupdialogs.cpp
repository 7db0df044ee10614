// SPDX-License-Identifier: GPL-3.0-or-later

#include "backupdialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QProgressDialog>

using namespace Qt::StringLiterals;

namespace {

// Every file dialog of the program offers this filter and adds this extension.
const QString kDataFilter = u"Data file (*.dat)"_s;
// With a default suffix, a name typed without an extension gets ".dat" added.
const QString kDataSuffix = u"dat"_s;
const QString kCancelCaption = u"取消"_s;
// "已复制 n / m 个文件" under the hint of the progress dialog.
const QString kCountLine = u"\n已复制 %1 / %2 个文件"_s;

// Shared by save and open: saving accepts any name, opening only an existing file. Cancelling or
// selecting nothing gives an empty string, which the controller reads as cancelled.
QString RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(kDataFilter);
    dialog.setDefaultSuffix(kDataSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

BackupDialogs::BackupDialogs(QWidget* window)
    : m_window(window) {}

// m_progress is a QPointer: if its parent window already deleted the dialog, it is null and this
// delete does nothing.
BackupDialogs::~BackupDialogs() {
    delete m_progress;
}

QProgressDialog* BackupDialogs::progressDialog() const {
    return m_progress;
}

QString BackupDialogs::chooseSaveFile() {
    // A chooser set by a test takes the place of the file dialog.
    return m_chooseSave ? m_chooseSave() : RunFileDialog(m_window, QFileDialog::AcceptSave);
}

QString BackupDialogs::chooseOpenFile() {
    return m_chooseOpen ? m_chooseOpen() : RunFileDialog(m_window, QFileDialog::AcceptOpen);
}

QString BackupDialogs::chooseFolder(const QString& title) {
    if (m_chooseFolder)
        return m_chooseFolder();
    // Returns an empty string when the learner cancels.
    return QFileDialog::getExistingDirectory(m_window, title, QString(), QFileDialog::ShowDirsOnly);
}

void BackupDialogs::startCopyProgress(const QString& text, int total) {
    // A dialog left over from an earlier copy goes before the new one is made.
    delete m_progress;
    m_progressText = text;
    m_progress = new QProgressDialog(m_window);
    // WindowModal blocks input to the main window while the copy runs.
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setCancelButtonText(kCancelCaption);
    m_progress->setRange(0, total);
    // Shows at once instead of waiting for the copy to seem long.
    m_progress->setMinimumDuration(0);
    // With auto close and auto reset off, reaching the maximum neither hides nor resets the
    // dialog, and wasCanceled stays readable until endCopyProgress.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setLabelText(m_progressText + kCountLine.arg(0).arg(total));
    m_progress->show();
    // The copy runs on this thread, so events are processed here to let the dialog paint before
    // the first file.
    QCoreApplication::processEvents();
}

bool BackupDialogs::showCopyProgress(int copied) {
    // Without a dialog the copy goes on.
    if (!m_progress)
        return true;
    // For example, 12 files done of 40 read "已复制 12 / 40 个文件".
    m_progress->setLabelText(m_progressText + kCountLine.arg(copied).arg(m_progress->maximum()));
    m_progress->setValue(copied);
    // Lets the cancel button be clicked between two files.
    QCoreApplication::processEvents();
    return !m_progress->wasCanceled();
}

void BackupDialogs::endCopyProgress() {
    // The QPointer becomes null, so a later showCopyProgress returns true and a second call does
    // nothing.
    delete m_progress;
}
