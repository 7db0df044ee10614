// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "voiceplan.h"

#include <QDir>
#include <QStringList>
#include <QTextStream>

class SpeechSynth;

// What one build did.
struct VoiceBuildCounts {
    int written = 0;      // files synthesised and written in this run
    int present = 0;      // files that existed already and were left alone
    QStringList unspoken; // texts the engine refused or produced no audible sound for; no file
};

// Speaks the tasks of a voice plan into files below a program folder. Files that exist are
// skipped, so an interrupted build continues where it stopped. The speech engine is started on the
// first file that has to be written: a run over a complete library does not load it at all.
class VoiceBuilder {
public:
    // Words per minute for the English voice: slower than the engine's 175 so that learners hear
    // each syllable, still natural at whole-word length.
    static constexpr int kEnglishWordsPerMinute = 140;
    // Progress lines are printed after this many files and at the end.
    static constexpr int kProgressStep = 500;

    VoiceBuilder(const QDir& programFolder, QTextStream& progress);

    // Builds every file of `tasks`. A text the engine cannot speak is listed in `unspoken` and the
    // build goes on. Throws Failure when the engine cannot be started or a file cannot be written (a
    // full disk stops the build instead of failing file after file).
    VoiceBuildCounts build(const QList<VoiceTask>& tasks);

private:
    void selectLanguage(SpeechLanguage language);

    QDir m_folder;
    QTextStream& m_progress;
    SpeechSynth* m_synth = nullptr; // the process's engine once a file had to be spoken
    bool m_hasLanguage = false;
    SpeechLanguage m_language = SpeechLanguage::English;
};
