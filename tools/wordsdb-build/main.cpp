// SPDX-License-Identifier: GPL-3.0-or-later

// wordsdb-build: writes the word database Words7.dat from a lexicon source folder (FORMAT.md).
#include "buildworddatabase.h"
#include "failure.h"
#include "sourceerror.h"

#include <cstdio>
#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Callers can tell failures apart by exit code: 1 when the source folder has a bad row
// (SourceError), 2 for a wrong command line, 3 when the build fails otherwise (Failure).
enum ExitCode { Success = 0, BadInput = 1, BadCommandLine = 2, CannotWrite = 3 };

void printLine(FILE* stream, const QString& text) {
    // The newline is appended before the UTF-8 conversion, so each message goes out as one
    // complete line.
    std::fputs(qUtf8Printable(text + u'\n'), stream);
}

int usage() {
    printLine(stderr, u"usage: wordsdb-build [--pinyin FILE]... SOURCE_DIR OUTPUT_FILE"_s);
    return BadCommandLine;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    BuildOptions options;
    QStringList positional;
    // Arguments are taken from the front: "--pinyin" consumes the next argument as its file and
    // may be repeated, any other "--" option is rejected, and everything else is positional, in
    // order.
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == u"--pinyin"_s) {
            if (arguments.isEmpty())
                return usage();
            options.pinyinFiles.append(arguments.takeFirst());
        } else if (argument == u"--help"_s || argument == u"-h"_s) {
            // Help prints the usage text to stderr like an error, but the exit code is Success.
            usage();
            return Success;
        } else if (argument.startsWith(u"--"_s)) {
            return usage();
        } else {
            positional.append(argument);
        }
    }
    if (positional.size() != 2)
        return usage();

    try {
        const BuildResult result = BuildWordDatabase(positional[0], positional[1], options);
        qint64 rows = 0;
        // Rows are summed over all tables; for example, counts of 3 and 5 in two tables print "2
        // tables, 8 rows".
        for (const auto& [table, count] : result.counts)
            rows += count;
        printLine(stdout, u"%1: %2 tables, %3 rows in %4 ms"_s.arg(positional[1])
                              .arg(result.counts.size())
                              .arg(rows)
                              .arg(result.milliseconds));
        return Success;
    } catch (const SourceError& e) {
        printLine(stderr, e.text());
        return BadInput;
    } catch (const Failure& f) {
        printLine(stderr, u"wordsdb-build: "_s + f.description());
        return CannotWrite;
    }
}
