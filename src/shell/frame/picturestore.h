// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

// The pictures of the program folder's "Image" subfolder, loaded by file name on first use and
// kept for the rest of the run. A missing or unreadable file gives a null picture, which the
// surfaces draw as nothing.
class PictureStore {
public:
    explicit PictureStore(const QString& programFolder);

    QPixmap picture(const QString& name);
    bool has(const QString& name);

private:
    QString m_folder;
    QHash<QString, QPixmap> m_cache;
};
