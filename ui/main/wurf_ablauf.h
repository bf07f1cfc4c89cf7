// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include "anzeige.h"
#include "spiel.h"
#include "spielstand.h"
#include "steuerelemente.h"
#include "uhr.h"
#include "wuerfel.h"
#include "zeichenflaeche.h"

namespace zarello {

// The roll behind "Würfeln": the dice, the evaluation with a flash for every winning field,
// the title flash, the settlement and the statistics. Its animations wait on the clock it is
// given, and it draws from the dice source it is given.
class Wurf_Ablauf : public QObject {
    Q_OBJECT
public:
    Wurf_Ablauf(Spielstand& s, Anzeige& anzeige, const Wurf_Steuerelemente& st,
                Zeichenflaeche& zeichnung, Uhr& uhr, Gleichverteilung wuerfel,
                QObject* parent = nullptr);

    void Wurf_Runde();
    bool Laeuft() const { return laeuft_; }

    // Quick rolls: every phase of a flash lasts a tenth of its time. The outcome, the
    // messages and their order stay the same.
    void Schnell_Setzen(bool an) { schnell_ = an; }
    bool Schnell() const { return schnell_; }

    // Draws the last roll's dice and their values, as a roll leaves them.
    void Wuerfel_Zeigen();

    // A new game abandons the roll: it is neither settled nor counted.
    void Abbrechen();
    // The program ends: the roll stops where it is and touches nothing more.
    void Beenden();

signals:
    // After every settled roll: the state after the evaluation and before the settlement
    // (stakes on the board, Gewinn_Summe filled), and how the settlement ended.
    void abgerechnet(const zarello::Spielstand& vor_abrechnung, zarello::Ergebnis ergebnis);

private:
    // False when the roll was abandoned or the program is ending: the caller then returns.
    // Waits `phasen` phases of a flash from t0.
    bool Warten(double t0, double phasen);
    bool Feld_Blinken(Feldindex k);
    bool Titel_Blinken();
    void Aufforderung();
    // The busy pointer over the board and the buttons, or their own pointer again.
    void Zeiger_Setzen(bool beschaeftigt);

    Spielstand& s_;
    Anzeige& anzeige_;
    const Wurf_Steuerelemente st_;
    Zeichenflaeche& zeichnung_;
    Uhr& uhr_;
    Gleichverteilung wuerfel_;

    bool laeuft_ = false;
    bool abgebrochen_ = false;
    bool beendet_ = false;
    bool schnell_ = false;
};

}  // namespace zarello
