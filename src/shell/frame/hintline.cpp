// SPDX-License-Identifier: GPL-3.0-or-later

#include "hintline.h"

#include "guarded.h"
#include "useroptions.h"

#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

const QString kFlashTimesOption = u"FlashTimes"_s;
constexpr QStringView kReminder = u"（请随时查看此处的操作提示）";

} // namespace

QString UseHintText(const QString& hint) {
    // With kShortHintLength at 40, a 39-character hint gets the reminder and a 40-character hint
    // is shown unchanged. Length is counted in QString UTF-16 units.
    return hint.size() < HintLine::kShortHintLength ? hint + kReminder : hint;
}

HintLine::HintLine(QWidget* parent)
    : QLabel(parent) {
    m_timer.setInterval(kFlashPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, &HintLine::flashTick);
    setColour(kRestColour);
}

void HintLine::ShowUseHint(const QString& hint) {
    guarded(u"1350 ", u"Hints:"_s + hint + u","_s, [&] {
        const QString shown = UseHintText(hint);
        // Returning before the counter is touched means that showing the same hint again neither
        // uses up a flash nor restarts the timer.
        if (shown == text())
            return;
        const int times = flashTimes();
        if (m_options && times < kFlashingHints) {
            m_options->SetOptValue(kFlashTimesOption, QString::number(times + 1));
            // Resetting the tick count gives each new hint the full run of ticks.
            m_helpFlash = 0;
            m_timer.start();
        }
        setText(shown);
    });
}

void HintLine::flashTick() {
    ++m_helpFlash;
    // The count passes kMaxFlashTicks on the 21st tick, so a flash lasts about 21 × 800 ms = 16.8
    // s.
    if (m_helpFlash > kMaxFlashTicks)
        m_timer.stop();
    if (flashTimes() < kFlashingHints)
        setColour(m_colour == kFlashColour ? kDarkColour : kFlashColour);
    else
        m_timer.stop();
}

int HintLine::flashTimes() const {
    // Without options, this returns kFlashingHints, which counts as all flashes used up, so
    // nothing flashes.
    return m_options ? OptionNumber(m_options->GetOptValue(kFlashTimesOption)) : kFlashingHints;
}

void HintLine::setColour(const QColor& colour) {
    m_colour = colour;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void HintLine::mousePressEvent(QMouseEvent* event) {
    Q_EMIT clicked();
    QLabel::mousePressEvent(event);
}
