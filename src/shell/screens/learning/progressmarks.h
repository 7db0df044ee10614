// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// The progress marks of a running group in the bottom bar: one small rounded mark per question,
// 20 pixels apart, in composition order, coloured by what the question has reached.
class ProgressMarks : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxMarks = 20;
    static constexpr int kStep = 20;

    explicit ProgressMarks(QWidget* parent);

    // Shows marks 1..`count` and hides the others.
    void showMarks(int count);
    int shownMarks() const { return m_shown; }
    // The colours of the shown marks, by composition order; marks beyond keep theirs.
    void setColours(const QList<QColor>& colours);
    const QList<QColor>& colours() const { return m_colours; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QColor> m_colours;
    int m_shown = 0;
};
