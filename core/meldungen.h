// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// The marker by which Qt's translation tools collect a text; it leaves the text as it is.
// Written as Qt writes it, so that the rules library needs no Qt and a window that includes
// both sees one and the same definition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zarello {

// The messages the rules and the roll tell the player, in German. The window shows them in
// the program's language: their translations are found under this context.
inline constexpr const char* Meldung_Kontext = "zarello::Meldung";

inline constexpr const char* Text_Einsatz_zu_hoch =
    QT_TRANSLATE_NOOP("zarello::Meldung", "Einsatz zu hoch");
inline constexpr const char* Text_Bank_gesprengt =
    QT_TRANSLATE_NOOP("zarello::Meldung", "Sie haben die Bank gesprengt!!!");
inline constexpr const char* Text_Alles_verspielt =
    QT_TRANSLATE_NOOP("zarello::Meldung", "Sie haben alles verspielt!");
// The message every roll ends with, and every time the window is shown anew.
inline constexpr const char* Text_Aufforderung =
    QT_TRANSLATE_NOOP("zarello::Meldung", "Machen Sie Ihr Spiel!");

// Every message above, for whoever must know them all.
inline constexpr std::array<const char*, 4> Meldungen = {Text_Einsatz_zu_hoch, Text_Bank_gesprengt,
                                                         Text_Alles_verspielt, Text_Aufforderung};

}  // namespace zarello
