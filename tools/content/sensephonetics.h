// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <QString>

struct ContentModel;

// Transcriptions by word class: words whose pronunciation changes with the class (record n.
// ˈrekɔːd, v. rɪˈkɔːd; house n. haʊs, v. haʊz) give the senses of each class their own.
//
// The readings come from a speech engine that knows these words: the word is read after "the" (a
// noun), after "to" (a verb) and after "it is" (an adjective or adverb). Where the readings of a
// word's classes differ, the class whose reading is nearest to the dictionary's transcription keeps
// the dictionary's (it was written for that class); every other class gets its reading in the
// notation of the rest of the data.
//
// A few words read differently by meaning within one class (tear 泪滴 tɪə, 撕裂 teə; lead 铅 led) or
// are read alike by the engine (excuse n. ɪkˈskjuːs, v. ɪkˈskjuːz); their senses' transcriptions are
// written by hand and the engine is not asked.

// The engine's IPA transcription of an English text, words separated by blanks ("ðə hˈaʊs"); empty
// when it cannot read the text.
using ReadAloud = std::function<QString(const QString& text)>;

// An engine's IPA of one word in the notation of the dictionary's transcriptions: the letters of
// British textbooks (r, e, æ, ɪə, g), the stress mark at the start of its syllable instead of
// before the vowel, and no stress mark on a word of one syllable ("hˈaʊs" → "haʊs", "ɹɪkˈɔːd" →
// "rɪˈkɔːd", "ɐbjˈuːs" → "əˈbjuːs"). Empty when the transcription holds a letter outside that
// notation.
QString TextbookTranscription(const QString& engineIpa);

// Gives the senses of the words whose classes read differently their own transcription (Sense::
// phonetic; empty keeps the headword's) and returns the number of such words.
int GiveSensePhonetics(ContentModel& model, const ReadAloud& read);
