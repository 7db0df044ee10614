// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Keeping a copy of a word database up to date with the database it was copied from, without
// losing what the program wrote into it. A user's folder of an installation and a staged program
// folder hold such copies: the content of the source database plus the tables the program writes
// (Users, LastUser, Phones). A newer source (a package upgrade, a new content build) is taken in by
// building the new copy beside the old one and renaming it into place:
//
//   copy.part   the source's content with the writable tables of the copy carried over; an
//               interrupted build leaves only this file, which the next attempt deletes first;
//   copy.old    the old copy, kept until the new one is in place; a start that finds it without
//               the copy (an interruption between the two renames) puts it back;
//   copy.stamp  the content stamp of the source the copy was last built from.
//
// The content stamp is the SHA-256 of the source file's bytes. Its size and modification time are
// kept beside it only so that an unchanged source is not read again at every start: they decide
// nothing alone, a source whose time changed but whose bytes did not is not merged again.

// The names of the three files beside a copy at `copy`.
QString PartialCopyPath(const QString& copy);
QString OldCopyPath(const QString& copy);
QString CopyStampPath(const QString& copy);

// The content stamp of the database file at `path` (hex SHA-256); empty when it cannot be read.
QString WordDatabaseStamp(const QString& path);

// Notes that the copy at `copy` now holds the content of `source` (writes copy.stamp). False when
// the note could not be written.
bool NoteCopySource(const QString& source, const QString& copy);

// Puts an old copy back when an interrupted replacement left copy.old without the copy. True when
// the copy is in place afterwards (or there was nothing to put back).
bool RecoverInterruptedCopy(const QString& copy);

// Makes the first copy of `source` at `copy` (built under the partial name and renamed into place,
// so that an interrupted copy is never taken for a database) and notes the source. Empty when
// done; else what went wrong (Chinese, for the learner), no file then being left.
QString CopyWordDatabase(const QString& source, const QString& copy);

// Builds the copy anew from `source` with the writable tables of the existing copy carried over,
// replaces the copy with it and notes the source. Empty when done; else what went wrong (Chinese,
// for the learner), the old copy then being in place and whole.
QString MergeWordDatabase(const QString& source, const QString& copy);

// Brings the copy up to date: puts back an interrupted replacement, makes the first copy when there
// is none, and merges when the content of `source` differs from what the copy was last built from
// (or that is not known). Empty when the copy is up to date afterwards; else what went wrong, as
// above: without a copy the program cannot start, with its old copy it goes on.
QString RefreshWordDatabaseCopy(const QString& source, const QString& copy);
