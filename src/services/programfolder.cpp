// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfolder.h"

#include "worddbrefresh.h"

#include <array>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringView>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kWordDatabase = u"Words7.dat";
constexpr QStringView kInstalledShare = u"../share/yuhuibaohe";
// The shared subfolders a user's folder links to; the program only reads them.
constexpr std::array<QStringView, 4> kSharedSubfolders{u"Image", u"Text", u"Letters", u"Voices"};

QString withSlash(const QString& folder) {
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    return clean.endsWith(u'/') ? clean : clean + u'/';
}

bool isWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

} // namespace

QString SharedProgramFolder(const QString& executableFolder) {
    const QDir here(executableFolder);
    if (here.exists(kWordDatabase.toString()))
        return withSlash(here.absolutePath());
    const QString share = here.absoluteFilePath(kInstalledShare.toString());
    if (QDir(share).exists(kWordDatabase.toString()))
        return withSlash(share);
    return {};
}

ProgramFolder ChooseProgramFolder(const QString& dataDirOption, const QString& executableFolder,
                                  const QString& userDataFolder) {
    if (!dataDirOption.isEmpty())
        return {withSlash(dataDirOption), false, {}};
    const QString shared = SharedProgramFolder(executableFolder);
    // Without program files anywhere the executable's folder stays the program folder: the start-up
    // then reports the missing word database as it always has.
    if (shared.isEmpty())
        return {withSlash(executableFolder), false, {}};
    if (isWritableFolder(shared))
        return {shared, false, {}};
    return {withSlash(userDataFolder), true, PrepareUserFolder(shared, userDataFolder)};
}

QString PrepareUserFolder(const QString& sharedFolder, const QString& userFolder) {
    const QDir shared(sharedFolder);
    QDir user(userFolder);
    if (!QDir().mkpath(user.absolutePath()))
        return u"无法建立用户数据文件夹 "_s + user.absolutePath() + u"，请检查它的写入权限。"_s;

    const QString database = user.absoluteFilePath(kWordDatabase.toString());
    const QString sharedDatabase = shared.absoluteFilePath(kWordDatabase.toString());
    // The first start copies the shared database; a replacement cut short is put back first.
    if (!RecoverInterruptedCopy(database))
        return u"无法在 "_s + user.absolutePath() + u" 中恢复词库的副本 "_s + OldCopyPath(database) + u"。"_s;
    if (!QFileInfo::exists(database)) {
        const QString problem = CopyWordDatabase(sharedDatabase, database);
        if (!problem.isEmpty())
            return problem;
    }

    for (const QStringView name : kSharedSubfolders) {
        const QString target = shared.absoluteFilePath(name.toString());
        if (!QFileInfo(target).isDir())
            continue;
        const QString link = user.absoluteFilePath(name.toString());
        const QFileInfo existing(link);
        if (existing.isSymLink()) {
            if (existing.symLinkTarget() == QFileInfo(target).absoluteFilePath())
                continue;
            QFile::remove(link); // a link left by an earlier installation elsewhere
        } else if (existing.exists()) {
            continue; // a folder of the user's own (voices he imported) is his
        }
        if (!QFile::link(target, link))
            return u"无法在 "_s + user.absolutePath() + u" 中建立到 "_s + target + u" 的链接。"_s;
    }
    return {};
}

QString UpdateUserWordDatabase(const QString& sharedFolder, const QString& userFolder) {
    return RefreshWordDatabaseCopy(QDir(sharedFolder).absoluteFilePath(kWordDatabase.toString()),
                                   QDir(userFolder).absoluteFilePath(kWordDatabase.toString()));
}
