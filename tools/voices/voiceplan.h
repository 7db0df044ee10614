// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which files the voice library consists of and what each of them says.

enum class SpeechLanguage { English, Mandarin };

// One sound file of the program folder.
struct VoiceTask {
    QString text; // what the speech engine reads
    SpeechLanguage language = SpeechLanguage::English;
    QString relativePath; // below the program folder, with "/" separators, e.g. "Voices/conpg.wav"
};

struct VoicePlan {
    QList<VoiceTask> tasks;
    // Entries whose voice-file name cannot be a file inside the voice folder; they get no file.
    QStringList unusableEntries;
};

// The folders and the prompt file inside the program folder.
inline constexpr QStringView kVoicesFolder = u"Voices";
inline constexpr QStringView kLettersFolder = u"Letters";
inline constexpr QStringView kDictationPromptFile = u"dict.wav";

// The text the speech engine reads for a headword or phrase: "..." and "…" are dropped, the
// placeholders "sth"/"sth." become "something", "sb"/"sb." "somebody" and "sb's" "somebody's",
// and the remaining parts are joined by single blanks.
QString SpokenText(const QString& entry);

// True when a voice-file base name can only name a file directly inside the voice folder: not empty,
// not "." or "..", no path separator or control character, and short enough for the file system.
bool IsUsableVoiceName(const QString& name);

// The voice files of the headwords and phrases in `entries` (blanks around an entry are cut, as the
// lookup cuts them; empty entries and repeated names are left out). Each entry gets
// "Voices/<EncodeVoiceName(entry)>.wav"; a phrase whose VoiceFallbackText differs from it and is no entry
// of its own also gets the file of that text, so that the program's lookup finds a recording under either
// name.
VoicePlan PlanEntryVoices(const QStringList& entries);

// The letter names "Letters/a.wav" … "Letters/z.wav" (and the same under the capital letters, for
// spelling out words such as "T-shirt" on a case-sensitive file system) and the Mandarin
// dictation prompt "dict.wav".
QList<VoiceTask> PlanFixedVoices();
