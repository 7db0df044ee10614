// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Backgrounds of the six screens (a tinted strip on top, a white card below it, a faint emblem of
// the screen in the card's corner) and the background of one test question.
#include <QPainter>
#include <QSize>

namespace imagegen {

enum class PanelKind { Learning, Exam, Record, Find, About, Help };

void paintPanel(QPainter& p, QSize size, PanelKind kind);
void paintExamRow(QPainter& p, QSize size);

} // namespace imagegen
