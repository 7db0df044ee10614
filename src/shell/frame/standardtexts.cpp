// SPDX-License-Identifier: GPL-3.0-or-later

#include "standardtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

QTranslator* InstallChineseStandardTexts(QCoreApplication& application) {
    // The application is the parent, so a translator that is kept is freed together with the
    // application.
    auto* translator = new QTranslator(&application);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // The file sought is qtbase_ with the Chinese (China) locale's name in Qt's translations
    // folder; if loading or installing fails, the translator is deleted at once and null is
    // returned.
    if (!translator->load(chinese, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}
