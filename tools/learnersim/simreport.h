// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learnersim.h"

#include <QJsonObject>
#include <QList>
#include <QTextStream>

// Everything one run of the simulator found.
struct SimulationReport {
    SimulationSettings Settings;
    QList<ProfileRun> Profiles;
    LoadSettings Load;
    QList<LoadDay> LoadDays;
    int SequenceLength = 0;
    QList<std::pair<LearningItem, ErrorPassCount>> ErrorPasses; // per learning item
};

// An interval for people: "12m", "5.0h" under a day, "2.8d" from a day on.
QString IntervalText(double days);

// The tables: one line per profile and learning item, the reviews of the load run per day and the
// count of passes on a failed answer. `details` adds every answer of every profile.
void WriteText(QTextStream& out, const SimulationReport& report, bool details);

// The same as one JSON object, every answer included.
QJsonObject ReportJson(const SimulationReport& report);
