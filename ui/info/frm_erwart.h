// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace zarello {

// The expected-values window: fixed labels comparing a blue field with an ordinary one.
class frm_Erwart : public QWidget {
    Q_OBJECT
public:
    explicit frm_Erwart(QWidget* parent = nullptr);

private:
    static void Zeilen_Benennen(QWidget& fenster);
};

}  // namespace zarello
