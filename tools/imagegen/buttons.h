// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Buttons: page buttons of the bottom bar, review buttons of the answer area, first-run book
// buttons, help titles and the five learning-way buttons (which carry their own captions).
#include "paintkit.h"

#include <QPainter>
#include <QSize>

namespace imagegen {

// Which page button: its icon and the place (1-3) it takes in the bottom bar.
enum class PageButton { Previous, Middle, Submit, Next, Return };
enum class ReviewButton { Next, Delete, Speak };
enum class Way { All, Preview, Meaning, Spelling, Dictation };

void paintPageButton(QPainter& p, QSize size, PageButton button, Look look);
void paintReviewButton(QPainter& p, QSize size, ReviewButton button, Look look);
void paintBookButton(QPainter& p, QSize size, Look look);
void paintHelpTitle(QPainter& p, QSize size, Look look);
void paintWayButton(QPainter& p, QSize size, Way way, Look look);

} // namespace imagegen
