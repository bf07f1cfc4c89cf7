// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "wuerfel.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace zarello {

namespace {

// Rows are dice 1 to 3 and columns face positions 1 to 6; row 0 and column 0 fill the unused index
// 0.
constexpr std::uint8_t Flaechen[4][7] = {
    {0, 0, 0, 0, 0, 0, 0},
    {0, 1, 2, 5, 6, 7, 9},
    {0, 1, 3, 4, 5, 8, 9},
    {0, 2, 3, 4, 6, 7, 8},
};

// Mixes the bits of x, so clock readings a few nanoseconds apart give seeds that differ in many
// bits.
std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

int Augenzahl(int k, int f) { return Flaechen[k][f]; }

// Splits [0, 1) into six equal parts: u = 0.5 gives int(4.0) = 4, and u = 0.99 gives int(6.94) =
// 6.
int Seitenposition(double u) {
    // For u < 1 the product is below 7; the bound keeps a faulty source from reaching 7.
    return std::clamp(static_cast<int>(6 * u + 1), 1, 6);
}

std::uint64_t Uhr_Saat() {
    const auto ns = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return SplitMix64(static_cast<std::uint64_t>(ns));
}

// The static is built on the first call and shared by every later one, including the dice source
// of Programm_Wuerfel.
Zufallsgenerator& Programm_Generator() {
    static Zufallsgenerator generator(0);
    return generator;
}

void Programm_Generator_Saeen() { Programm_Generator().Saeen(Uhr_Saat()); }

Gleichverteilung Programm_Wuerfel() {
    // The lambda captures nothing and fetches the generator on each draw, so seeding later also
    // changes what a source made earlier yields.
    return [] { return Programm_Generator()(); };
}

void Wuerfel_Werfen(Spielstand& s, const Gleichverteilung& u) {
    // Separate statements fix the order of the draws; a source that always returns 0 shows face
    // position 1 on every die.
    const int r1 = Seitenposition(u());
    const int r2 = Seitenposition(u());
    const int r3 = Seitenposition(u());
    s.Wurf[1] = static_cast<std::int16_t>(Augenzahl(1, r1));
    s.Wurf[2] = static_cast<std::int16_t>(Augenzahl(2, r2));
    s.Wurf[3] = static_cast<std::int16_t>(Augenzahl(3, r3));
}

void Wuerfel_Werfen(Spielstand& s) { Wuerfel_Werfen(s, Programm_Wuerfel()); }

}  // namespace zarello
