// SPDX-License-Identifier: GPL-3.0-or-later

#include "databaserecordsbackup.h"

#include "failure.h"
#include "recdb.h"
#include "worddb.h"

#include <filesystem>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Takes plain files, hidden ones included and subfolders left out, sorted by name; the count and
// the copy both use this list, so a progress total taken from countVoiceSource matches the copy
// loop.
QStringList VoiceSourceFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Goes through UTF-16 so that file names with non-ASCII characters reach std::filesystem
// unchanged.
std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

DatabaseRecordsBackup::DatabaseRecordsBackup(std::function<RecDB*()> records, std::function<WordDb*()> words,
                                             std::function<QString()> currentUser)
    : m_records(std::move(records))
    , m_words(std::move(words))
    , m_currentUser(std::move(currentUser)) {}

// Throws only when there is no store at all; unlike words() it does not require the store to be
// open.
RecDB& DatabaseRecordsBackup::records() const {
    RecDB* records = m_records();
    if (!records)
        throw Failure(u"数据记录文件没有打开。"_s);
    return *records;
}

WordDb& DatabaseRecordsBackup::words() const {
    WordDb* words = m_words();
    if (!words || !words->isOpen())
        throw Failure(u"词库没有打开。"_s);
    return *words;
}

// The call to records() sits inside the try, so a missing store also gives false; exceptions other
// than Failure pass through.
bool DatabaseRecordsBackup::copyRecords(const QString& target) {
    try {
        records().ExportRecordsFile(target);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

bool DatabaseRecordsBackup::testImport(const QString& path, QString& oldUser) {
    return records().RecoverConnRecDB(path, oldUser);
}

bool DatabaseRecordsBackup::hExistUser(const QString& userName) {
    return records().hExistUser(userName);
}

// A failed restore reconnects the file of the current user, read from the getter at that moment;
// RecoverOldUser runs only after a restore that succeeded.
bool DatabaseRecordsBackup::importRecords(const QString& path, const QString& oldUser) {
    RecDB& store = records();
    try {
        store.RestoreRecordsFile(path, oldUser);
    } catch (const Failure&) {
        // Nothing was replaced: the current user goes on with his own file.
        store.ConnRecDB(m_currentUser());
        return false;
    }
    store.RecoverOldUser(oldUser);
    return true;
}

// A non-empty result, the symlink's resolved target, means the voice folder is shared and belongs
// to the installer; a real folder gives an empty string.
QString DatabaseRecordsBackup::sharedVoiceLibrary() {
    const QFileInfo voices(VoiceFolder(words().programFolder()));
    return voices.isSymLink() ? voices.canonicalFilePath() : QString();
}

int DatabaseRecordsBackup::countVoiceSource(const QString& folder) {
    return int(VoiceSourceFiles(folder).size());
}

// Each file overwrites any file of the same name. The first copy error throws, and the files
// copied before it stay in place. When progress returns false, copying stops after the current
// file: with five files and false at 2, the result is 2.
int DatabaseRecordsBackup::copyVoices(const QString& folder, const std::function<bool(int)>& progress) {
    if (!sharedVoiceLibrary().isEmpty())
        throw Failure(u"语音库由安装程序管理，不能导入语音。"_s);
    const QString target = VoiceFolder(words().programFolder());
    if (!QDir().mkpath(target))
        throw Failure(u"不能创建语音文件夹"_s + target);
    // The voice folder chosen as its own source: every file is in place already.
    if (QFileInfo(folder).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return 0;
    const QDir from(folder);
    const QDir to(target);
    int copied = 0;
    for (const QString& name : VoiceSourceFiles(folder)) {
        std::error_code error;
        std::filesystem::copy_file(NativePath(from.filePath(name)), NativePath(to.filePath(name)),
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error)
            throw Failure(u"不能复制语音文件"_s + name + u"："_s + QString::fromLocal8Bit(error.message()));
        ++copied;
        if (!progress(copied))
            break;
    }
    return copied;
}

void DatabaseRecordsBackup::SetCopyVoices() {
    words().SetCopyVoices();
}

// Answers false instead of throwing when the word database is missing or closed.
bool DatabaseRecordsBackup::hIsFullVoice() {
    WordDb* db = m_words();
    return db && db->isOpen() && db->hIsFullVoice();
}
