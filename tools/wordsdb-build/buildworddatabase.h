// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "worddbwriter.h"

#include <QString>
#include <QStringList>

struct BuildOptions {
    // Pinyin tables that fill empty PartPhone fields.
    QStringList pinyinFiles;
};

struct BuildResult {
    TableCounts counts;
    qint64 milliseconds = 0;
};

// Builds the word database `outputFile` from the source folder `sourceDir` (FORMAT.md). The file is
// written under a temporary name beside it and renamed over `outputFile` only when the whole build
// succeeded, so a failure leaves an existing file untouched and no half-written one. Bad input is
// thrown as SourceError, a failure to write as Failure.
BuildResult BuildWordDatabase(const QString& sourceDir, const QString& outputFile,
                              const BuildOptions& options = {});
