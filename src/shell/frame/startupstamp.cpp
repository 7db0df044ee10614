// SPDX-License-Identifier: GPL-3.0-or-later

#include "startupstamp.h"

#include "mainwindow.h"

#include <chrono>
#include <cstdio>
#include <QEvent>
#include <QTimer>

namespace {

constexpr const char* kStampVariable = "YH_STARTUP_STAMP";

} // namespace

StartupStamp::StartupStamp(MainWindow& window)
    : m_window(window) {
    if (requested())
        m_window.installEventFilter(this);
}

bool StartupStamp::requested() {
    return qEnvironmentVariableIsSet(kStampVariable);
}

bool StartupStamp::eventFilter(QObject* watched, QEvent* event) {
    // The top-level window paints its whole tree and flushes it on an update request; a zero timer
    // queued from here fires once that paint has finished.
    if (watched == &m_window && event->type() == QEvent::UpdateRequest && !m_written &&
        m_window.hasEnteredFirstScreen()) {
        m_written = true;
        m_window.removeEventFilter(this);
        QTimer::singleShot(0, this, [] {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
            std::fprintf(stderr, "start page painted %lld\n", static_cast<long long>(ns));
            std::fflush(stderr);
        });
    }
    return QObject::eventFilter(watched, event);
}
