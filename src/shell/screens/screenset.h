// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "abouttab.h"
#include "backupbuttons.h"
#include "dictionarytab.h"
#include "examstab.h"
#include "helptab.h"
#include "learntab.h"
#include "pointtranslate.h"
#include "previewtab.h"
#include "recordstab.h"

#include <memory>

class LearningData;
class RecordsFigures;
class ScreenHost;
class Session;
class Speaker;
struct RunState;

// Every screen of the main window, each registered with it on construction: a new screen is one
// member here. The window, the run state, the session, the learning data, the records figures and
// the speaker outlive the set; the window owns the screens' panels.
class ScreenSet {
public:
    ScreenSet(ScreenHost& host, RunState& run, Session& session, LearningData& learningData,
              RecordsFigures& recordsFigures, Speaker& speaker);

    LearnTab learn;
    PreviewTab preview;
    ExamsTab exams;
    RecordsTab records;
    DictionaryTab dictionary;
    AboutTab about;
    HelpTab help;
    BackupButtons backup; // the bottom bar's export, import and voice import
    // Point-and-translate on the example lines of the screens above.
    std::unique_ptr<PointTranslate> pointing;
};
