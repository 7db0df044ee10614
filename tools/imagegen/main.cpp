// SPDX-License-Identifier: GPL-3.0-or-later

// imagegen: draws every picture of the program's "Image" folder as a JPEG file.
//
//   imagegen OUTDIR               writes the pictures into OUTDIR (created when missing)
//   imagegen OUTDIR --preview DIR also writes a contact sheet and window mock-ups into DIR
//   imagegen OUTDIR --icons DIR   also writes the desktop icons into DIR (hicolor theme folders:
//                                 PNG at 48, 128 and 256 pixels, and a scalable SVG)
//
// Runs without a display: the offscreen platform is chosen unless the caller picked another.
#include "chrome.h"
#include "paintkit.h"
#include "picturetable.h"
#include "preview.h"

#include <cstdio>
#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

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

// The emblem as the scalable icon, <dir>/scalable/apps/yuhuibaohe.svg: the emblem is drawn with
// paths and gradients only, so the SVG painter keeps it vector throughout.
bool writeScalableIcon(const QString& folder, qreal marginShare) {
    constexpr int kViewSize = 256;
    const QString svgFolder = QDir(folder).filePath(u"scalable/apps"_s);
    const QString path = QDir(svgFolder).filePath(u"yuhuibaohe.svg"_s);
    if (!QDir().mkpath(svgFolder)) {
        complain(u"cannot create "_s + svgFolder);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        complain(u"cannot write "_s + path);
        return false;
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(QSize(kViewSize, kViewSize));
    svg.setViewBox(QRect(0, 0, kViewSize, kViewSize));
    svg.setTitle(u"语汇宝盒"_s);
    QPainter p(&svg);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal margin = kViewSize * marginShare;
    imagegen::paintEmblem(p, QRectF(margin, margin, kViewSize - 2 * margin, kViewSize - 2 * margin));
    p.end();
    if (!file.commit()) {
        complain(u"cannot write "_s + path);
        return false;
    }
    return true;
}

// The emblem as the desktop's icon of the program, one PNG per size in the folders of the hicolor
// theme: <dir>/<n>x<n>/apps/yuhuibaohe.png, on a transparent background with a small margin.
bool writeIcons(const QString& folder) {
    constexpr int kSizes[] = {48, 128, 256};
    constexpr qreal kMargin = 1.0 / 16;
    for (const int size : kSizes) {
        const QString sizeFolder =
            QDir(folder).filePath(QString::number(size) + u'x' + QString::number(size) + u"/apps"_s);
        if (!QDir().mkpath(sizeFolder)) {
            complain(u"cannot create "_s + sizeFolder);
            return false;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal margin = size * kMargin;
        imagegen::paintEmblem(p, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
        p.end();
        const QString path = QDir(sizeFolder).filePath(u"yuhuibaohe.png"_s);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "png") || !file.commit()) {
            complain(u"cannot write "_s + path);
            return false;
        }
    }
    return writeScalableIcon(folder, kMargin);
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
    const QCommandLineOption icons(
        u"icons"_s, u"Also write the desktop icons (hicolor theme folders) into <dir>."_s, u"dir"_s);
    parser.addOption(icons);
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
    if (parser.isSet(icons) && !writeIcons(parser.value(icons)))
        return 1;
    return 0;
}
