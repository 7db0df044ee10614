// contentconvert: builds the source folder of the real word database from open data.
//
//   contentconvert --ecdict DIR [--sentences FILE] [--hints DIR] [--credits FILE] [--figures FILE] --out DIR
//
// DIR of --ecdict holds ECDICT's ecdict.csv, lemma.en.txt, resemble.txt and wordroot.txt (the npm
// package's assets folder). Without --sentences the books get collocations from ECDICT only; a
// --sentences file that is missing or damaged stops the converter.
#include "contentbuilder.h"
#include "failure.h"
#include "sourcewriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Builds the source folder of the word database from open data."_s);
    parser.addHelpOption();
    const QCommandLineOption ecdict(u"ecdict"_s, u"Folder of ECDICT's data files."_s, u"dir"_s);
    const QCommandLineOption sentences(u"sentences"_s, u"English-Chinese sentence pairs."_s, u"file"_s);
    const QCommandLineOption hints(u"hints"_s, u"Folder of help texts (*.txt)."_s, u"dir"_s);
    const QCommandLineOption credits(u"credits"_s, u"Where to write the sentence credits."_s, u"file"_s);
    const QCommandLineOption figures(u"figures"_s, u"Where to write the figures for the report."_s,
                                     u"file"_s);
    const QCommandLineOption out(u"out"_s, u"The source folder to write."_s, u"dir"_s);
    parser.addOptions({ecdict, sentences, hints, credits, figures, out});
    parser.process(app);

    QTextStream err(stderr);
    if (!parser.isSet(ecdict) || !parser.isSet(out)) {
        err << u"contentconvert: --ecdict and --out are required"_s << Qt::endl;
        return 2;
    }
    QTextStream log(stdout);
    try {
        const ContentModel model = BuildContent({parser.value(ecdict), parser.value(sentences)}, log);
        WriteSourceFolder(model, parser.value(out), parser.value(hints));
        if (parser.isSet(credits))
            WriteSentenceCredits(model, parser.value(credits));
        if (parser.isSet(figures))
            WriteContentFigures(model, parser.value(figures));
        log << u"source folder written: "_s << parser.value(out) << Qt::endl;
    } catch (const Failure& failure) {
        err << u"contentconvert: "_s << failure.description() << Qt::endl;
        return 1;
    }
    return 0;
}
