// SPDX-License-Identifier: GPL-3.0-or-later

// Judging typed meaning initials (hIsRightMean) against any meaning: the meaning, its pinyin
// initials, its word class, the typed key and the meanings entered so far, one per line.
#include "answercheck.h"
#include "fuzzinput.h"
#include "fuzzsetup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietForFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const uint8_t kind = input.byte();
    const QStringList texts = input.texts(5);
    Ask ask;
    ask.Kind = kind % 2 == 0 ? EntryKind::Word : EntryKind::Phrase;
    ask.CnMean = texts[0];
    ask.CnPhon = texts[1];
    ask.WordClass = texts[2];
    QString entered;
    hIsRightMean(ask, texts[3], texts[4], entered);
    hHaveFirstD(ask, texts[3]);
    hFirstPinyin(ask);
    return 0;
}
