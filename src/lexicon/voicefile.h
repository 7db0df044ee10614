#pragma once

#include <QString>

// The voice file of an English word or phrase: the full path of "Voices/<voice name>.wav" in the
// program folder, or an empty text when there is none. A phrase without a file of its own is looked
// up once more without its free parts ("...", "sth", "sb").
QString FindVoiceFile(const QString& programFolder, const QString& word);
