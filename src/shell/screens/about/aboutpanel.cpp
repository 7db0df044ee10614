// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutpanel.h"

#include "failure.h"
#include "fonts.h"
#include "shellcolours.h"
#include "vocabulary.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Right of the emblem column of the about picture, inside its card.
constexpr QRect kFeatureBox{262, 58, 712, 476};
constexpr int kFeatureFontSize = 12;

} // namespace

QString ReadTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(u"文件未找到："_s + QDir::toNativeSeparators(path));
    const QByteArray bytes = file.readAll();
    // Decodes as UTF-8 first; on any decoding error the same bytes are decoded again as GBK, or in
    // the local 8-bit encoding when this Qt offers no GBK decoder.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder gbk("GBK");
        text = gbk.isValid() ? QString(gbk.decode(bytes)) : QString::fromLocal8Bit(bytes);
    }
    // Dropping every carriage return makes CRLF files read like LF ones.
    text.remove(u'\r');
    // Without this one trailing break, split would give an extra empty last line. For example,
    // "a\r\nb\r\n" and "a\nb" both give "a\nb\n".
    if (text.endsWith(u'\n'))
        text.chop(1);
    QString result;
    for (const QString& line : text.split(u'\n'))
        result += line + u'\n';
    return result;
}

AboutPanel::AboutPanel(PictureStore& pictures, QWidget* parent)
    : ScreenPanel(ScreenState::About, u"Aboutback.jpg"_s, pictures, parent)
    , m_feature(new QTextEdit(this)) {
    m_feature->setGeometry(kFeatureBox);
    m_feature->setReadOnly(true);
    m_feature->setFrameShape(QFrame::NoFrame);
    m_feature->setFont(ScreenFont(QString(), kFeatureFontSize, false));
    // The box takes the keyboard only when clicked, not by Tab.
    m_feature->setFocusPolicy(Qt::ClickFocus);
    QPalette p = m_feature->palette();
    p.setColor(QPalette::Text, ShellColours::Navy);
    p.setColor(QPalette::Base, Qt::transparent); // the card of the picture shows through
    m_feature->setPalette(p);
    // The viewport must not fill its background, or the transparent base would not let the picture
    // show.
    m_feature->viewport()->setAutoFillBackground(false);
}

void AboutPanel::loadIntroduction(const QString& programFolder, const QString& appendix) {
    // The path is Text/Introduce.txt under the program folder; a missing file throws Failure
    // before the box changes.
    m_feature->setPlainText(ReadTextLines(QDir(programFolder).filePath(u"Text/Introduce.txt"_s)) + appendix);
}
