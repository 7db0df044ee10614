// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The messages about an incomplete voice library. They name the command that builds this
// installation's library (`buildCommand`, see voicebuild.h); without one they only say what is
// missing.

// Shown when a word to be heard has no recording.
QString VoiceLibraryMessage(const QString& buildCommand);
// Shown when dictation cannot start for want of recordings.
QString DictationVoiceMessage(const QString& buildCommand);
// Shown instead of a voice import when the voice library is an installation's shared one in
// `sharedFolder`, which no learner may change.
QString InstalledVoicesMessage(const QString& sharedFolder, const QString& buildCommand);
