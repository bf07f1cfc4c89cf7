// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QIcon>

#include "befehlszeile.h"
#include "frm_zarello.h"
#include "programm_symbol.h"
#include "schrift.h"
#include "signal_ende.h"
#include "spiel_speicher.h"
#include "sprache.h"
#include "start.h"
#include "stil.h"

#ifdef ZARELLO_MESSPUNKTE
#include "gezeigt_melder.h"
#endif

int main(int argc, char* argv[]) {
    zarello::Vorab_Sprache_Waehlen(argc, argv);  // for what is said before the application exists
    if (const auto ende = zarello::Vor_Dem_Start(argc, argv)) return *ende;
    QApplication app(argc, argv);
    zarello::Nach_Dem_Start();
    QApplication::setApplicationName(QStringLiteral("Zarello"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setOrganizationName(QStringLiteral("Zarello"));
    QApplication::setDesktopFileName(QStringLiteral("zarello.spiel.zarello"));
    QApplication::setWindowIcon(zarello::Programm_Symbol());
    // Chooses and sets the language (--lang, else the player's choice in the menu, else the
    // environment); --help, --version and wrong arguments end here.
    const zarello::Befehlszeile befehl =
        zarello::Befehlszeile_Auswerten(app.arguments(), zarello::Spiel_Speicher().Sprache_Wahl());
    if (befehl.ende) return *befehl.ende;
    zarello::Ende_Bei_Signal();
    // Menus and windows use the game's typeface too, so only one family is loaded.
    QApplication::setFont(zarello::Schrift(8.25));
    zarello::Spiel_Stil_Setzen();

    zarello::Programm_Vorbereiten();
    zarello::frm_Zarello fenster;
    fenster.Zentrieren();
    fenster.show();
#ifdef ZARELLO_MESSPUNKTE
    zarello::Gezeigt_Melder::Anmelden(fenster.windowHandle());
#endif
    return app.exec();
}
