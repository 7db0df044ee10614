// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Small closed classes of English words that the context rules look at.

// Articles, demonstratives, possessives and quantifiers: a word after one of them is a noun or an
// adjective.
bool IsDeterminer(const QString& lower);
// Forms of be and the linking verbs: a participle after one of them is usually an adjective.
bool IsLinkingVerb(const QString& lower);
// very, so, too, …: a word after one of them is an adjective or adverb.
bool IsDegreeWord(const QString& lower);
// to, modal verbs and subject pronouns: a word after one of them is usually a verb.
bool IsVerbLead(const QString& lower);
// Prepositions: a word after one of them is usually a noun.
bool IsPreposition(const QString& lower);
// Function words (articles, prepositions, particles, pronouns, auxiliaries): they do not decide
// which book a phrase belongs to, and a phrase matches them only exactly.
bool IsFunctionWord(const QString& lower);
// Grammar words: articles, forms of be, the particle to, of, the plain conjunctions and the
// personal, object and possessive pronouns. Their Chinese "meaning" is a grammatical note or a single
// obvious character, so they are never asked as meaning items.
bool IsGrammarWord(const QString& lower);
// my, your, his, … one's: what "one's" stands for in a phrase.
bool IsPossessive(const QString& lower);
// myself, yourself, … oneself: what "oneself" stands for in a phrase.
bool IsReflexive(const QString& lower);
// am, is, are, was, were, be, been, being and their contractions.
bool IsBeForm(const QString& lower);
// me, him, her, us, them: a word before one of them is usually a verb.
bool IsObjectPronoun(const QString& lower);
// I, you, he, she, we, they, it.
bool IsSubjectPronoun(const QString& lower);
