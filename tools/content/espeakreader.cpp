// SPDX-License-Identifier: GPL-3.0-or-later

#include "espeakreader.h"

#include "failure.h"

#include <espeak-ng/speak_lib.h>
#include <QByteArray>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// British English, as the transcriptions of the data are British.
constexpr const char* kBritishVoice = "en";

void startEngine() {
    static bool started = false;
    if (started)
        return;
    // Without DONT_EXIT the library ends the whole process when its data folder is missing.
    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) <= 0)
        throw Failure(u"espeak-ng could not be started (is the espeak-ng-data folder installed?)"_s);
    if (espeak_SetVoiceByName(kBritishVoice) != EE_OK)
        throw Failure(u"espeak-ng has no British English voice"_s);
    started = true;
}

QString readAloud(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const void* rest = utf8.constData();
    QStringList clauses;
    // The engine returns one clause per call and moves `rest` on; null once the text is read.
    while (rest) {
        const char* phonemes = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        if (phonemes)
            clauses.append(QString::fromUtf8(phonemes).trimmed());
    }
    return clauses.join(u' ');
}

} // namespace

ReadAloud EspeakReadAloud() {
    startEngine();
    return readAloud;
}
