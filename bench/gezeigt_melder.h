// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace zarello {

// Start-up benchmark hook. When ZARELLO_BENCH_SHOWN is set, prints "shown <ns>" once, with
// <ns> the monotonic clock, after the window's first exposure has been handled and its
// first frame painted; ZARELLO_BENCH_QUIT_MS ends the program that many milliseconds later.
class Gezeigt_Melder : public QObject {
public:
    static void Anmelden(QWindow* fenster) {
        if (fenster && qEnvironmentVariableIsSet("ZARELLO_BENCH_SHOWN"))
            new Gezeigt_Melder(fenster);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (!gemeldet_ && event->type() == QEvent::Expose &&
            static_cast<QWindow*>(objekt)->isExposed()) {
            gemeldet_ = true;
            // The window paints while it handles this event; report once that is done.
            QTimer::singleShot(0, this, &Gezeigt_Melder::Melden);
        }
        return false;
    }

private:
    explicit Gezeigt_Melder(QWindow* fenster) : QObject(fenster) {
        fenster->installEventFilter(this);
    }

    void Melden() {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
        std::printf("shown %lld\n", static_cast<long long>(ns));
        std::fflush(stdout);
        const int ms = qEnvironmentVariableIntValue("ZARELLO_BENCH_QUIT_MS");
        if (ms > 0) QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
    }

    bool gemeldet_ = false;
};

}  // namespace zarello
