#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "frm_erwart.h"
#include "frm_hbw.h"
#include "frm_regeln.h"
#include "frm_werbung.h"
#include "frm_zarello.h"

namespace zarello::test {

// Every window of the game, made and shown in the language now set.
inline std::vector<std::unique_ptr<QWidget>> Alle_Fenster() {
    std::vector<std::unique_ptr<QWidget>> fenster;
    fenster.push_back(std::make_unique<frm_Zarello>());
    fenster.push_back(std::make_unique<frm_Regeln>());
    fenster.push_back(std::make_unique<frm_hbw>());
    fenster.push_back(std::make_unique<frm_Erwart>());
    fenster.push_back(std::make_unique<frm_Werbung>());
    for (auto& f : fenster) {
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
    }
    return fenster;
}

}  // namespace zarello::test
