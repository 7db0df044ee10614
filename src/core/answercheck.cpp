// SPDX-License-Identifier: GPL-3.0-or-later

#include "answercheck.h"

#include "failure.h"
#include "guarded.h"
#include "texthelpers.h"

#include <array>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar kBlank = u' ';
// An answer may repeat a phrase, but not beyond this many times its length.
constexpr qsizetype kMostRepetitions = 7;
// The other spelling of a word counts only when its length differs by less than this.
constexpr qsizetype kOtherSpellingLengthGap = 2;
constexpr int kInitialsFirstAndLast = 2;

// Nouns ending in 地 that are places, not adverbs: their 地 may not be left out.
constexpr std::array<QStringView, 12> kPlaceNouns = {u"目的地", u"殖民地", u"发源地", u"根据地",
                                                     u"集散地", u"所在地", u"自留地", u"栖息地",
                                                     u"沼泽地", u"出生地", u"汇集地", u"中心地"};

QString ReduceBlanks(QString text) {
    while (text.contains(u"  "_s))
        text.replace(u"  "_s, u" "_s);
    return text;
}

// Splits at `separator`; an empty text has no parts at all.
QStringList Pieces(const QString& text, QChar separator) {
    if (text.isEmpty())
        return {};
    return text.split(separator);
}

// One piece of the meaning with its word-class mark and its initials group.
struct Candidate {
    QString piece;
    QString text;     // word-class mark + piece: what is entered
    QString initials; // its group of CnPhon
    bool entered = false;
};

QList<Candidate> MeaningCandidates(const Ask& ask, const QString& oldKey) {
    QStringList pieces;
    const QStringList senses = Pieces(ask.CnMean, u'；');
    for (qsizetype s = 0; s < senses.size(); ++s) {
        QString sense = senses.at(s);
        sense.remove(QString::number(s + 1) + u'）');
        sense = DropBrackets(sense);
        sense.replace(u'，', u',');
        pieces += Pieces(sense, u',');
    }
    const QStringList groups = Pieces(ask.CnPhon, u',');
    // The initials are stored piece by piece; a meaning with more pieces has no initials to match.
    if (pieces.size() > groups.size())
        throw Failure(u"下标越界"_s);
    const QStringList enteredTexts = oldKey.split(kBlank);

    QList<Candidate> candidates;
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        Candidate c;
        c.piece = pieces.at(k);
        c.text = ask.WordClass + c.piece;
        c.initials = groups.at(k);
        c.entered = enteredTexts.contains(c.text);
        candidates.append(c);
    }
    return candidates;
}

bool EndsWithPlaceNoun(const QString& piece) {
    for (QStringView noun : kPlaceNouns) {
        if (piece.endsWith(noun))
            return true;
    }
    return false;
}

// The final 的 or 地 of an adjective or adverb may be left out of the initials.
bool MayDropLastInitial(const Ask& ask, const Candidate& c) {
    if (!c.piece.endsWith(u'的') && !c.piece.endsWith(u'地'))
        return false;
    if (ask.WordClass == u"adj." || ask.WordClass == u"adv.")
        return true;
    return ask.WordClass.isEmpty() && !EndsWithPlaceNoun(c.piece);
}

} // namespace

bool hIsRightWord(const Ask& ask, const QString& key, const SameWordLookup& sameWord) {
    return guarded(u"4075 ", u"Key:"_s + key + u","_s, false, [&] {
        if (key == ask.Word)
            return true;
        const QString other = sameWord ? sameWord(ask.Word) : QString();
        if (!other.isEmpty() && key == other &&
            qAbs(other.size() - ask.Word.size()) < kOtherSpellingLengthGap)
            return true;
        // The word typed several times over, separated by blanks or commas.
        QString text = key;
        text.replace(u',', kBlank);
        int repetitions = 0;
        for (const QString& part : ReduceBlanks(text).split(kBlank)) {
            const QString word = CutBlanks(part);
            // A trailing (or leading) comma or blank leaves an empty part, which is no answer.
            if (word.isEmpty())
                continue;
            if (word != ask.Word)
                return false;
            ++repetitions;
        }
        return repetitions > 0;
    });
}

