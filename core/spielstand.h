// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace zarello {

// The whole state of one game. Arrays that the game indexes from 1 keep an unused slot 0.
struct Spielstand {
    double Kredit = 0;
    double Jeton = 0;
    double Einsatz = 0;
    double Gewinn = 0;
    std::int16_t Gewinn_Summe = 0;
    std::array<std::int16_t, 81> Satz{};     // 0 to 80
    std::array<std::int16_t, 4> Wurf{};      // 1 to 3
    std::array<std::int16_t, 4> Wurf_Alt{};  // 1 to 3; 0 until the first roll

    std::int32_t Spiel_Nr = 0;
    std::array<std::array<std::int16_t, 4>, 14> Verlauf{};  // [1..13][1..3]
    std::array<std::int32_t, 10> Haeufigkeit{};             // 1 to 9
};

}  // namespace zarello
