// SPDX-License-Identifier: GPL-3.0-or-later

// The voice-file name of any word or phrase, and the texts it is looked up under.
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "jiaomi.h"
#include "voicefile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietForFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const QString text = input.rest();
    EncodeVoiceName(text);
    EncodeVoiceName(VoiceLookupText(text));
    EncodeVoiceName(VoiceFallbackText(text));
    return 0;
}
