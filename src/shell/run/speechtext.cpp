// SPDX-License-Identifier: GPL-3.0-or-later

#include "speechtext.h"

#include <algorithm>
#include <QStringList>

using namespace Qt::StringLiterals;

// Splits on blanks and skips empty parts, so runs of blanks and blanks at either end give no empty
// words.
QString SpeechText(const QString& word) {
    QStringList spoken;
    for (QString part : word.split(u' ', Qt::SkipEmptyParts)) {
        // A part made only of dots becomes empty and is dropped below; "do..." keeps "do".
        part.remove(u"..."_s);
        // For example, "ask sb. for sth" is spoken as "ask somebody for something".
        if (part == u"sth."_s || part == u"sth"_s)
            part = u"something"_s;
        else if (part == u"sb."_s || part == u"sb"_s)
            part = u"somebody"_s;
        else if (part == u"sb's"_s)
            part = u"somebody's"_s;
        if (!part.isEmpty())
            spoken << part;
    }
    return spoken.join(u' ').trimmed();
}

SpeechVoice SpeechVoiceOf(const QString& ttsKind, const QString& ttsSpeed) {
    SpeechVoice voice;
    // Any TTSKind other than "1" after trimming, including an empty one, keeps the British voice.
    voice.american = ttsKind.trimmed() == u"1"_s;
    const int speed = ttsSpeed.trimmed().toInt();
    // toInt gives 0 for an empty or non-numeric speed, so the default stays; "500" becomes 300,
    // "50" becomes 80, and a negative speed keeps the default.
    if (speed > 0)
        voice.wordsPerMinute =
            std::clamp(speed, SpeechVoice::kSlowestWordsPerMinute, SpeechVoice::kFastestWordsPerMinute);
    return voice;
}
