// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace zarello {

// The about window: a few fixed labels describing the game.
class frm_Werbung : public QWidget {
    Q_OBJECT
public:
    explicit frm_Werbung(QWidget* parent = nullptr);
};

}  // namespace zarello
