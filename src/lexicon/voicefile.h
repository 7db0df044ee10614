// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The voice file of an English word or phrase: the full path of "Voices/<voice name>.wav" in the
// program folder, or an empty text when there is none. A phrase without a file of its own is looked
// up once more without its free parts ("...", "sth", "sb").
QString FindVoiceFile(const QString& programFolder, const QString& word);

// The text FindVoiceFile looks a word up under first: the word with the blanks (only blanks) at
// both ends cut.
QString VoiceLookupText(const QString& word);

// The second text under which FindVoiceFile looks up a phrase when the file of the phrase itself is
// missing: every "..." becomes a blank, every " sth " and " sb " a blank, double blanks are merged
// until none is left, and blanks at both ends are cut. Texts without a blank come back unchanged.
QString VoiceFallbackText(const QString& text);
