// SPDX-License-Identifier: GPL-3.0-or-later

#include "meantestinfo.h"

#include "guarded.h"
#include "vocabulary.h"

using namespace Qt::StringLiterals;

namespace {

// The sentence, its words and its notes are looked up as example sentences (not short phrases).
constexpr int kSentence = 1;

} // namespace

void GetMeanTestInfo(MeanTestLookups& lookups, Ask& ask) {
    guarded(u"7170 ", u","_s, [&] {
        const qint32 senseId = ask.WordID;
        const EntryKind kind = ask.Kind;
        QString wordClass;
        QString word;
        QString cnMean;
        lookups.GetTestWordInfo2(senseId, kind, wordClass, word, cnMean);
        qint32 sentId = 0;
        // The kind returned by GetExamSentID is stored only in ask.SentKind; every later lookup
        // passes kSentence.
        int sentKind = kSentence;
        lookups.GetExamSentID(senseId, kind, sentId, sentKind);
        QString enSent;
        QString cnSent;
        lookups.GetSentInfo(sentId, kSentence, enSent, cnSent);
        const QList<int> places = lookups.GetPlace(kind, senseId, sentId, kSentence);
        // The sense's own ID goes in as text, so that its notes are left out of the hard-word
        // notes.
        const QString hardMeans = lookups.hHardWordMean(sentId, kSentence, QString::number(senseId), kind);
        const QStringList choices = lookups.GetLeisiword(senseId, sentId, word, kind);

        // The fields of `ask` are written only after every lookup has returned. A lookup that
        // throws inside guarded therefore leaves the question unchanged.
        ask.Word = word;
        ask.WordClass = wordClass;
        ask.CnMean = cnMean;
        ask.SentID = sentId;
        ask.SentKind = sentKind;
        ask.EnSent = enSent;
        ask.CnSent = cnSent;
        ask.jPlace = places;
        ask.HardMeans = hardMeans;
        ask.jLeisiWord = choices;
    });
}
