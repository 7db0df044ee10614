// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's own frame: top bar with title band, tab row and hint line; bottom bar; minimise and
// close buttons; the answer area of the learning panel; the floating hint strip and word popup.
#include "paintkit.h"

#include <QPainter>
#include <QRectF>
#include <QSize>

namespace imagegen {

enum class WindowButton { Minimise, Close };

void paintTopBar(QPainter& p, QSize size);
void paintBottomBar(QPainter& p, QSize size);
void paintWindowButton(QPainter& p, QSize size, WindowButton button, Look look);
void paintAnswerArea(QPainter& p, QSize size);
void paintHintStrip(QPainter& p, QSize size);
void paintWordPopup(QPainter& p, QSize size);

// The program's emblem, a small treasure box holding a letter, filling the square `box`.
void paintEmblem(QPainter& p, const QRectF& box);

} // namespace imagegen
