// SPDX-License-Identifier: GPL-3.0-or-later

// voicesbuild: speaks the voice library of the program folder with espeak-ng.
//
//   voicesbuild --app-dir DIR                       entries of DIR/Words7.dat
//   voicesbuild --app-dir DIR --words-dir FOLDER    entries of FOLDER/Words7.dat
//   voicesbuild --app-dir DIR --word-list FILE      entries of a plain list, one per line
//
// writes DIR/Voices/<voice name>.wav for every headword and phrase, DIR/Letters/a.wav … z.wav and
// DIR/dict.wav. Files that exist are kept, so a second run only fills what is missing.
#include "failure.h"
#include "voicebuilder.h"
#include "voiceplan.h"
#include "wordsource.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

constexpr int kExitBadInput = 1;
constexpr int kExitFailed = 2;
// Entries named one by one in the closing summary; longer lists are cut.
constexpr qsizetype kListedEntries = 20;
constexpr double kMillisecondsPerSecond = 1000.0;

void listEntries(QTextStream& out, const QString& title, const QStringList& entries) {
    if (entries.isEmpty())
        return;
    out << title << u": "_s << entries.size() << Qt::endl;
    for (qsizetype i = 0; i < entries.size() && i < kListedEntries; ++i)
        out << u"  "_s << entries[i] << Qt::endl;
    if (entries.size() > kListedEntries)
        out << u"  …"_s << Qt::endl;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"voicesbuild"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Speaks the voice library (Voices/, Letters/, dict.wav) with espeak-ng."_s);
    parser.addHelpOption();
    const QCommandLineOption databaseOption(
        u"words-dir"_s, u"Folder of the Words7.dat whose entries are spoken (default: the program folder)."_s,
        u"folder"_s);
    const QCommandLineOption listOption(u"word-list"_s, u"UTF-8 file with one headword or phrase per line."_s,
                                        u"file"_s);
    const QCommandLineOption folderOption(u"app-dir"_s, u"Program folder that receives the files."_s,
                                          u"folder"_s);
    parser.addOptions({databaseOption, listOption, folderOption});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.isSet(folderOption) || (parser.isSet(databaseOption) && parser.isSet(listOption))) {
        err << u"voicesbuild: give --app-dir and at most one of --words-dir or --word-list (see --help)"_s
            << Qt::endl;
        return kExitBadInput;
    }

    QStringList entries;
    try {
        entries = parser.isSet(listOption)
                      ? ReadWordList(parser.value(listOption))
                      : ReadWordDatabase(parser.isSet(databaseOption) ? parser.value(databaseOption)
                                                                      : parser.value(folderOption));
    } catch (const Failure& failure) {
        err << u"voicesbuild: "_s << failure.description() << Qt::endl;
        return kExitBadInput;
    }

    const VoicePlan plan = PlanEntryVoices(entries);
    QList<VoiceTask> tasks = PlanFixedVoices();
    tasks.append(plan.tasks);
    out << u"voices: %1 entries, %2 files to check in %3"_s.arg(entries.size())
               .arg(tasks.size())
               .arg(parser.value(folderOption))
        << Qt::endl;

    QElapsedTimer clock;
    clock.start();
    VoiceBuildCounts counts;
    try {
        VoiceBuilder builder(QDir(parser.value(folderOption)), out);
        counts = builder.build(tasks);
    } catch (const Failure& failure) {
        err << u"voicesbuild: "_s << failure.description() << Qt::endl;
        return kExitFailed;
    }
    out << u"voices: done in %1 s"_s.arg(double(clock.elapsed()) / kMillisecondsPerSecond, 0, 'f', 1)
        << Qt::endl;
    listEntries(err, u"voicesbuild: entries whose voice-file name cannot be a file name"_s,
                plan.unusableEntries);
    listEntries(err, u"voicesbuild: texts without sound"_s, counts.unspoken);
    return 0;
}
