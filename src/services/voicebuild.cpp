// SPDX-License-Identifier: GPL-3.0-or-later

#include "voicebuild.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The characters a shell takes literally in a word.
bool isPlainShellCharacter(QChar c) {
    // Only ASCII letters and digits and the listed punctuation count as plain; a space, quote,
    // dollar sign or non-ASCII character makes ShellWord quote the text.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           u"/._-+=:,@%"_s.contains(c);
}

// True only for an existing regular file with execute permission.
bool isProgram(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// cleanPath drops the trailing slash that ProgramFolder::folder carries, e.g. "/home/u/app/"
// becomes "/home/u/app".
QString withoutTrailingSlash(const QString& folder) {
    return QDir::cleanPath(folder);
}

} // namespace

// The installed builder, resolved relative to the executable's folder, is preferred over the build
// tree's.
QString VoiceBuilderProgram(const QString& executableFolder, const QString& builtBuilder) {
    const QString installed =
        QDir::cleanPath(QDir(executableFolder).absoluteFilePath(QStringLiteral(YH_INSTALLED_VOICE_BUILDER)));
    if (isProgram(installed))
        return installed;
    if (!builtBuilder.isEmpty() && isProgram(builtBuilder))
        return QDir::cleanPath(builtBuilder);
    return {};
}

QString VoiceBuilderProgram(const QString& executableFolder) {
    return VoiceBuilderProgram(executableFolder, QStringLiteral(YH_BUILT_VOICE_BUILDER));
}

QString VoiceBuildCommand(const ProgramFolder& place, const QString& sharedFolder, const QString& builder) {
    if (builder.isEmpty())
        return {};
    // In installed mode the shared folder is the target, since the user's voice folder only links
    // to it.
    const QString target = withoutTrailingSlash(place.installed ? sharedFolder : place.folder);
    const QString command = ShellWord(builder) + u" --app-dir "_s + ShellWord(target);
    return place.installed ? u"sudo "_s + command : command;
}

// An empty text is quoted too, so it stays one word: "".
QString ShellWord(const QString& text) {
    if (!text.isEmpty() && std::all_of(text.begin(), text.end(), isPlainShellCharacter))
        return text;
    QString quoted = text;
    // Each quote closes the quoting, adds an escaped quote and reopens it: "it's" becomes
    // 'it'\''s'.
    quoted.replace(u"'"_s, u"'\\''"_s);
    return u"'"_s + quoted + u"'"_s;
}
