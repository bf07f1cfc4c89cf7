// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "programm.h"

#include <QApplication>
#include <QIcon>

#include "befehlszeile.h"
#include "frm_zarello.h"
#include "programm_kennung.h"
#include "programm_symbol.h"
#include "schrift.h"
#include "signal_ende.h"
#include "spiel_speicher.h"
#include "sprache.h"
#include "start.h"
#include "stil.h"

namespace zarello {

int Programm_Ausfuehren(int argc, char* argv[], void (*gezeigt)(frm_Zarello&)) {
    Vorab_Sprache_Waehlen(argc, argv);  // for what is said before the application exists
    if (const auto ende = Vor_Dem_Start(argc, argv)) return *ende;
    QApplication app(argc, argv);
    Nach_Dem_Start();
    QApplication::setApplicationName(QStringLiteral("Zarello"));
    QApplication::setApplicationVersion(QString::fromLatin1(Programm_Version));
    QApplication::setOrganizationName(QStringLiteral("Zarello"));
    QApplication::setDesktopFileName(QString::fromLatin1(Programm_Id));
    // Chooses and sets the language (--lang, else the player's choice in the menu, else the
    // environment); --help, --version and wrong arguments end here.
    const Befehlszeile befehl =
        Befehlszeile_Auswerten(app.arguments(), Spiel_Speicher().Sprache_Wahl());
    if (befehl.ende) return *befehl.ende;
    Ende_Bei_Signal();
    // Menus and windows use the game's typeface too, so only one family is loaded.
    QApplication::setFont(Schrift(8.25));
    Spiel_Stil_Setzen();

    Programm_Vorbereiten();
    frm_Zarello fenster;
    fenster.Zentrieren();
    // The native window first, then the icon. Qt hands a window's icon to the window system
    // when the native window is made and again for the widget, each time converting every
    // size; a window made before the application has an icon gets it once, when it is set.
    fenster.Nativ_Anlegen();
    QApplication::setWindowIcon(Programm_Symbol());
    fenster.show();
    if (gezeigt) gezeigt(fenster);
    return app.exec();
}

}  // namespace zarello
