// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ExamController;
class ExamPanel;
class PointTranslate;
class PreviewPanel;
class QuestionScreen;
struct RunState;

// The example line of the learning screens' question screen, pointed at while a review question
// other than spelling shows its example.
void WatchExampleLine(PointTranslate& pointing, QuestionScreen& screen, RunState& run);

// The example line of the preview page, pointed at while preview shows an entry with an example.
void WatchPreviewLine(PointTranslate& pointing, PreviewPanel& page, RunState& run);

// The question lines of a choice test, each pointed at while it shows its question's sentence.
void WatchTestLines(PointTranslate& pointing, ExamPanel& panel, const ExamController& exam, RunState& run);
