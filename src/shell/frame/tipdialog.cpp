// SPDX-License-Identifier: GPL-3.0-or-later

#include "tipdialog.h"

#include "fonts.h"
#include "shellcolours.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kSize{480, 262};
constexpr QRect kTextRect{12, 12, 456, 194};
constexpr QRect kButtonRect{130, 218, 220, 30};
constexpr qreal kTextSize = 12;
constexpr qreal kButtonTextSize = 10.5;

} // namespace

TipDialog::TipDialog(const QString& text, QWidget* parent)
    // A plain dialog frame: a title and a close button, no minimise or maximise button. As a
    // child of the main window it gets no task-bar entry of its own.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_text(new QTextEdit(this))
    , m_off(new QPushButton(u"我已明白此功能，不再提示"_s, this)) {
    setWindowTitle(u"动态提示："_s);
    setModal(true);
    setFixedSize(kSize);

    m_text->setGeometry(kTextRect);
    m_text->setReadOnly(true);
    m_text->setFont(ScreenFont(QString(), kTextSize, false));
    QPalette p = m_text->palette();
    p.setColor(QPalette::Text, ShellColours::Navy);
    m_text->setPalette(p);
    m_text->setPlainText(text);

    m_off->setGeometry(kButtonRect);
    m_off->setFont(ScreenFont(QString(), kButtonTextSize, false));
    m_off->setAutoDefault(false);
    connect(m_off, &QPushButton::clicked, this, [this] {
        Q_EMIT switchedOff();
        accept();
    });
    centreOnScreen();
}

void TipDialog::centreOnScreen() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->geometry().center() - rect().center());
}
