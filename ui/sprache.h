// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace zarello {

// The languages the program speaks. German is its own: every text in the source is German,
// English comes from a translation.
enum class Sprache { Deutsch, Englisch };

// Reads one environment variable; an unset variable reads as empty.
using Umgebung_Lesen = std::function<QString(const char* name)>;

// The language the environment asks for, chosen as gettext chooses a message catalogue: the
// locale is the first non-empty of LC_ALL, LC_MESSAGES and LANG; a C or POSIX locale (or
// none) keeps German. Otherwise LANGUAGE, a colon-separated list, takes precedence over the
// locale: its first entry for a language the program has wins. A language the program does
// not have leaves its own texts, the German ones.
Sprache Sprache_Der_Umgebung(const Umgebung_Lesen& lesen);
Sprache Sprache_Der_Umgebung();  // the process's own environment

// "de" or "en" (as given to --lang, any case); nothing for anything else.
std::optional<Sprache> Sprache_Aus_Kuerzel(const QString& kuerzel);

// Makes the running application speak `sprache`: English loads the game's translation
// (built into the program); German loads Qt's own German texts (the context menus of the
// text boxes, the command line's messages) from the system's Qt translations. Replaces what
// an earlier call installed; the windows made afterwards use the new language.
void Sprache_Einstellen(Sprache sprache);

// The language last set with Sprache_Einstellen; German before any call.
Sprache Aktuelle_Sprache();

// Texts shown before the application object exists (while the toolkit looks for a display)
// cannot go through the installed translation. Vorab_Sprache_Waehlen takes the language from
// "--lang de|en" or "--lang=de|en" among the raw arguments, or else from the environment;
// Vorab_Uebersetzt gives `text` of `kontext` in that language, reading the game's translation
// directly. Once Sprache_Einstellen has run it translates as everything else does.
void Vorab_Sprache_Waehlen(int argc, const char* const* argv);
QString Vorab_Uebersetzt(const char* kontext, const char* text);

}  // namespace zarello
