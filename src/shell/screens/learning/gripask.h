// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <QString>
#include <QtGlobal>

// One entry of a finished group, across its passes: what the group-end summary counts. A score of
// -1 marks a learning item that was not asked (or was deleted) in this group.
struct GripAsk {
    qint32 RecID = 0;
    QString Word;
    QString CnMean; // word class followed by the meaning
    int BookID = 0;
    QString BookName;
    qint32 WordID = 0;
    EntryKind Kind = EntryKind::Word;
    qint32 IndexID = 0;
    qint32 ItemID = 0;

    // meaning
    float CnGrip = -1.0f;
    float CnGrips = 0.0f;
    float CnSuxidu = 0.0f;
    bool CnDel = false;
    // spelling
    float EnGrip = -1.0f;
    float EnGrips = 0.0f;
    float EnSuxidu = 0.0f;
    bool EnDel = false;
    // dictation
    float DictGrip = -1.0f;
    float DictGrips = 0.0f;
    float DictSuxidu = 0.0f;
    bool DictDel = false;
};
