// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the program keeps its files. Two modes, one program:
// - portable: one writable folder holds everything — the word database, the pictures, texts and
//   voices, and the learners' records files (the staged build/app/, a copied folder, --data-dir);
// - installed: the program files lie read-only in a shared folder (…/share/yuhuibaohe/), and each
//   desktop user gets a folder of his own (…/yuhuibaohe/ under $XDG_DATA_HOME) holding his copy of the
//   word database (which keeps the tables the program writes: users, last user, voice flag), his
//   records files, and links to the shared pictures, texts, letters and voices.
// The mode follows from whether the folder that holds the program files is writable.
struct ProgramFolder {
    QString folder;         // the program folder the run works in, with a trailing "/"
    bool installed = false; // whether it is a user's folder beside a shared, read-only one
    QString problem; // why the folder could not be prepared (Chinese, for the learner); empty when ready
};

// The folder holding the program files for an executable in `executableFolder`: that folder itself
// when it holds the word database (a portable folder), else the shared folder of an installation
// (`executableFolder`/../share/yuhuibaohe). Empty when neither holds one.
QString SharedProgramFolder(const QString& executableFolder);

// Chooses the program folder: `dataDirOption` when given (always portable); else the shared folder
// when it is writable; else the user's folder `userDataFolder`, prepared from the shared one.
ProgramFolder ChooseProgramFolder(const QString& dataDirOption, const QString& executableFolder,
                                  const QString& userDataFolder);

// Prepares a user's folder from the shared one: the word database copied once (built under a
// temporary name and renamed into place, so that an interrupted copy is never taken for a database),
// and a link to each shared subfolder (Image, Text, Letters, Voices) that is missing or stale.
// Returns an empty text when the folder is ready, else what went wrong.
QString PrepareUserFolder(const QString& sharedFolder, const QString& userFolder);

// Takes a newer shared word database into the user's copy (worddbrefresh.h: his users, last user
// and voice flag are kept). Run only once this run holds the program folder (SingleInstance), so
// that no other run has the copy open while it is replaced. Empty when the copy is up to date; else
// what went wrong (Chinese, for the learner), the old copy then being in place and whole.
QString UpdateUserWordDatabase(const QString& sharedFolder, const QString& userFolder);
