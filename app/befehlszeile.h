// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <optional>

#include "sprache.h"

namespace zarello {

// What the command line asks for.
struct Befehlszeile {
    Sprache sprache = Sprache::Deutsch;
    // Set when the program ends at once instead of playing: 0 after --help or --version,
    // 2 after a wrong argument.
    std::optional<int> ende;
};

// Reads the program's arguments (those the application left over, program name first):
// --lang de|en, or else `vorgabe` (the player's choice), or else the environment, chooses
// the language, which is then set for the
// whole program. --help and --version print to standard output; an unknown option, a
// missing or wrong value or any other argument is reported on standard error. Both in the
// chosen language.
Befehlszeile Befehlszeile_Auswerten(const QStringList& argumente,
                                    std::optional<Sprache> vorgabe = std::nullopt);

}  // namespace zarello
