// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <QString>

class Session;

// Reminds the learner at start-up to back up his records when the last backup is 10 or more days
// old. On Yes, `chooseFile` asks where to save (an empty answer cancels); the records file is
// copied there as the export copies it (RecordsBackup::copyRecords), replacing a file of that name,
// and today is noted as the day of the last backup.
// Failures after the answer Yes are ignored: the start-up goes on. True when the learner
// answered Yes.
bool RemindBackup(Session& session, const std::function<QString()>& chooseFile);

// The file dialog of the reminder: a save-file dialog for ".dat" files.
QString ChooseBackupFile();
