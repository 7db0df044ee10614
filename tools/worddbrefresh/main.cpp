// SPDX-License-Identifier: GPL-3.0-or-later

// worddbrefresh: brings a copy of the word database up to date with its source.
//
//   worddbrefresh SOURCE COPY
//
// Makes the first copy when COPY is missing; else, when SOURCE's content differs from what COPY was
// last built from, builds COPY anew from SOURCE with COPY's users, last user and voice flag carried
// over (see worddbrefresh.h). Exit status 0 when COPY is up to date, 1 when it could not be (the
// old COPY then stays whole), 2 for a wrong command line.
#include "worddbrefresh.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 2) {
        err << u"usage: worddbrefresh SOURCE COPY"_s << Qt::endl;
        return 2;
    }
    const QString& source = arguments[0];
    const QString& copy = arguments[1];
    if (!QFileInfo(source).isFile()) {
        err << u"worddbrefresh: no word database at "_s << source << Qt::endl;
        return 1;
    }
    const QString stampBefore = QFileInfo::exists(copy) ? WordDatabaseStamp(copy) : QString();
    const QString problem = RefreshWordDatabaseCopy(source, copy);
    if (!problem.isEmpty()) {
        err << u"worddbrefresh: "_s << problem << Qt::endl;
        return 1;
    }
    QTextStream out(stdout);
    out << (stampBefore == WordDatabaseStamp(copy) ? u"The word database is up to date: "_s
                                                   : u"Staged the word database: "_s)
        << copy << Qt::endl;
    return 0;
}
