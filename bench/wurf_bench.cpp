// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// CPU used by one real roll with real waits and ten winning fields: the waits of the
// field flashes and the title flash must cost next to nothing.
// Prints "cpu_percent <CPU time / wall time in %>" and the two times.
#include <sys/resource.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "brett.h"
#include "frm_zarello.h"
#include "wuerfel.h"

namespace {

double Cpu_Sekunden() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const double u[3] = {2.5 / 6, 3.5 / 6, 1.5 / 6};  // positions 3, 4, 2: 5, 5, 3
    zarello::frm_Zarello fenster(
        zarello::Spielumgebung{nullptr, nullptr, [&u, i = 0]() mutable { return u[i++ % 3]; }});
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) return 1;

    // Dice 5, 5, 3: ten fields with one of their numbers on the dice win.
    using zarello::Feld;
    const zarello::Feldindex gewinner[] = {Feld(5, 1), Feld(5, 2), Feld(5, 4), Feld(5, 6),
                                           Feld(5, 7), Feld(5, 8), Feld(5, 9), Feld(1, 5),
                                           Feld(2, 5), Feld(4, 5)};
    for (zarello::Feldindex k : gewinner)
        QTest::mouseClick(fenster.findChild<QWidget*>(QStringLiteral("cmd_Feld_%1").arg(k)),
                          Qt::LeftButton);
    QTest::qWait(200);

    const int runden = argc > 1 ? std::atoi(argv[1]) : 3;
    double cpu_summe = 0, wand_summe = 0;
    for (int i = 0; i < runden; ++i) {
        const double cpu0 = Cpu_Sekunden();
        const auto t0 = std::chrono::steady_clock::now();
        fenster.findChild<QPushButton*>(QStringLiteral("cmd_Wuerfeln"))->click();
        const double wand =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = Cpu_Sekunden() - cpu0;
        cpu_summe += cpu;
        wand_summe += wand;
        std::printf("roll %d: wall %.3f s, cpu %.4f s\n", i + 1, wand, cpu);
    }
    std::printf("cpu_percent %.2f (cpu %.4f s over wall %.3f s, %d rolls with 10 winning fields)\n",
                100.0 * cpu_summe / wand_summe, cpu_summe, wand_summe, runden);
    return 0;
}
