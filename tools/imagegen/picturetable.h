// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every picture file the program loads from its "Image" folder, once each: file name, size in
// pixels and the function that paints it.
#include <functional>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <vector>

namespace imagegen {

struct Picture {
    QString name;
    QSize size;
    std::function<void(QPainter&, QSize)> paint;
};

const std::vector<Picture>& pictureTable();

// The picture painted on a white image of its size.
QImage renderPicture(const Picture& picture);

// The picture of that file name; a null image when the table has none.
QImage renderPicture(const QString& name);

} // namespace imagegen
