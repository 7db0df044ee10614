// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pagebutton.h"
#include "recordsview.h"
#include "screenpanel.h"

#include <QPointer>

// The records screen (记录): the figures of the current book down the left, the test history on
// the right, the note under them and the two day pictures along the bottom; the reset button
// "清除记录" sits at the top right of the card.
class RecordsPanel : public ScreenPanel, public RecordsView {
    Q_OBJECT

public:
    RecordsPanel(PictureStore& pictures, QWidget* parent);

    PageButton* resetButton() const { return m_reset; }

    void clearPage() override;
    void showTitle(const QString& title) override;
    void showFigureLines(const QStringList& lines) override;
    void showFamiliarityBands(const FamiliarityBands& bands) override;
    void showPointsLine(const QString& line) override;
    void showNote(const QString& note) override;
    void showTestHistory(const QList<TestHistoryRow>& rows) override;
    void showDueForecast(const DueForecast& forecast) override;
    void showDailyPoints(const DailyPointsChart& chart) override;
    bool confirmReset(const QString& question, const QString& title) override;

Q_SIGNALS:
    void resetRequested();

private:
    QPointer<PageButton> m_reset;
};
