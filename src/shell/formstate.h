#pragma once

// The screen on show (`FormState`): 0 until the start-up initialisation has run, then the state
// of the chosen tab. 1 and 6 are not used.
namespace FormStates {
inline constexpr int Startup = 0;
inline constexpr int Learn = 2;  // 学习
inline constexpr int Exam = 3;   // 评测
inline constexpr int Record = 4; // 记录
inline constexpr int Dict = 5;   // 词典
inline constexpr int About = 7;  // 关于
inline constexpr int Help = 8;   // 帮助
} // namespace FormStates
