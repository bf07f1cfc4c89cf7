// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace zarello {

// A colour as 0x00BBGGRR, the way the game describes its colours.
using Farbe = std::uint32_t;

constexpr Farbe RGB(int r, int g, int b) {
    return static_cast<Farbe>(r) + 256u * static_cast<Farbe>(g) + 65536u * static_cast<Farbe>(b);
}
constexpr int Rot(Farbe f) { return static_cast<int>(f & 0xFFu); }
constexpr int Gruen(Farbe f) { return static_cast<int>((f >> 8) & 0xFFu); }
constexpr int Blau(Farbe f) { return static_cast<int>((f >> 16) & 0xFFu); }

// Field index on the board, 0 to 80.
using Feldindex = int;

// The game's fixed numbers.
inline constexpr double Start_Kredit = 50000;
inline constexpr double Jeton_Wert = 10;
inline constexpr int Max_Satz = 90;
inline constexpr double Bank_Grenze = 1000000;
inline constexpr int Balken_Grenze = 45;
inline constexpr int Anzahl_Felder = 81;

// Converts a sum back to a 16-bit integer, rounding half to even.
inline std::int16_t Auf_16_Bit(double x) { return static_cast<std::int16_t>(std::nearbyint(x)); }

// Money and counters as shown on screen: a plain whole number ("50000", "0", "135"),
// no decimal part, no grouping, independent of the locale.
inline std::string Zahl_Text(double wert) { return std::to_string(std::llround(wert)); }

}  // namespace zarello
