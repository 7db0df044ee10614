// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoryformtables.h"

using namespace Qt::StringLiterals;

// Every base the reducer tests expect must be in this list, and some cases depend on a word being
// absent: "knives" reduces to "knife" only because "knife" is listed and "knif" is not.
MemoryFormTables SampleFormTables() {
    MemoryFormTables t;
    const QStringList known{u"be"_s,     u"go"_s,     u"eat"_s,   u"run"_s,      u"see"_s,        u"make"_s,
                            u"like"_s,   u"stop"_s,   u"study"_s, u"play"_s,     u"visit"_s,      u"look"_s,
                            u"after"_s,  u"city"_s,   u"box"_s,   u"book"_s,     u"knife"_s,      u"leaf"_s,
                            u"child"_s,  u"church"_s, u"happy"_s, u"large"_s,    u"big"_s,        u"good"_s,
                            u"little"_s, u"far"_s,    u"old"_s,   u"travel"_s,   u"begin"_s,      u"flee"_s,
                            u"lie"_s,    u"colour"_s, u"color"_s, u"analysis"_s, u"hypothesis"_s, u"sheep"_s,
                            u"he"_s,     u"her"_s,    u"plan"_s,  u"decision"_s, u"take"_s,       u"care"_s,
                            u"of"_s,     u"open"_s};
    // The lookup in hasHeadword is an exact, case-sensitive match, and a duplicate entry collapses
    // into one.
    t.headwords = QSet<QString>(known.begin(), known.end());
    // Each pair is singular, then plural. "sheep" maps to itself, so a lookup in either direction
    // finds the same pair.
    t.plurals = {{u"child"_s, u"children"_s},    {u"knife"_s, u"knives"_s},
                 {u"leaf"_s, u"leaves"_s},       {u"sheep"_s, u"sheep"_s},
                 {u"analysis"_s, u"analyses"_s}, {u"hypothesis"_s, u"hypotheses"_s}};
    // Each row holds the base, the past text and the participle text, and several forms share one
    // comma-joined string, as in "was,were". "get" has a row here although it is not among the
    // headwords.
    t.verbs = {{u"be"_s, u"was,were"_s, u"been"_s},  {u"go"_s, u"went"_s, u"gone"_s},
               {u"eat"_s, u"ate"_s, u"eaten"_s},     {u"run"_s, u"ran"_s, u"run"_s},
               {u"begin"_s, u"began"_s, u"begun"_s}, {u"get"_s, u"got"_s, u"got,gotten"_s},
               {u"flee"_s, u"fled"_s, u"fled"_s},    {u"see"_s, u"saw"_s, u"seen"_s},
               {u"lie"_s, u"lay"_s, u"lain"_s}};
    // The class lists are keyed by the enum's integer value, which is how listHolds reads them
    // back.
    t.lists[int(FormTables::WordList::Nouns)] = {u"decision"_s, u"care"_s, u"book"_s};
    t.lists[int(FormTables::WordList::Adjectives)] = {u"good"_s, u"happy"_s};
    t.lists[int(FormTables::WordList::Verbs)] = {u"make"_s, u"take"_s, u"look"_s};
    // This one pair serves both directions through otherSpelling.
    t.variants = {{u"colour"_s, u"color"_s}};
    return t;
}
