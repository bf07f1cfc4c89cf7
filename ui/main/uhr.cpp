// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "uhr.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace zarello {

double Echte_Uhr::Jetzt() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Echte_Uhr::Warten(double t0, double grenze, const std::function<bool()>& aufhoeren) {
    QEventLoop schleife;
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wecker, &QTimer::timeout, &schleife, &QEventLoop::quit);
    // Kept so that a wait started from an event handled here restores the outer loop on return,
    // and Wecken always quits the innermost one.
    QEventLoop* aussen = schleife_;
    schleife_ = &schleife;
    bool einmal = false;
    for (;;) {
        const double rest = grenze - (Jetzt() - t0);
        if (rest < 0 && einmal) break;
        // An overdue limit still gets one non-blocking round of events; from the second round on,
        // an overdue limit ends the wait.
        if (rest < 0) {
            QCoreApplication::processEvents();
        } else {
            // Rounded up so the timer never fires early: 0.0301 s waits 31 ms, and a rest of
            // exactly 0 waits 1 ms.
            wecker.start(static_cast<int>(std::ceil(rest * 1000.0)) + (rest == 0 ? 1 : 0));
            schleife.exec();
        }
        einmal = true;
        if (aufhoeren()) break;
    }
    schleife_ = aussen;
}

void Echte_Uhr::Wecken() {
    if (schleife_) schleife_->quit();
}

}  // namespace zarello
