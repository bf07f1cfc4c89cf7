// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "frm_erwart.h"
#include "frm_hbw.h"
#include "frm_regeln.h"
#include "frm_werbung.h"
#include "info_fenster.h"

namespace zarello::test {

// One of the four information windows as Info_Fenster offers it: its name, its caption,
// how to show it, and the window itself (null while it does not exist).
struct Info_Art {
    const char* name;
    const char* titel;  // UTF-8
    void (*zeigen)(Info_Fenster&);
    QWidget* (*fenster)(const Info_Fenster&);
};

// The four, in the order of the main window's menu.
inline const Info_Art Info_Arten[] = {
    {"frm_Regeln", "Regeln", [](Info_Fenster& i) { i.Regeln_Zeigen(); },
     [](const Info_Fenster& i) -> QWidget* { return i.Regeln(); }},
    {"frm_hbw", "Hubrik'sche Würfel", [](Info_Fenster& i) { i.Hbw_Zeigen(); },
     [](const Info_Fenster& i) -> QWidget* { return i.Hbw(); }},
    {"frm_Erwart", "Erwartung", [](Info_Fenster& i) { i.Erwart_Zeigen(); },
     [](const Info_Fenster& i) -> QWidget* { return i.Erwart(); }},
    {"frm_Werbung", "Zarello", [](Info_Fenster& i) { i.Werbung_Zeigen(); },
     [](const Info_Fenster& i) -> QWidget* { return i.Werbung(); }},
};

}  // namespace zarello::test
