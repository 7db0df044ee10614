// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;
class QTranslator;

// Loads Qt's own Chinese translations (from the system's Qt translations folder), so that the
// standard parts of the window — message-box buttons, the input boxes' context menus, file dialogs —
// read 确定 / 取消 / 撤销 / 复制 like the rest of the program. Returns the installed translator (owned by
// the application), or null when the translations are not on the system: those parts then stay in
// English and nothing else changes.
QTranslator* InstallChineseStandardTexts(QCoreApplication& application);
