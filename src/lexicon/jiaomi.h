// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// Jiaomi: the content cipher of the word database, reading side.
//
// Each field decoder turns one stored field into plain text. An empty stored text always gives an
// empty result. A field that cannot be deciphered is reported once through ReportError (with the
// cipher's location code and the field's identity) and gives an empty text (0 for the meaning
// index); a failing piece inside a field only empties that piece.
//
// The inverse of every decoder, for the authoring tool, is declared in jiaomiencode.h.

// `Word` of Words (kind 1) and Phrases (kind 2), keyed by the sense ID; `Word` of Ciku1, keyed by
// the index ID and the row's kind.
QString DecodeEntryWord(qint32 rowId, qint16 kind, const QString& text);

// `CnMean` of Words/Phrases (sense ID), Words1 (item ID) and `EtymonMean` of MainWords (ID). The
// stored text is an enciphered part, optionally followed by "‖" and a plain part.
QString DecodeMeaning(qint32 rowId, const QString& text);

// `EnSent` of Sentences (sentence kind 1) and Duanyu (sentence kind 2).
QString DecodeSentence(qint32 sentenceId, const QString& text, qint16 sentenceKind);

// `Phonetic` of WordPhone. The deciphered text is an ASCII phonetic code (the role the phonetic
// font's own character codes once played); the result is that code turned back into IPA.
QString DecodePhonetic(const QString& text);

// `PHone` of MainWords, keyed by the row's ID.
QString DecodeEtymon(qint32 rowId, const QString& text);

// `LeisiWords` of LeisiWord and LeisiPhrase, keyed by the sense ID. The primitives report their
// own failures; this decoder has no report of its own (the lookup that calls it reports).
QString DecodeSimilarWords(qint32 senseId, const QString& text);

// `Word` of WordMean: the sense ID that one Chinese-meaning index row points to. Like
// DecodeSimilarWords it has no report of its own: a text that does not hold a number throws Failure.
qint32 DecodeMeaningIndex(const QString& text);

// The base name (without folder and ".wav") of the voice file of an English word or phrase.
QString EncodeVoiceName(const QString& text);
