// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the pictures sit in the window. The generator needs these places for two reasons: small
// pictures (buttons, medals, marks) are painted on a copy of the picture they lie on, so that
// their square JPEG edges blend into it; and the big pictures leave room for what the program
// draws on them.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace imagegen::layout {

// Window and its three bands.
inline constexpr QSize Window{1000, 700};
inline constexpr QRect TopBar{0, 0, 1000, 83};
inline constexpr QRect PanelArea{0, 83, 1000, 549};
inline constexpr QRect BottomBar{0, 632, 1000, 67};

// Top bar: title band, tab row, operation-hint line.
inline constexpr int TitleBandHeight = 29;
inline constexpr int TabTop = 29;
inline constexpr int TabLeft = 8;
inline constexpr int TabStep = 56;
inline constexpr QSize TabSize{56, 28};
inline constexpr int TabCount = 6;
inline constexpr QPoint TabCaption{16, 9};
inline constexpr int TabRowBottom = 58;
inline constexpr QRect HintLine{11, 64, 980, 16};
inline constexpr QPoint ImportantLink{908, 31};
inline constexpr QPoint MinButton{950, 6};
inline constexpr QSize MinButtonSize{21, 20};
inline constexpr QPoint CloseButton{973, 5};
inline constexpr QSize CloseButtonSize{22, 21};

// Bottom bar: status line and page buttons in the upper row, medals and import/export captions in
// the lower one.
inline constexpr QPoint StatusLine{16, 6};
inline constexpr int PageButtonTop = 4;
inline constexpr int PageButtonLeft[3] = {765, 840, 915};
inline constexpr QSize PageButtonSize{72, 24};
inline constexpr QPoint PageCaption{25, 3};
inline constexpr int MedalLeft = 118;
inline constexpr int MedalStep = 19;
inline constexpr int MedalTop = 40;
inline constexpr QSize MedalSize{18, 18};
inline constexpr int DibuTop = 35;
inline constexpr int DibuLeft[3] = {500, 600, 700};
inline constexpr QPoint DibuCaption{12, 6};

// Panels (all 1000 x 549): a tinted strip on top, a white card below it.
inline constexpr QSize PanelSize{1000, 549};
inline constexpr QRect PanelCard{8, 38, 984, 508};
inline constexpr qreal PanelCardRadius = 8;

// Learning panel: top strip boxes.
inline constexpr QRect BookBox{52, 5, 183, 22};
inline constexpr int BookArrowWidth = 17;
inline constexpr QRect RangeBox{331, 5, 63, 22};
inline constexpr int RangeArrowWidth = 17;

// Learning panel: the answer area and what lies in it.
inline constexpr QRect AnswerArea{15, 156, 967, 106};
inline constexpr QSize MarkSize{30, 30};
inline constexpr QPoint MarkPlace{320, 36};
inline constexpr QPoint ReviewButtonPlace[3] = {{2, 77}, {77, 77}, {140, 77}};
inline constexpr QSize ReviewButtonSize[3] = {{72, 26}, {60, 26}, {60, 26}};

// Learning panel: start page, learning-way buttons, message picture, first-run book buttons.
inline constexpr QRect StartPage{16, 75, 968, 456};
inline constexpr QSize WayButtonSize{157, 66};
inline constexpr QPoint WayButtonPlace[5] = {{80, 231}, {80, 88}, {302, 88}, {523, 88}, {743, 88}};
inline constexpr QRect MessagePicture{35, 345, 100, 100};
inline constexpr int BookButtonLeft = 258;
inline constexpr int BookButtonTop = 125;
inline constexpr int BookButtonStep = 60;
inline constexpr QSize BookButtonSize{484, 34};
inline constexpr QPoint BookCaption{33, 6};

// Help panel: topic titles in a column on the left, the text box on the right.
inline constexpr QPoint HelpTitle{18, 47};
inline constexpr int HelpTitleStep = 31;
inline constexpr int HelpTitleCount = 8;
inline constexpr QSize HelpTitleSize{108, 32};
inline constexpr QPoint HelpTitleCaption{13, 7};
inline constexpr QRect HelpBox{132, 55, 843, 480};

// Test panel: the five question panels, 100 pixels apart.
inline constexpr QSize ExamRowSize{968, 94};
inline constexpr QPoint ExamRow{16, 45};
inline constexpr int ExamRowStep = 100;

// Floating strips: the hint panel and the point-and-translate popup.
inline constexpr QSize HintStripSize{800, 30};
inline constexpr QSize WordPopupSize{560, 58};

} // namespace imagegen::layout
