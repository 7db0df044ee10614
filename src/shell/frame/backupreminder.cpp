// SPDX-License-Identifier: GPL-3.0-or-later

#include "backupreminder.h"

#include "recordsbackup.h"
#include "reporter.h"
#include "session.h"

#include <QApplication>
#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace {

// The reminder comes once ten days have passed since the last backup: at 9 days nothing is asked,
// at 10 or more the question is.
constexpr int kRemindAfterDays = 10;

} // namespace

bool RemindBackup(Session& session, const std::function<QString()>& chooseFile) {
    const int days = session.hSaveDays();
    if (days < kRemindAfterDays)
        return false;
    const QString question =
        u"    你已经有"_s + QString::number(days) +
        u"天没有保存学记录，若学习记录丢失将造成很大损失，\n\n你现在需要保存学习记录和用户笔记本吗？"_s;
    // A No answer returns false before any file is chosen or copied.
    if (!CurrentReporter().askYesNo(u"友情提示:"_s, question))
        return false;
    try {
        const QString target = chooseFile();
        // An empty path means the dialog was cancelled. The answer still counts as Yes, but no
        // copy is made and the save date stays as it was.
        if (target.isEmpty())
            return true;
        // The same consistent copy as the export of the bottom bar.
        RecordsBackup* backup = session.backup();
        // A missing backup object or a failed copy also leaves the save date unchanged, so the
        // reminder comes again at the next start.
        if (!backup || !backup->copyRecords(target))
            return true;
        session.SaveSaveDate();
        CurrentReporter().showMessage(u"友情提示: "_s, u"用户数据已经备份完毕,请妥善保管!"_s);
    } catch (...) {
        // The start-up goes on whether or not the backup was made.
    }
    // True for every Yes answer, whether or not the copy was made.
    return true;
}

QString ChooseBackupFile() {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(u"Data file (*.dat)"_s);
    dialog.setDefaultSuffix(u"dat"_s);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // Cancel, or an accepted dialog with no file, gives the empty path that RemindBackup treats as
    // a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
