// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reporter.h"

#include <QList>
#include <QString>

// Records every message instead of showing a box, and answers questions from a script.
// Installs itself for its lifetime.
class RecordingReporter final : public Reporter {
public:
    struct Message {
        QString title;
        QString text;
    };

    RecordingReporter() { SetReporter(this); }
    ~RecordingReporter() override { SetReporter(nullptr); }
    RecordingReporter(const RecordingReporter&) = delete;
    RecordingReporter& operator=(const RecordingReporter&) = delete;

    void showMessage(const QString& title, const QString& text) override { messages.append({title, text}); }
    bool askYesNo(const QString& title, const QString& text) override {
        questions.append({title, text});
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    QList<Message> messages;
    QList<Message> questions;
    // Answers given to the next questions, in order; No once it is empty.
    QList<bool> answers;
};
