// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists.h"

#include <QSet>

using namespace Qt::StringLiterals;

// Exact membership test with no case folding, so callers must pass lower-case text. The set covers
// articles, possessive words, demonstratives, quantifiers and question determiners.
bool IsDeterminer(const QString& lower) {
    static const QSet<QString> words = {
        u"a"_s,     u"an"_s,    u"the"_s,  u"my"_s,      u"your"_s,   u"his"_s,     u"her"_s,   u"its"_s,
        u"our"_s,   u"their"_s, u"this"_s, u"that"_s,    u"these"_s,  u"those"_s,   u"some"_s,  u"any"_s,
        u"no"_s,    u"every"_s, u"each"_s, u"another"_s, u"either"_s, u"neither"_s, u"which"_s, u"what"_s,
        u"whose"_s, u"much"_s,  u"many"_s, u"several"_s, u"few"_s,    u"one's"_s,   u"tom's"_s, u"such"_s,
    };
    return words.contains(lower);
}

// Forms of be, including contractions and negations, plus get, become, seem, look and feel, each
// with only some of its inflections.
bool IsLinkingVerb(const QString& lower) {
    static const QSet<QString> words = {
        u"am"_s,      u"is"_s,    u"are"_s,    u"was"_s,    u"were"_s,    u"be"_s,     u"been"_s,
        u"being"_s,   u"i'm"_s,   u"you're"_s, u"he's"_s,   u"she's"_s,   u"it's"_s,   u"we're"_s,
        u"they're"_s, u"get"_s,   u"gets"_s,   u"got"_s,    u"getting"_s, u"become"_s, u"became"_s,
        u"seem"_s,    u"seems"_s, u"seemed"_s, u"look"_s,   u"looks"_s,   u"looked"_s, u"feel"_s,
        u"feels"_s,   u"isn't"_s, u"aren't"_s, u"wasn't"_s, u"weren't"_s,
    };
    return words.contains(lower);
}

// Intensifiers and comparison words, and also "how", so "how big" counts like "very big".
bool IsDegreeWord(const QString& lower) {
    static const QSet<QString> words = {u"very"_s,   u"so"_s,     u"too"_s,       u"quite"_s,
                                        u"rather"_s, u"really"_s, u"extremely"_s, u"pretty"_s,
                                        u"more"_s,   u"most"_s,   u"less"_s,      u"how"_s};
    return words.contains(lower);
}

// Words that usually come right before a verb: the infinitive to, modals, do forms and their
// negations, subject pronouns with 'll contractions, please, not, and a few frequency adverbs.
bool IsVerbLead(const QString& lower) {
    static const QSet<QString> words = {
        u"to"_s,      u"will"_s,   u"would"_s,   u"can"_s,     u"could"_s,    u"shall"_s,    u"should"_s,
        u"may"_s,     u"might"_s,  u"must"_s,    u"do"_s,      u"does"_s,     u"did"_s,      u"don't"_s,
        u"doesn't"_s, u"didn't"_s, u"can't"_s,   u"won't"_s,   u"couldn't"_s, u"wouldn't"_s, u"shouldn't"_s,
        u"let's"_s,   u"i"_s,      u"you"_s,     u"he"_s,      u"she"_s,      u"we"_s,       u"they"_s,
        u"i'll"_s,    u"you'll"_s, u"we'll"_s,   u"they'll"_s, u"please"_s,   u"never"_s,    u"not"_s,
        u"often"_s,   u"always"_s, u"usually"_s,
    };
    return words.contains(lower);
}

// A short list of common prepositions, matched exactly. Words such as "up", "off" or "around" are
// not in it.
bool IsPreposition(const QString& lower) {
    static const QSet<QString> words = {u"in"_s,     u"on"_s,      u"at"_s,      u"of"_s,     u"for"_s,
                                        u"with"_s,   u"from"_s,    u"by"_s,      u"about"_s,  u"into"_s,
                                        u"under"_s,  u"without"_s, u"through"_s, u"during"_s, u"after"_s,
                                        u"before"_s, u"over"_s,    u"between"_s};
    return words.contains(lower);
}

