// SPDX-License-Identifier: GPL-3.0-or-later

// Splitting any sentence into its words (SplitSentence) and dropping bracketed parts (DropBrackets).
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "texthelpers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietForFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const QString text = input.rest();
    QStringList words;
    SplitSentence(text, words);
    SplitSentence(DropBrackets(text), words);
    return 0;
}
