// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QTimer>

class UserOptions;

// The operation-hint line of the top bar. A new hint flashes for a while (red and black every
// 800 ms) so that the learner notices it; the option `FlashTimes` counts the hints that flashed,
// and after 15 of them the line only changes its text.
class HintLine : public QLabel {
    Q_OBJECT

public:
    static constexpr int kFlashPeriodMs = 800;
    static constexpr int kMaxFlashTicks = 20; // the timer stops on the tick after this many
    static constexpr int kFlashingHints = 15; // hints that flash over the life of the records
    static constexpr int kShortHintLength = 40;

    static inline const QColor kRestColour{192, 0, 0};
    static inline const QColor kFlashColour{255, 0, 0};
    static inline const QColor kDarkColour{0, 0, 0};

    explicit HintLine(QWidget* parent = nullptr);

    // Where `FlashTimes` is read and written; without options no hint flashes.
    void setOptions(UserOptions* options) { m_options = options; }

    // Shows `hint` (with the reminder to watch this line appended to a short hint) and lets it
    // flash while fewer than 15 hints have flashed. The hint already showing changes nothing.
    void ShowUseHint(const QString& hint);

    QColor colour() const { return m_colour; }
    int helpFlash() const { return m_helpFlash; }
    bool isFlashing() const { return m_timer.isActive(); }
    int flashPeriodMs() const { return m_timer.interval(); }

public Q_SLOTS:
    // One tick of the flash timer.
    void flashTick();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int flashTimes() const;
    void setColour(const QColor& colour);

    UserOptions* m_options = nullptr;
    QTimer m_timer;
    int m_helpFlash = 0;
    QColor m_colour = kRestColour;
};

// The text the line shows for `hint`: a hint shorter than 40 characters gets the reminder
// "（请随时查看此处的操作提示）" appended.
QString UseHintText(const QString& hint);
