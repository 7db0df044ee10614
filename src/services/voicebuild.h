// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "programfolder.h"

#include <QString>

// How this installation builds its voice library, named where the program finds the library
// incomplete. The library is spoken by the voice builder (voicesbuild) from the word database; it
// writes into a program folder, so an installation's shared library is built by the administrator.

// The voice builder for a program in `executableFolder`: the one an installation puts beside it
// (…/lib/yuhuibaohe/voicesbuild for …/bin), else `builtBuilder` (the one of the build tree the
// program was built in). Empty when neither exists.
QString VoiceBuilderProgram(const QString& executableFolder, const QString& builtBuilder);
// The same with the build tree's builder of this build.
QString VoiceBuilderProgram(const QString& executableFolder);

// The command line that speaks the voice library of `place` with `builder`: in installed mode into
// the shared folder `sharedFolder`, run as the administrator; in portable mode into the program
// folder itself. Paths that a shell would split are quoted. Empty when `builder` is empty.
QString VoiceBuildCommand(const ProgramFolder& place, const QString& sharedFolder, const QString& builder);

// `text` as one word of a shell command line: as it is when it holds only plain characters, else
// in single quotes.
QString ShellWord(const QString& text);
