// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small pictures that say something: the medals of the points row, the right/wrong marks of an
// answer and the four pictures of the start-page message.
#include <QPainter>
#include <QSize>

namespace imagegen {

enum class Medal { Sun, Moon, Star };
// Marks: meaning answers get a round badge, typed answers a bold stroke after the typed word.
enum class Mark { MeaningQuick, TypedQuick, MeaningSlow, TypedSlow, MeaningWrong, TypedWrong };
enum class Message { Advice, Praise, Flower, Criticism };

void paintMedal(QPainter& p, QSize size, Medal medal);
void paintMark(QPainter& p, QSize size, Mark mark);
void paintMessage(QPainter& p, QSize size, Message message);

} // namespace imagegen
