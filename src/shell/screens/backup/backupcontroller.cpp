// SPDX-License-Identifier: GPL-3.0-or-later

#include "backupcontroller.h"

#include "backupview.h"
#include "failure.h"
#include "guarded.h"
#include "recordsbackup.h"
#include "reporter.h"
#include "runstate.h"
#include "session.h"
#include "voicemessages.h"

using namespace Qt::StringLiterals;

namespace {

// Every backup file has this in its name.
constexpr QStringView kBackupExtension = u".dat";

// Two titles: the design writes the friendly one with a full-width colon for the refusal of a
// file name, and with an ASCII colon and a blank for everything that follows a copy.
const QString kAfterCopyTitle = u"友情提示: "_s;
const QString kWarningTitle = u"警告!"_s;

const QString kBadExtensionMessage = u"文件扩展名错误 !"_s;
const QString kExportedMessage = u"用户数据已经备份完毕,请妥善保管!"_s;
const QString kExportFailedMessage = u"导出失败，可能是文件被加密等原因!"_s;
const QString kReplaceQuestion = u"导入后当前所有用户的记录都将被原有的记录代替，确实要导入吗？"_s;
const QString kImportedMessage = u"原有的记录已经导入,现在将退出程序,请重新启动本软件!"_s;
const QString kImportFailedMessage = u"当前的数据文件正在使用，请关闭后恢复!"_s;
const QString kVoiceFolderTitle = u"请选择要复制的语音文件夹"_s;
const QString kVoiceCopyHint = u"正在复制语音文件，可能需要几分钟，请耐心等待……"_s;
const QString kVoicesCopiedMessage = u"语音文件复制完毕!"_s;
const QString kVoiceCopyCancelledMessage = u"语音文件的复制已取消，已复制的%1个文件保留在语音库中。"_s;

bool HasBackupExtension(const QString& file) {
    return file.contains(kBackupExtension);
}

void Tell(const QString& title, const QString& text) {
    CurrentReporter().showMessage(title, text);
}

} // namespace

BackupController::BackupController(BackupView& view, RunState& run, Session& session, WindowHooks window)
    : m_view(view)
    , m_run(run)
    , m_session(session)
    , m_window(std::move(window)) {}

void BackupController::buttonClicked(int number) {
    // Called from a click: nothing may leave by exception. A message that ends the program (the
    // records file cannot be opened again) runs the exit routine.
    try {
        switch (number) {
        case kExportButton:
            guarded(u"1910 ", QString(), [&] { exportRecords(); });
            break;
        case kImportButton:
            guarded(u"1915 ", QString(), [&] { importRecords(); });
            break;
        case kVoiceButton:
            guarded(u"1920 ", QString(), [&] { importVoices(); });
            break;
        default:
            break;
        }
    } catch (const ProgramEnd&) {
        m_window.endProgram();
    }
}

void BackupController::exportRecords() {
    RecordsBackup* backup = m_session.backup();
    if (!backup)
        return;
    const QString target = m_view.chooseSaveFile();
    if (target.isEmpty())
        return;
    if (!HasBackupExtension(target)) {
        Tell(kMessageTitle.toString(), kBadExtensionMessage);
        return;
    }
    if (!backup->copyRecords(target)) {
        Tell(kAfterCopyTitle, kExportFailedMessage);
        return;
    }
    m_session.SaveSaveDate();
    Tell(kAfterCopyTitle, kExportedMessage);
}

void BackupController::importRecords() {
    RecordsBackup* backup = m_session.backup();
    if (!backup)
        return;
    const QString source = m_view.chooseOpenFile();
    if (source.isEmpty())
        return;
    if (!HasBackupExtension(source)) {
        Tell(kMessageTitle.toString(), kBadExtensionMessage);
        return;
    }
    QString oldUser;
    if (!backup->testImport(source, oldUser))
        return;
    if (backup->hExistUser(oldUser) && !CurrentReporter().askYesNo(kWarningTitle, kReplaceQuestion))
        return;
    if (!backup->importRecords(source, oldUser)) {
        Tell(kAfterCopyTitle, kImportFailedMessage);
        return;
    }
    m_window.recordsClosed();
    Tell(kAfterCopyTitle, kImportedMessage);
    m_window.endProgram();
}

void BackupController::importVoices() {
    RecordsBackup* backup = m_session.backup();
    if (!backup)
        return;
    const QString shared = backup->sharedVoiceLibrary();
    if (!shared.isEmpty()) {
        Tell(kAfterCopyTitle, InstalledVoicesMessage(shared, m_run.voiceBuildCommand));
        return;
    }
    const QString folder = m_view.chooseFolder(kVoiceFolderTitle);
    if (folder.isEmpty())
        return;
    bool cancelled = false;
    int copied = 0;
    m_view.startCopyProgress(kVoiceCopyHint, backup->countVoiceSource(folder));
    {
        // The progress dialog goes whatever happens to the copy.
        struct EndProgress {
            BackupView& view;
            ~EndProgress() { view.endCopyProgress(); }
        } endProgress{m_view};
        copied = backup->copyVoices(folder, [&](int done) {
            cancelled = !m_view.showCopyProgress(done);
            return !cancelled;
        });
    }
    // A cancelled copy leaves part of the folder: the library is complete only if the files now
    // there are enough, which hIsFullVoice counts.
    if (cancelled) {
        Tell(kAfterCopyTitle, kVoiceCopyCancelledMessage.arg(copied));
    } else {
        backup->SetCopyVoices();
        Tell(kAfterCopyTitle, kVoicesCopiedMessage);
    }
    m_run.state.FullVoice = backup->hIsFullVoice();
}
