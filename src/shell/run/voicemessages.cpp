// SPDX-License-Identifier: GPL-3.0-or-later

#include "voicemessages.h"

using namespace Qt::StringLiterals;

namespace {

// The clause carries its own leading comma, so without a command the message runs straight from
// what is missing to the "!".
QString howToBuild(const QString& buildCommand) {
    return buildCommand.isEmpty() ? QString() : u", 请在终端中运行 "_s + buildCommand + u" 生成语音库"_s;
}

} // namespace

QString VoiceLibraryMessage(const QString& buildCommand) {
    return u"语音库不完整"_s + howToBuild(buildCommand) + u"!"_s;
}

QString InstalledVoicesMessage(const QString& sharedFolder, const QString& buildCommand) {
    QString message =
        u"本机的语音库由安装程序统一管理，存放在 "_s + sharedFolder + u" 中，不能在这里导入语音。"_s;
    // Here the command is a sentence of its own, after the shared folder, and is left out without
    // a command.
    if (!buildCommand.isEmpty())
        message += u"如需重新生成语音库，请在终端中运行 "_s + buildCommand + u" 。"_s;
    return message;
}

QString DictationVoiceMessage(const QString& buildCommand) {
    return u"语音库不完整，无法进行听写练习"_s + howToBuild(buildCommand) + u"!"_s;
}
