// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formtables.h"

#include <QString>
#include <QStringView>

// Inflected forms of a base word. Each generator takes the irregular form from the tables when
// there is one and otherwise applies the ending rules. A failure of a table lookup is reported
// (location code, `Name:value,`) and an empty text comes back.
//
// Doubling of a final consonant follows the standard rule (DoublesFinalConsonant), not a rule of
// word length: look → looked, stop → stopped, play → playing, big → bigger.

// True when `text` is exactly one of the letters a, e, i, o, u.
bool IsVowelLetter(QStringView text);

// Whether the final consonant of `word` is doubled before -ed, -ing, -er and -est: a single
// consonant other than w, x and y after a single vowel letter ("u" after "q" is no vowel), in a
// word of one syllable (stop, plan, big, quit) or one stressed on its last syllable (begin,
// prefer, admit). Spelling does not show stress, so the final-stressed words of two or more
// syllables are listed. A final "l" after a single vowel doubles in every word (travelled,
// cancelled), as the British spelling of the books has it.
bool DoublesFinalConsonant(QStringView word);

// The plural: the irregular plural of the tables, or -es after x, s, ch, sh; -s after a vowel and
// y, -ies after a consonant and y; -ves for a final f; -s otherwise. Empty for fewer than two
// characters. (3160)
QString PluralOf(const FormTables& tables, const QString& noun);
// The past tense: the irregular forms ("was,were"; callers that need one take the first), or -d
// after e, -ed (with a doubled consonant where it doubles), -ed after a vowel and y, -ied after a
// consonant and y. A verb of fewer than two characters comes back unchanged. (3135)
QString PastOf(const FormTables& tables, const QString& verb);
// The -ing form: dying, tying, lying; a final e after a consonant is dropped; doubling as above.
// Empty for fewer than two characters. (3140)
QString IngOf(const QString& verb);
// The comparative: better, worse, less, farther; -r after e; -er (doubling as above) after a
// consonant or vowel; -er after a vowel and y; -ier after a consonant and y. (3150)
QString ComparativeOf(const QString& adjective);
// The superlative, with best, worst, least, farthest and -st, -est, -iest. (3145)
QString SuperlativeOf(const QString& adjective);
