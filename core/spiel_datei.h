// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "bilanz.h"
#include "spielstand.h"

namespace zarello {

// A game as it is kept between runs: the state, the win the window shows (empty before the
// first roll of a game), and the balance with its curve.
struct Gemerktes_Spiel {
    Spielstand stand;
    std::string gewinn_text;
    Bilanz_Daten bilanz;
};

// The longest balance curve a kept game may hold: far more rolls than breaking the bank takes.
inline constexpr std::size_t Max_Kurve = 5'000'000;

// The game as text: a first line that marks the format, then one keyword per line with its
// numbers, independent of the locale.
std::string Spiel_Text(const Gemerktes_Spiel& spiel);

// The same text in three parts, so that a long curve need not be written out anew for every
// save: the text is Spiel_Kopf, then Kurven_Zeilen from point 0, then Spiel_Ende. The lines
// of the points from `ab` on can be appended to those written before.
std::string Spiel_Kopf(const Gemerktes_Spiel& spiel);
std::string Kurven_Zeilen(const Bilanz_Daten& bilanz, std::size_t ab);
inline constexpr std::string_view Spiel_Ende = "ende\n";

// The game from such a text; nothing when the text is not a game of this format or any
// value lies outside what a game can reach (a credit below 0 or above the bank's limit, a
// stake that is no multiple of the chip or above the field's limit, a die's face it does not
// have, curves of different lengths, ...).
std::optional<Gemerktes_Spiel> Spiel_Aus_Text(std::string_view text);

}  // namespace zarello
