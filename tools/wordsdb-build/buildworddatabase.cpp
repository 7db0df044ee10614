// SPDX-License-Identifier: GPL-3.0-or-later

#include "buildworddatabase.h"

#include "failure.h"
#include "lexiconsource.h"
#include "meaningtext.h"
#include "pinyintable.h"

#include <filesystem>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>
#include <system_error>

using namespace Qt::StringLiterals;

BuildResult BuildWordDatabase(const QString& sourceDir, const QString& outputFile,
                              const BuildOptions& options) {
    QElapsedTimer timer;
    timer.start();
    PinyinTable pinyin;
    for (const QString& file : options.pinyinFiles)
        pinyin.load(file);
    LexiconSource source = ReadLexiconSource(sourceDir, &pinyin);
    // Meanings typed as pinyin (the input method left in Chinese mode) are found by these.
    if (!pinyin.isEmpty()) {
        QSet<QString> spelled;
        for (const LexSense& sense : source.senses) {
            for (const QString& word : MeaningWords(sense.meaning)) {
                if (spelled.contains(word))
                    continue;
                spelled.insert(word);
                const QString typed = pinyin.spelling(word);
                if (!typed.isEmpty())
                    source.meaningSpellings.append({typed, word});
            }
        }
    }

    const QFileInfo target(outputFile);
    if (!QDir().mkpath(target.absolutePath()))
        throw Failure(u"cannot create the folder "_s + target.absolutePath());
    QTemporaryFile temporary(target.absoluteFilePath() + u".XXXXXX.tmp"_s);
    if (!temporary.open())
        throw Failure(u"cannot create a temporary file beside "_s + outputFile + u": "_s +
                      temporary.errorString());
    temporary.close(); // the name stays reserved; the file goes when `temporary` does, unless renamed

    BuildResult result;
    result.counts = WriteWordDatabase(source, temporary.fileName());
    std::error_code error;
    // rename() replaces the target in one step: readers see the old file or the new one.
    std::filesystem::rename(QFile::encodeName(temporary.fileName()).toStdString(),
                            QFile::encodeName(target.absoluteFilePath()).toStdString(), error);
    if (error)
        throw Failure(u"cannot rename the new database to "_s + outputFile + u": "_s +
                      QString::fromStdString(error.message()));
    temporary.setAutoRemove(false);
    // A temporary file is private to its owner; the database is an ordinary file of the program.
    QFile::setPermissions(target.absoluteFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ReadGroup | QFileDevice::ReadOther);
    result.milliseconds = timer.elapsed();
    return result;
}
