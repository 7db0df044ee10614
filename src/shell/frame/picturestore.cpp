// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturestore.h"

#include <QDir>

using namespace Qt::StringLiterals;

PictureStore::PictureStore(const QString& programFolder)
    : m_folder(QDir(programFolder).filePath(u"Image"_s)) {}

QPixmap PictureStore::picture(const QString& name) {
    const auto found = m_cache.constFind(name);
    if (found != m_cache.constEnd())
        return *found;
    // A failed load is cached as a null picture as well, so a missing file is tried only once per
    // run.
    const QPixmap loaded(QDir(m_folder).filePath(name));
    m_cache.insert(name, loaded);
    return loaded;
}

bool PictureStore::has(const QString& name) {
    // Asking has() loads and caches the picture when it is not cached yet.
    return !picture(name).isNull();
}
