#pragma once

#include <QTest>
#include <memory>

#include "frm_zarello.h"

namespace zarello::test {

// A new main window, shown and exposed; null if the window system never showed it.
inline std::unique_ptr<frm_Zarello> Gezeigtes_Fenster() {
    auto fenster = std::make_unique<frm_Zarello>();
    fenster->show();
    if (!QTest::qWaitForWindowExposed(fenster.get())) return nullptr;
    return fenster;
}

}  // namespace zarello::test
