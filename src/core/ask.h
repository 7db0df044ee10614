// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// One question: one learning item (meaning, spelling or dictation) of one entry, i.e. one row of
// MeanRec, WordRec or DictRec. It carries what the entry is, what its record said when the group
// was composed, and what happens to it while the group runs. Members are public: the composition,
// the screens and the scoring all read and write them.
//
// Fractional members are float because the scores and times are single precision: results that
// land exactly on a boundary (a pass threshold, a rounding tie) must come out as they always have.
class Ask {
public:
    // --- identity
    qint32 RecID = 0;   // row of the record table of the group's learning item
    qint32 ItemID = 0;  // the entry's ItemID in its book table
    qint32 IndexID = 0; // headword index number (record column PXBH)
    qint32 TitleID = 0; // position of the entry in its book
    QString WordIDs;    // word IDs joined by commas, without outer commas
    qint32 WordID = 0;  // the word whose example sentence is shown
    EntryKind Kind = EntryKind::Word;
    int BookID = 0; // 0 = the sentence notebook
    QString BookName;
    qint32 ID = 0;    // row ID in the book table (preview)
    int Sequence = 0; // 1-based position in the group at composition

    // --- content shown to the learner
    QString Word;
    QString CnMean;
    QString WordClass;
    QString CnPhon; // comma list of the pinyin initials of the meaning pieces
    QString EnPhon;
    QString Etymon;
    QString EtymonMean;
    QString Gouci;
    QString HardMeans;
    QString EnSent;
    QString CnSent;
    qint32 SentID = 0;
    int SentKind = 0;
    QList<int> jPlace; // positions of the word in the example sentence
    QString VoiceFile;
    bool Illegal = false; // the entry cannot be asked

    // --- tests
    QString TestTitle;
    QString TestAnswer;
    QString TestKey;
    QStringList jLeisiWord;
    QVariantList jTestOpts;

    // --- learning history, copied from the record at composition
    int Times = 0;           // Cs
    float LastSuxidu = 0.0f; // Suxi
    float Grips = 0.0f;      // Jfs
    float LastGrip = 0.0f;   // Ljf
    float PrevGrip = 0.0f;   // Pjf
    qint32 LastJg = 0;       // Jg
    qint32 PrevJg = 0;       // Pjg
    float AverSk = 0.0f;     // Sk
    bool Del = false;        // Sc
    QDateTime LastDate;      // Riqi1
    int JgHours = 0;         // whole hours from LastDate to composition

    // --- running state within the group
    float Grip = 0.0f;
    float Jindu = 0.0f;
    float Jindus = 0.0f;
    int KeyCnts = 0;
    int Errors = 0;
    float NewSuxidu = 0.0f; // -1 = not set by hand
    float Suxidu = 0.0f;
    qint32 NextJg = 0;
    int LearnOver = 0;

    // --- per attempt (reset by Job::GetAsk)
    float InGrip = 0.0f; // -1 = not measured yet
    bool Mistaken = false;
    AnswerVerdict IsRight = AnswerVerdict::NotJudged;
    bool GoNext = false;
    bool Jumped = false;
    bool Thought = false;
    int KeyCnt = 0;
    int BackCnt = 0;
    float BackTime = 0.0f;
    float StartT = 0.0f;
    float StartKey = 0.0f;
    float PrevKeyTime = 0.0f;
    float EndT = 0.0f;
    float StartFind = 0.0f;
    float EndFind = 0.0f;
    float FindTime = 0.0f;
    float StdTime1 = 0.0f;
    float MinTime1 = 0.0f;
    float StdTime2 = 0.0f;
    float MinTime2 = 0.0f;
    float RealTime1 = 0.0f;
    float RealTime2 = 0.0f;
    float RealTime = 0.0f;

    // Clears the measurements of one attempt before the question is shown again; the values that
    // accumulate over the group (Jindus, Grip, Errors, a hand-set familiarity) stay.
    void ResetAttempt();
};
