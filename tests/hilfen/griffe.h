// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include "feld_knopf.h"
#include "frm_zarello.h"
#include "typen.h"

namespace zarello::test {

// Handles on the controls of the main window a test class holds in `fenster`: the field
// buttons, clicks as a player makes them, and what the boxes and labels show.
struct Griffe {
    frm_Zarello* fenster = nullptr;

    Feld_Knopf* Knopf(Feldindex k) const {
        return fenster->findChild<Feld_Knopf*>(QStringLiteral("cmd_Feld_%1").arg(k));
    }
    // A chip on field k, with the left mouse button.
    void Links(Feldindex k) const { QTest::mouseClick(Knopf(k), Qt::LeftButton); }
    void Klick(const char* name) const {
        QTest::mouseClick(fenster->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    static void Klick(QWidget* w, Qt::MouseButton taste = Qt::LeftButton) {
        QTest::mouseClick(w, taste);
    }
    // The contents of a text box, and the caption of a label.
    QString Text(const QString& name) const { return fenster->findChild<QLineEdit*>(name)->text(); }
    QString Label(const QString& name) const { return fenster->findChild<QLabel*>(name)->text(); }
    // The message line above the board.
    QString Meldung() const { return Label(QStringLiteral("lbl_oben")); }
};

}  // namespace zarello::test
