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
#include "sprache.h"
#include "start.h"

namespace zarello {

int Programm_Ausfuehren(int argc, char* argv[], void (*gezeigt)(frm_Zarello&)) {
    Vorab_Sprache_Waehlen(argc, argv);  // for what is said before the application exists
    Vor_Dem_Start();
    QApplication app(argc, argv);
    Nach_Dem_Start();
    QApplication::setApplicationName(QStringLiteral("Zarello"));
    QApplication::setApplicationVersion(QString::fromLatin1(Programm_Version));
    QApplication::setOrganizationName(QStringLiteral("Zarello"));
    QApplication::setDesktopFileName(QString::fromLatin1(Programm_Id));
    QApplication::setWindowIcon(Programm_Symbol());
    // Chooses and sets the language; --help, --version and wrong arguments end here.
    const Befehlszeile befehl = Befehlszeile_Auswerten(app.arguments());
    if (befehl.ende) return *befehl.ende;
    // Menus and windows use the game's typeface too, so only one family is loaded.
    QApplication::setFont(Schrift(8.25));

    frm_Zarello fenster;
    fenster.Zentrieren();
    fenster.show();
    if (gezeigt) gezeigt(fenster);
    return app.exec();
}

}  // namespace zarello
