// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contentmodel.h"

#include <functional>

class ExampleLinker;

// The most senses one learning item holds (the records database keeps an item's sense list in a
// field of 60 characters).
inline constexpr int kMaxItemSenses = 6;

// Makes every learning item of a book headword askable: an item none of whose senses has an
// example joins another item of the same headword that has one (a minor word class is learned
// with the main one); when no item of the headword has any, each gets a stand-in collocation made
// from the headword itself ("the cathedral", "to contemplate"), numbered from `nextId`.
// Returns the next free number.
int MakeItemsAskable(ContentModel& model, ExampleLinker& linker, int nextId);

// Leaves the senses of a rare word class out of a book headword's items ("safety" as a verb, 保护):
// those whose family `share(headword, family)` gives under `minShare` (a negative share means not
// known, and keeps the sense). They stay in the dictionary. An item left without senses goes,
// unless it was the headword's last.
void LeaveOutRareClasses(ContentModel& model, const std::function<double(int, const QString&)>& share,
                         double minShare);

// Trims the meanings that ECDICT pads with rare or dated pieces ("fog": 雾，迷惑，(割后的)最生草，
// 苔藓): in a sense that at least kWitnessingSentences example sentences use, a piece after the first
// kKeptPieces leaves the meaning unless the translation of one of those sentences shows it.
inline constexpr int kWitnessingSentences = 3;
inline constexpr int kKeptPieces = 2;
void DropUnwitnessedPieces(ContentModel& model);

// Orders each headword's items as a learner meets them: the word class that ECDICT's class shares
// or, lacking them, the example sentences show most often comes first. Within each item the senses
// are ordered the same way (see OrderSensesOfItem).
void OrderItems(ContentModel& model);

// Orders the senses of one item by how many example sentences use them, ECDICT's order breaking
// ties, so that the item's meaning starts with what the learner will read. When its first sense has
// at least kUsesToLeaveOthersOut sentences, senses that no example uses at all leave the item: they
// stay in the dictionary, but are not asked. `sentenceUses` and `anyUses` count a sense's links in
// example sentences and in every example.
inline constexpr int kUsesToLeaveOthersOut = 3;
void OrderSensesOfItem(Item& item, const std::function<int(int)>& sentenceUses,
                       const std::function<int(int)>& anyUses);

// Fills the five books in learning order: first the words new at the book's level (absent from the
// book below, see BookBelow), then those the book below taught, each part commonest first. A phrase
// comes after the last of its words in that order, at most one phrase after each word, so that the
// phrases of a word with many are spread over the words that follow it. Units of kUnitSize items.
inline constexpr int kUnitSize = 50;
void FillBooks(ContentModel& model);

// The text of a stand-in collocation for a sense: "the X" for a noun, "to X" for a verb, "be X" for
// an adjective, the word alone otherwise.
QString StandInCollocation(const QString& word, const QString& wordClass);
