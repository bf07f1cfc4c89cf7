// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The game for end-to-end tests that need a message other than the prompt: the main window
// as the program opens it, but its game starts with a credit of 5, so that the first roll
// with a chip on the board is refused with "Einsatz zu hoch".
#include <QApplication>

#include "frm_zarello.h"
#include "schrift.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setFont(zarello::Schrift(8.25));
    zarello::Programm_Vorbereiten();
    zarello::Spielstand stand;
    zarello::Spielumgebung umgebung;
    umgebung.stand = &stand;
    zarello::frm_Zarello fenster(std::move(umgebung));
    stand.Kredit = 5;
    fenster.Zentrieren();
    fenster.show();
    return app.exec();
}
