// SPDX-License-Identifier: GPL-3.0-or-later

#include "messageboxreporter.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxReporter::showMessage(const QString& title, const QString& text) {
    // Every message also goes to the program's log (standard error), where a report of a problem
    // can quote it after the box is closed.
    qInfo("%s %s", qUtf8Printable(title), qUtf8Printable(text));
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool MessageBoxReporter::askYesNo(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}
