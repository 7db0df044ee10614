// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// The word at a place of an example as point-and-translate shows it.
struct PointedWord {
    QString word; // its headword (the base form: "go" for "went")
    QString wordClass;
    QString cnMean;
    QString phonetic;
};

// What collecting a pointed word came to.
enum class CollectOutcome {
    Added,        // now in the sentence notebook and a learning entry of its own
    AlreadyThere, // in the notebook already, or an entry of a book
    NotAdded,     // its sense could not be found, or the records refused it (reported)
};

// What point-and-translate needs of the word database and the user's records: the word at a place
// of an example and collecting it into the sentence notebook. Each operation reports its own
// failure and returns its neutral result.
class PointedWords {
public:
    virtual ~PointedWords() = default;
    // The word at `position` (as the link tables count) of example `sentId` of `sentKind`; all
    // empty when nothing is linked there.
    virtual PointedWord wordAt(qint32 sentId, int sentKind, int position) = 0;
    // Collects `word`, shown with `shownMean` (word class + meaning), from the example.
    virtual CollectOutcome collect(qint32 sentId, int sentKind, const QString& word,
                                   const QString& shownMean) = 0;
};
