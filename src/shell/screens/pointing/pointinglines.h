#pragma once

class PointTranslate;
class QuestionScreen;
struct RunState;

// The example line of the learning screens' question screen, pointed at while a review question
// other than spelling shows its example.
void WatchExampleLine(PointTranslate& pointing, QuestionScreen& screen, RunState& run);
