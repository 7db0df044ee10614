// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// Jiaomi: the content cipher of the word database, writing side (used by the authoring tool).
//
// Each encoder is the inverse of the field decoder of the same name in jiaomi.h and returns the
// text to store in the column: DecodeX(..., EncodeX(..., plain)) == plain. An empty plain text
// gives an empty stored text. Every encoder checks its result by deciphering it again, so nothing
// is ever stored that would read back differently.
//
// Text that a field cannot carry is refused with a Failure whose description names the field, the
// row and the characters that cannot be stored. What the fields carry:
//  - meanings: any text of the GBK code page (Chinese, ASCII, full-width punctuation, "…", "‖");
//  - phonetics: any text (IPA included);
//  - phrases (entry words of kind 2): any text of the Basic Multilingual Plane;
//  - sentences: the same, except a few code points next to the surrogates (U+D7D0–U+D7FF) and at
//    the end of the plane in some rows. Where the first characters cannot be stored in place (the
//    places that take printable ASCII only, e.g. a sentence that starts with "“" in every third
//    row), the stored text reads back with up to four leading blanks, which the reader trims;
//  - single words (kind 1), similar words and etymons: printable ASCII; other characters only at
//    the places where the cipher carries any character, which depend on the row ID.
// The meaning index carries any sense ID.

QString EncodeEntryWord(qint32 rowId, qint16 kind, const QString& plain);
QString EncodeMeaning(qint32 rowId, const QString& plain);
QString EncodeSentence(qint32 sentenceId, const QString& plain, qint16 sentenceKind);
QString EncodePhonetic(const QString& plain);
QString EncodeEtymon(qint32 rowId, const QString& plain);
QString EncodeSimilarWords(qint32 senseId, const QString& plain);
QString EncodeMeaningIndex(qint32 senseId);
