// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QWidget>
#include <memory>
#include <vector>

#include "frm_erwart.h"
#include "frm_hbw.h"
#include "frm_regeln.h"
#include "frm_werbung.h"
#include "frm_zarello.h"

namespace zarello::test {

// Every window of the game, made and shown in the language now set: the main window first,
// then the information windows, those the main window makes for itself included.
struct Alle_Fenster {
    Alle_Fenster() {
        haupt = std::make_unique<frm_Zarello>();
        eigene.push_back(std::make_unique<frm_Regeln>());
        eigene.push_back(std::make_unique<frm_hbw>());
        eigene.push_back(std::make_unique<frm_Erwart>());
        eigene.push_back(std::make_unique<frm_Werbung>());
        haupt->show();
        haupt->Infos().Bilanz_Zeigen();  // the one the main window keeps to itself
        for (auto& f : eigene) {
            f->setAttribute(Qt::WA_DeleteOnClose, false);
            f->show();
        }
        fenster.push_back(haupt.get());
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != haupt.get() && w->isWindow() && w->isVisible()) fenster.push_back(w);
        }
    }

    auto begin() const { return fenster.begin(); }
    auto end() const { return fenster.end(); }

    std::unique_ptr<frm_Zarello> haupt;
    std::vector<std::unique_ptr<QWidget>> eigene;
    std::vector<QWidget*> fenster;  // all of them, the main window first
};

}  // namespace zarello::test
