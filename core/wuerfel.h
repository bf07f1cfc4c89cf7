// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "spielstand.h"

namespace zarello {

// The number on face position f (1 to 6) of die k (1 to 3).
int Augenzahl(int k, int f);

// Face position 1 to 6 for a uniform number 0 <= u < 1.
int Seitenposition(double u);

// A uniform random number 0 <= u < 1.
using Gleichverteilung = std::function<double()>;

// Pseudo-random source of the game: a 64-bit engine whose top 53 bits make u,
// so u = m * 2^-53 with m < 2^53 is always strictly below 1.
class Zufallsgenerator {
public:
    explicit Zufallsgenerator(std::uint64_t saat) : engine_(saat) {}
    double operator()() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    void Saeen(std::uint64_t saat) { engine_.seed(saat); }

private:
    std::mt19937_64 engine_;
};

// A seed from the high-resolution clock, spread over all 64 bits.
std::uint64_t Uhr_Saat();

// The one generator of the program. It starts with a fixed seed; the program seeds it from
// the clock once, when it starts (Programm_Generator_Saeen).
Zufallsgenerator& Programm_Generator();

// Seeds the program's generator from the clock.
void Programm_Generator_Saeen();

// The program's dice source: uniform numbers drawn from the program's generator.
Gleichverteilung Programm_Wuerfel();

// Rolls the three dice into s.Wurf[1..3], drawing u for die 1, 2 and 3 in that order.
void Wuerfel_Werfen(Spielstand& s, const Gleichverteilung& u);
// The same with the program's generator.
void Wuerfel_Werfen(Spielstand& s);

}  // namespace zarello
