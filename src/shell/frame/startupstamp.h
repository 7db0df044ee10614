// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class MainWindow;

// The start-up timing probe of the benchmarks. When the environment variable YH_STARTUP_STAMP is
// set, the moment the start page has first been painted and flushed to the screen is written to
// standard error as "start page painted <ns>", read on the steady clock (CLOCK_MONOTONIC), so a
// launcher reading the same clock knows the time from its launch to the painted start page.
// Without the variable it does nothing.
class StartupStamp : public QObject {
    Q_OBJECT

public:
    explicit StartupStamp(MainWindow& window);

    static bool requested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& m_window;
    bool m_written = false;
};
