// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QTest>
#include <memory>

#include "frm_zarello.h"
#include "simulierte_uhr.h"
#include "wuerfel.h"

namespace zarello::test {

// A new main window, shown and exposed; null if the window system never showed it. Screen
// readers see the window's widgets as the program's start registers them.
inline std::unique_ptr<frm_Zarello> Zeigen(std::unique_ptr<frm_Zarello> fenster) {
    Zugang_Anmelden();
    fenster->show();
    if (!QTest::qWaitForWindowExposed(fenster.get())) return nullptr;
    return fenster;
}

// The main window as the program makes it, with the real clock and the program's dice.
inline std::unique_ptr<frm_Zarello> Gezeigtes_Fenster() {
    return Zeigen(std::make_unique<frm_Zarello>());
}

// A main window on a game the test holds: its state, a simulated clock, and dice the test
// chooses (the program's generator until it sets `wuerfel`). The window is declared last,
// so it goes first.
struct Testspiel {
    Spielstand stand;
    Simulierte_Uhr uhr;
    Gleichverteilung wuerfel = Programm_Wuerfel();
    std::unique_ptr<frm_Zarello> fenster;

    // With `echte_uhr` the window waits on the real clock; the state and dice stay the test's.
    explicit Testspiel(bool echte_uhr = false) {
        fenster = Zeigen(std::make_unique<frm_Zarello>(
            Spielumgebung{&stand, echte_uhr ? nullptr : &uhr, [this] { return wuerfel(); }}));
    }
    Testspiel(const Testspiel&) = delete;
    Testspiel& operator=(const Testspiel&) = delete;
};

// Uniform numbers that make the dice show d1, d2 and d3.
inline Gleichverteilung Wuerfel_Mit(int d1, int d2, int d3) {
    auto u = [](int wuerfel, int zahl) {
        for (int f = 1; f <= 6; ++f)
            if (Augenzahl(wuerfel, f) == zahl) return (f - 0.5) / 6.0;
        return -1.0;
    };
    std::array<double, 3> werte{u(1, d1), u(2, d2), u(3, d3)};
    return [werte, i = 0]() mutable { return werte[i++ % 3]; };
}

}  // namespace zarello::test
