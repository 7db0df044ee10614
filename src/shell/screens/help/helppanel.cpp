// SPDX-License-Identifier: GPL-3.0-or-later

#include "helppanel.h"

#include "aboutpanel.h"
#include "fonts.h"
#include "guarded.h"
#include "helptitle.h"
#include "picturestore.h"
#include "shellcolours.h"
#include "vocabulary.h"

#include <QDir>
#include <QTextCursor>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

const QString kNormalPicture = u"TitleNormal.jpg"_s;
const QString kPressedPicture = u"TitlePress.jpg"_s;
constexpr QStringView kTextFolder = u"Text";
constexpr QStringView kExplanationFile = u"复习说明.txt";

// Title i lies at (18, 47 + 31·(i − 1)).
constexpr QPoint kFirstTitle{18, 47};
// For example, title 3 lies at (18, 47 + 62) = (18, 109).
constexpr int kTitleStep = 31;

constexpr QRect kHelpBoxRect{132, 55, 843, 480};
constexpr qreal kHelpTextSize = 12;

// The explanation box takes the place of the learning screen's summary box: x = 15, 970 × 510.
constexpr QRect kExplanationRect{15, 34, 970, 510};
constexpr qreal kExplanationBaseSize = 8;
constexpr qreal kExplanationHeadingSize = 16;
constexpr qreal kExplanationBodySize = 13;

// ClickFocus lets a box take focus only when clicked; text is navy on white.
void styleTextBox(QTextEdit* box) {
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setFocusPolicy(Qt::ClickFocus);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, ShellColours::Navy);
    box->setPalette(p);
}

QTextCharFormat charFormat(qreal size, bool bold, const QColor& colour) {
    QTextCharFormat format;
    format.setFont(ScreenFont(QString(), size, bold));
    format.setForeground(colour);
    return format;
}

} // namespace

// The titles are numbered from 1 and start hidden; buildTitles draws them on the first visit.
HelpPanel::HelpPanel(QString programFolder, PictureStore& pictures, QWidget* parent)
    : ScreenPanel(ScreenState::Help, u"HelpBack.jpg"_s, pictures, parent)
    , m_programFolder(std::move(programFolder))
    , m_helpBox(new QTextEdit(this))
    , m_explanation(new QTextEdit(this)) {
    for (int i = 0; i < kHelpTopicCount; ++i) {
        auto* title = new HelpTitle(i + 1, HelpTopics()[i].caption.toString(), this);
        title->move(kFirstTitle + QPoint(0, kTitleStep * i));
        connect(title, &HelpTitle::clicked, this, &HelpPanel::clickTitle);
        m_titles[i] = title;
    }

    m_helpBox->setObjectName(u"txtHelp"_s);
    m_helpBox->setGeometry(kHelpBoxRect);
    styleTextBox(m_helpBox);
    m_helpBox->setFont(ScreenFont(QString(), kHelpTextSize, false));
    m_helpBox->hide();

    m_explanation->setObjectName(u"txtExplain"_s);
    m_explanation->setGeometry(kExplanationRect);
    styleTextBox(m_explanation);
    m_explanation->setFont(ScreenFont(QString(), kExplanationBaseSize, false));
    m_explanation->hide();
}

// Gives nullptr outside 1..kHelpTopicCount, including 0 before any title is pressed, which press,
// release and clickTitle rely on.
HelpTitle* HelpPanel::title(int number) const {
    return number >= 1 && number <= kHelpTopicCount ? m_titles[number - 1] : nullptr;
}

// Builds programFolder/Text/fileName with QDir joins.
QString HelpPanel::textFilePath(QStringView fileName) const {
    return QDir(QDir(m_programFolder).filePath(kTextFolder.toString())).filePath(fileName.toString());
}

QString HelpPanel::explanationFilePath() const {
    return textFilePath(kExplanationFile);
}

void HelpPanel::buildTitles() {
    if (m_built)
        return;
    // Set first, so every later call returns at once.
    m_built = true;
    const QPixmap normal = pictures().picture(kNormalPicture);
    pictures().picture(kPressedPicture);
    for (HelpTitle* title : m_titles)
        title->showAs(normal, kNormalPicture, false);
}

// m_pressedTitle changes only when the number names a real title.
void HelpPanel::press(int number) {
    if (HelpTitle* t = title(number)) {
        t->showAs(pictures().picture(kPressedPicture), kPressedPicture, true);
        m_pressedTitle = number;
    }
}

// Leaves m_pressedTitle unchanged; each caller presses another title right after.
void HelpPanel::release(int number) {
    if (HelpTitle* t = title(number))
        t->showAs(pictures().picture(kNormalPicture), kNormalPicture, false);
}

void HelpPanel::SelectHelpTopic(ScreenState prevFormState) {
    guarded(u"1600 ", QString(), [&] {
        // On the first visit m_pressedTitle is 0, so this release finds no title and does nothing.
        release(m_pressedTitle);
        const int chosen = HelpTopicForState(prevFormState);
        press(chosen);
        LoadHelpText(chosen);
    });
}

void HelpPanel::clickTitle(int number) {
    guarded(u"1888 ", QString(), [&] {
        // A click on the title already pressed neither redraws it nor reloads its text.
        if (number == m_pressedTitle || !title(number))
            return;
        release(m_pressedTitle);
        press(number);
        LoadHelpText(number);
    });
}

void HelpPanel::LoadHelpText(int number) {
    guarded(u"1590 ", QString(), [&] {
        if (!title(number))
            return;
        // The box is hidden while its text is replaced and shown again at the top.
        m_helpBox->hide();
        QString text = ReadTextLines(textFilePath(HelpTopics()[number - 1].fileName));
        // Drops one trailing line break so the box does not end with an empty line.
        if (text.endsWith(u'\n'))
            text.chop(1);
        m_helpBox->setPlainText(text);
        m_helpBox->moveCursor(QTextCursor::Start);
        m_helpBox->show();
    });
}

void HelpPanel::showExplanation() {
    int headingLength = 0;
    // ExplanationText also reports the heading's length through headingLength.
    const QString text = ExplanationText(ReadTextLines(explanationFilePath()), headingLength);

    m_explanation->clear();
    QTextCursor cursor(m_explanation->document());
    const QTextCharFormat base = charFormat(kExplanationBaseSize, false, ShellColours::Navy);
    // The leading line break in the base size, the heading, then the body.
    cursor.insertText(text.left(1), base);
    cursor.insertText(text.mid(1, headingLength),
                      charFormat(kExplanationHeadingSize, true, ShellColours::Red));
    cursor.insertText(text.mid(1 + headingLength),
                      charFormat(kExplanationBodySize, false, ShellColours::Navy));
    m_explanation->moveCursor(QTextCursor::Start);
    m_explanation->show();
    // Raised above the help box and the titles, which were created earlier.
    m_explanation->raise();
}

void HelpPanel::hideExplanation() {
    m_explanation->hide();
}