bool hIsRightPhrase(const Ask& ask, const QString& key, const SameWordLookup& sameWord) {
    return guarded(u"4080 ", u"Key:"_s + key + u","_s, false, [&] {
        if (CutBlanks(key) == ask.Word)
            return true;
        const QString phrase = ReduceBlanks(QString(ask.Word).replace(u"..."_s, u" "_s));
        const QString answer = ReduceBlanks(QString(key).replace(u"..."_s, u" "_s));
        if (phrase == answer)
            return true;
        const QStringList words = phrase.split(kBlank);
        const QStringList parts = answer.split(kBlank);
        if (parts.size() < words.size())
            return false;
        // The answer may repeat the phrase, each word in either spelling.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QString& word = words.at(i % words.size());
            const QString& part = parts.at(i);
            if (part == word)
                continue;
            const QString other = sameWord ? sameWord(word) : QString();
            if (other.isEmpty() || part != other)
                return false;
        }
        return parts.size() % words.size() == 0;
    });
}

QString hPhrase(const Ask& ask, const QString& key) {
    return guarded(u"4015 ", u"Key:"_s + key + u","_s, QString(), [&] {
        if (key == u" ")
            return u" "_s;
        if (ask.Kind != EntryKind::Phrase || key.isEmpty())
            return QString();
        const bool endsWithBlank = key.endsWith(kBlank);
        const QString answer = ReduceBlanks(CutBlanks(key)).replace(u"……"_s, u"..."_s);
        const QString phrase = ReduceBlanks(QString(ask.Word).replace(u'…', kBlank));
        const QStringList parts = answer.split(kBlank);
        const QStringList words = phrase.split(kBlank);
        if (parts.size() - 1 > kMostRepetitions * (words.size() - 1))
            return u"单词个数太多！"_s;

        QStringList expanded;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QString& part = parts.at(i);
            const QString& word = words.at(i % words.size());
            // The last letter is expanded only once the blank after it was typed.
            const bool finished = i < parts.size() - 1 || endsWithBlank;
            const bool initial = part.size() == 1 && !word.isEmpty() && part.front() == word.front();
            expanded.append(initial && finished ? word : part);
        }
        QString result = CutBlanks(expanded.join(kBlank));
        if (endsWithBlank)
            result += kBlank;
        return result;
    });
}

bool hIsRightMean(const Ask& ask, const QString& key, const QString& oldKey, QString& enterMean) {
    return guarded(u"4065 ", u"Key:"_s + key + u",OldKey:"_s + oldKey + u","_s, false, [&] {
        enterMean.clear();
        const QString typed = key.toLower().remove(kBlank);
        const QList<Candidate> candidates = MeaningCandidates(ask, oldKey);

        // A match with a meaning not yet entered is accepted at once; a match with one already
        // entered is remembered.
        bool matched = false;
        QString lastMatched;
        auto accept = [&](const Candidate& c) {
            if (!c.entered) {
                enterMean = c.text;
                return true;
            }
            matched = true;
            lastMatched = c.text;
            return false;
        };

        for (const Candidate& c : candidates) {
            if (c.initials == typed && accept(c))
                return true;
        }
        for (const Candidate& c : candidates) {
            const QString& g = c.initials;
            if (g.size() >= kInitialsFirstAndLast && QString(g.front()) + g.back() == typed && accept(c))
                return true;
        }
        for (const Candidate& c : candidates) {
            const QString& g = c.initials;
            if (g.size() >= kInitialsFirstAndLast && MayDropLastInitial(ask, c) && g.chopped(1) == typed &&
                accept(c))
                return true;
        }
        if (!matched)
            return false;
        // Only meanings already entered match: while the typing may still grow into another
        // meaning's initials, it is not an answer yet.
        for (const Candidate& c : candidates) {
            if (!c.entered && c.initials.startsWith(typed))
                return false;
        }
        enterMean = lastMatched;
        return true;
    });
}

bool hHaveFirstD(const Ask& ask, const QString& key) {
    for (const QString& group : Pieces(ask.CnPhon, u',')) {
        if (group.startsWith(u'd') && !group.startsWith(key))
            return true;
    }
    return false;
}

QString hFirstPinyin(const Ask& ask) {
    return guarded(u"4000 ", u"CnPhon:"_s + ask.CnPhon + u","_s, QString(), [&] {
        QStringList hints;
        for (const QString& group : Pieces(ask.CnPhon, u',')) {
            if (group.size() == 1)
                hints.append(u"=1"_s);
            else
                hints.append(group.left(1) + QString::number(group.size()));
        }
        return hints.join(u'；');
    });
}