// A broad set that includes articles, prepositions and particles, conjunctions, pronouns, a few
// auxiliaries, and dictionary placeholders such as sb and sth. WordFormation::compound rejects any
// half found here.
bool IsFunctionWord(const QString& lower) {
    static const QSet<QString> words = {
        u"a"_s,         u"an"_s,      u"the"_s,     u"to"_s,      u"of"_s,     u"in"_s,      u"on"_s,
        u"at"_s,        u"by"_s,      u"for"_s,     u"with"_s,    u"from"_s,   u"up"_s,      u"down"_s,
        u"out"_s,       u"off"_s,     u"over"_s,    u"into"_s,    u"onto"_s,   u"about"_s,   u"as"_s,
        u"and"_s,       u"or"_s,      u"but"_s,     u"so"_s,      u"than"_s,   u"that"_s,    u"this"_s,
        u"it"_s,        u"be"_s,      u"is"_s,      u"are"_s,     u"not"_s,    u"no"_s,      u"all"_s,
        u"one"_s,       u"one's"_s,   u"oneself"_s, u"sb"_s,      u"sth"_s,    u"sb's"_s,    u"somebody"_s,
        u"something"_s, u"someone"_s, u"do"_s,      u"have"_s,    u"get"_s,    u"back"_s,    u"away"_s,
        u"off"_s,       u"through"_s, u"under"_s,   u"after"_s,   u"before"_s, u"if"_s,      u"there"_s,
        u"what"_s,      u"which"_s,   u"who"_s,     u"how"_s,     u"then"_s,   u"too"_s,     u"very"_s,
        u"much"_s,      u"more"_s,    u"most"_s,    u"any"_s,     u"some"_s,   u"such"_s,    u"well"_s,
        u"i"_s,         u"you"_s,     u"he"_s,      u"she"_s,     u"we"_s,     u"they"_s,    u"me"_s,
        u"him"_s,       u"her"_s,     u"us"_s,      u"them"_s,    u"my"_s,     u"your"_s,    u"his"_s,
        u"its"_s,       u"our"_s,     u"their"_s,   u"doing"_s,   u"along"_s,  u"around"_s,  u"against"_s,
        u"upon"_s,      u"without"_s, u"within"_s,  u"between"_s, u"among"_s,  u"towards"_s, u"toward"_s,
    };
    return words.contains(lower);
}

// Articles, every form of be, to and of, conjunctions, and the personal pronouns in subject,
// object and possessive forms.
bool IsGrammarWord(const QString& lower) {
    static const QSet<QString> words = {
        u"a"_s,    u"an"_s,    u"the"_s,  u"be"_s,    u"am"_s,     u"is"_s,   u"are"_s,   u"was"_s, u"were"_s,
        u"been"_s, u"being"_s, u"to"_s,   u"of"_s,    u"and"_s,    u"or"_s,   u"nor"_s,   u"but"_s, u"than"_s,
        u"i"_s,    u"me"_s,    u"my"_s,   u"mine"_s,  u"you"_s,    u"your"_s, u"yours"_s, u"he"_s,  u"him"_s,
        u"his"_s,  u"she"_s,   u"her"_s,  u"hers"_s,  u"it"_s,     u"its"_s,  u"we"_s,    u"us"_s,  u"our"_s,
        u"ours"_s, u"they"_s,  u"them"_s, u"their"_s, u"theirs"_s,
    };
    return words.contains(lower);
}

bool IsPossessive(const QString& lower) {
    static const QSet<QString> words = {u"my"_s,  u"your"_s,  u"his"_s,   u"her"_s,  u"its"_s,
                                        u"our"_s, u"their"_s, u"one's"_s, u"whose"_s};
    // Any word ending in 's or s' also counts. For example, "teacher's" and "teachers'" return
    // true even though neither is listed.
    return words.contains(lower) || lower.endsWith(u"'s"_s) || lower.endsWith(u"s'"_s);
}

bool IsReflexive(const QString& lower) {
    // The nine reflexive pronouns, including oneself.
    static const QSet<QString> words = {u"myself"_s,     u"yourself"_s,   u"himself"_s,
                                        u"herself"_s,    u"itself"_s,     u"ourselves"_s,
                                        u"yourselves"_s, u"themselves"_s, u"oneself"_s};
    return words.contains(lower);
}

bool IsBeForm(const QString& lower) {
    // Besides the full and negated forms, the bare clitics 'm, 're and 's are listed, so they
    // match only when they appear as separate tokens.
    static const QSet<QString> words = {u"am"_s,     u"is"_s,      u"are"_s,   u"was"_s,   u"were"_s,
                                        u"be"_s,     u"been"_s,    u"being"_s, u"isn't"_s, u"aren't"_s,
                                        u"wasn't"_s, u"weren't"_s, u"'m"_s,    u"'re"_s,   u"'s"_s};
    return words.contains(lower);
}

bool IsObjectPronoun(const QString& lower) {
    // Object and reflexive pronouns. "you", "her" and "it" are not in the set, so they never count
    // here.
    static const QSet<QString> words = {u"me"_s,       u"him"_s,      u"us"_s,      u"them"_s,
                                        u"myself"_s,   u"himself"_s,  u"herself"_s, u"themselves"_s,
                                        u"yourself"_s, u"ourselves"_s};
    return words.contains(lower);
}

bool IsSubjectPronoun(const QString& lower) {
    // Seven subject pronouns, including "you" and "it".
    static const QSet<QString> words = {u"i"_s, u"you"_s, u"he"_s, u"she"_s, u"we"_s, u"they"_s, u"it"_s};
    return words.contains(lower);
}
