// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the speech synthesiser is given for a word or phrase without a recording, and with which
// voice it speaks.

// The text spoken for `word`: every "..." part dropped, "sth."/"sth" read as "something",
// "sb."/"sb" as "somebody", "sb's" as "somebody's", the parts joined by single blanks.
QString SpeechText(const QString& word);

// The synthesised voice: British (TTSKind "0", the default) or American (TTSKind "1") English,
// at a speed in words per minute.
struct SpeechVoice {
    static constexpr int kDefaultWordsPerMinute = 150;
    static constexpr int kSlowestWordsPerMinute = 80;
    static constexpr int kFastestWordsPerMinute = 300;

    bool american = false;
    int wordsPerMinute = kDefaultWordsPerMinute;
    bool operator==(const SpeechVoice&) const = default;
};

// The voice chosen by the options TTSKind and TTSSpeed (words per minute; empty or 0 for the
// default, kept within the slowest and the fastest speed).
SpeechVoice SpeechVoiceOf(const QString& ttsKind, const QString& ttsSpeed);
