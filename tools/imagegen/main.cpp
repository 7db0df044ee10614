// imagegen: draws every picture of the program's "Image" folder as a JPEG file.
//
//   imagegen OUTDIR               writes the pictures into OUTDIR (created when missing)
//   imagegen OUTDIR --preview DIR also writes a contact sheet and window mock-ups into DIR
//
// Runs without a display: the offscreen platform is chosen unless the caller picked another.
#include "paintkit.h"
#include "picturetable.h"
#include "preview.h"

#include <cstdio>
#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

constexpr int JpegQuality = 92;

void complain(const QString& message) {
    std::fprintf(stderr, "imagegen: %s\n", qPrintable(message));
}

// Written beside the target and renamed over it: a failed run leaves the earlier picture whole, and
// a picture that shares its file with another name (a hard link) does not change under that name.
bool writeJpeg(const QImage& image, const QString& path) {
    QSaveFile file(path);
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(JpegQuality);
    writer.setOptimizedWrite(true);
    QString error;
    if (!file.open(QIODevice::WriteOnly))
        error = file.errorString();
    else if (!writer.write(image))
        error = writer.errorString();
    else if (!file.commit())
        error = file.errorString();
    else
        return true;
    complain(u"cannot write "_s + path + u": "_s + error);
    return false;
}

bool writePreview(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        complain(u"cannot create "_s + folder);
        return false;
    }
    const QDir dir(folder);
    const std::pair<imagegen::MockScreen, QString> mocks[] = {
        {imagegen::MockScreen::StartPage, u"mock-start.png"_s},
        {imagegen::MockScreen::Question, u"mock-question.png"_s},
        {imagegen::MockScreen::BookChoice, u"mock-books.png"_s},
        {imagegen::MockScreen::Exam, u"mock-exam.png"_s},
        {imagegen::MockScreen::Help, u"mock-help.png"_s},
    };
    bool ok = imagegen::contactSheet().save(dir.filePath(u"sheet.png"_s));
    for (const auto& [screen, name] : mocks)
        ok = imagegen::windowMock(screen).save(dir.filePath(name)) && ok;
    if (!ok)
        complain(u"cannot write the preview into "_s + folder);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"imagegen"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Draws the pictures of the program's Image folder."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"outdir"_s, u"Folder that receives the JPEG files."_s);
    const QCommandLineOption preview(
        u"preview"_s, u"Also write a contact sheet and window mock-ups into <dir>."_s, u"dir"_s);
    parser.addOption(preview);
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        complain(u"expected one output folder"_s);
        return 2;
    }

    // Captions drawn in a fallback face would ship as boxes or in the wrong style: stop instead.
    if (!QFontDatabase::families().contains(imagegen::captionFamily())) {
        complain(u"font family \""_s + imagegen::captionFamily() + u"\" is not installed (fonts-noto-cjk)"_s);
        return 1;
    }

    const QString outdir = parser.positionalArguments().constFirst();
    if (!QDir().mkpath(outdir)) {
        complain(u"cannot create "_s + outdir);
        return 1;
    }
    const QDir dir(outdir);
    for (const imagegen::Picture& picture : imagegen::pictureTable()) {
        if (!writeJpeg(imagegen::renderPicture(picture), dir.filePath(picture.name)))
            return 1;
    }
    if (parser.isSet(preview) && !writePreview(parser.value(preview)))
        return 1;
    return 0;
}
