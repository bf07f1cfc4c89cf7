// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "typen.h"

namespace zarello {

// The displays through which the game rules reach the main window.
// Rows of the history run from 1 (top) to 12 (bottom), dice from 1 to 3.
class Anzeige {
public:
    virtual ~Anzeige() = default;

    virtual void Kredit_Text(const std::string& text) = 0;
    virtual void Gewinn_Text(const std::string& text) = 0;
    virtual void Einsatz_Text(const std::string& text) = 0;
    virtual void Spiel_Nr_Text(const std::string& text) = 0;
    virtual void Feld_Text(Feldindex k, const std::string& text) = 0;
    virtual void Meldung(const std::string& text) = 0;
    virtual void Verlauf_Text(int reihe, int wuerfel, const std::string& text) = 0;
    virtual void Verlauf_Farbe(int reihe, int wuerfel, Farbe farbe) = 0;
    virtual void Skala_Text(const std::string& text) = 0;

    // Number chart, drawn on the main window's background.
    virtual void Achsen_Zeichnen() = 0;
    virtual void Balken_Zeichnen(int zahl, int hoehe) = 0;
    virtual void Balken_Loeschen(int zahl, int hoehe) = 0;
    virtual void Alle_Balken_Loeschen() = 0;
};

}  // namespace zarello
