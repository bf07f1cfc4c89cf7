// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTest>

#include "feld_knopf.h"
#include "frm_zarello.h"
#include "textfeld.h"
#include "typen.h"

namespace zarello::test {

// Handles on the controls of the main window a test class holds in `fenster`: the field
// buttons, clicks as a player makes them, and what the boxes and labels show. A control is
// looked up by its name once and then kept: a search through the window's 200 children for
// every look made the long tests spend a quarter of their time comparing names.
struct Griffe {
    frm_Zarello* fenster = nullptr;

    // The child of `fenster` of type T named `name`, or nullptr.
    template <class T>
    T* Element(const QString& name) const {
        if (gefunden_in_ != fenster) {
            gefunden_.clear();
            gefunden_in_ = fenster;
        }
        QPointer<QObject>& gefunden = gefunden_[name];
        if (!gefunden) gefunden = fenster->findChild<T*>(name);
        return qobject_cast<T*>(gefunden.data());
    }

    Feld_Knopf* Knopf(Feldindex k) const {
        return Element<Feld_Knopf>(QStringLiteral("cmd_Feld_%1").arg(k));
    }
    // A chip on field k, with the left mouse button.
    void Links(Feldindex k) const { QTest::mouseClick(Knopf(k), Qt::LeftButton); }
    void Klick(const char* name) const {
        QTest::mouseClick(Element<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    static void Klick(QWidget* w, Qt::MouseButton taste = Qt::LeftButton) {
        QTest::mouseClick(w, taste);
    }
    // The contents of a text box, and the caption of a label.
    QString Text(const QString& name) const { return Element<Textfeld>(name)->text(); }
    QString Label(const QString& name) const { return Element<QLabel>(name)->text(); }
    // The message line above the board.
    QString Meldung() const { return Label(QStringLiteral("lbl_oben")); }

private:
    mutable QHash<QString, QPointer<QObject>> gefunden_;
    mutable const frm_Zarello* gefunden_in_ = nullptr;
};

}  // namespace zarello::test
