// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Review aids for whoever changes the pictures: a contact sheet of all of them, and mock-ups of the
// window with the pictures in place and sample texts where the program writes its own.
#include <QImage>

namespace imagegen {

QImage contactSheet();

enum class MockScreen { StartPage, Question, BookChoice, Exam, Help };
QImage windowMock(MockScreen screen);

} // namespace imagegen
