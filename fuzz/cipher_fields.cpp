// SPDX-License-Identifier: GPL-3.0-or-later

// Every field decoder of the content cipher on any stored text: a selector byte picks the decoder,
// then the row ID (4 bytes) and the kind (2 bytes), then the field's text. A decoder may report and
// give an empty text, or throw Failure where it says so; it must never crash or read out of bounds.
#include "failure.h"
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "jiaomi.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietForFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const uint8_t decoder = input.byte();
    const auto rowId = static_cast<qint32>(input.number(4));
    const auto kind = static_cast<qint16>(input.number(2));
    const QString text = input.rest();
    try {
        switch (decoder % 7) {
        case 0:
            DecodeEntryWord(rowId, kind, text);
            break;
        case 1:
            DecodeMeaning(rowId, text);
            break;
        case 2:
            DecodeSentence(rowId, text, kind);
            break;
        case 3:
            DecodePhonetic(text);
            break;
        case 4:
            DecodeEtymon(rowId, text);
            break;
        case 5:
            DecodeSimilarWords(rowId, text);
            break;
        case 6:
            DecodeMeaningIndex(text);
            break;
        }
    } catch (const Failure&) {
        // The documented answer of DecodeSimilarWords and DecodeMeaningIndex to a bad field.
    }
    return 0;
}
