// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The game as the start-up measurements run it: the program itself, plus the report of its
// first frame and the quit timer (gezeigt_melder.h).
#include "frm_zarello.h"
#include "gezeigt_melder.h"
#include "programm.h"

int main(int argc, char* argv[]) {
    return zarello::Programm_Ausfuehren(argc, argv, [](zarello::frm_Zarello& fenster) {
        zarello::Gezeigt_Melder::Anmelden(fenster.windowHandle());
    });
}
