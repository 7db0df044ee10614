// SPDX-License-Identifier: GPL-3.0-or-later

// Phrase quick input (hPhrase) and the word and phrase judgements on any entry and typed answer:
// the entry's text and the typed key, one per line.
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
    const QStringList texts = input.texts(2);
    Ask ask;
    ask.Kind = kind % 2 == 0 ? EntryKind::Phrase : EntryKind::Word;
    ask.Word = texts[0];
    const SameWordLookup sameWord = [](const QString& word) {
        return word == u"colour" ? QStringLiteral("color") : QString();
    };
    hPhrase(ask, texts[1]);
    hIsRightPhrase(ask, texts[1], sameWord);
    hIsRightWord(ask, texts[1], sameWord);
    return 0;
}
