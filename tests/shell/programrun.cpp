// SPDX-License-Identifier: GPL-3.0-or-later

#include "programrun.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

// Copies the fixture database and links Image into the folder; copying fails if Words7.dat already
// exists, and the copy is made owner-writable for the user tables.
bool PrepareFixtureProgramFolder(const QString& folder) {
    const QDir target(folder);
    const QString words = target.filePath(u"Words7.dat"_s);
    if (!QFile::copy(QStringLiteral(YH_BINARY_DIR "/fixture/Words7.dat"), words))
        return false;
    QFile::setPermissions(words, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return QFile::link(QStringLiteral(YH_APP_DIR "/Image"), target.filePath(u"Image"_s));
}
