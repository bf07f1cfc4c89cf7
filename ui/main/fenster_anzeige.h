// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <string>

#include "anzeige.h"
#include "steuerelemente.h"
#include "zeichenflaeche.h"

namespace zarello {

// A message of the game (German, as the rules and the roll give it) in the program's
// language. A text the translation does not know stays as it is.
QString Meldung_Uebersetzt(const std::string& text);

// The game's displays as the main window shows them: texts in its controls, the chart on
// its drawing surface.
class Fenster_Anzeige : public Anzeige {
public:
    Fenster_Anzeige(const Anzeige_Steuerelemente& st, Zeichenflaeche& zeichnung);

    // Told of every message the game shows, as the game words it.
    void Bei_Meldung(std::function<void(const std::string&)> melden) {
        bei_meldung_ = std::move(melden);
    }

    void Kredit_Text(const std::string& text) override;
    void Gewinn_Text(const std::string& text) override;
    void Einsatz_Text(const std::string& text) override;
    void Spiel_Nr_Text(const std::string& text) override;
    void Feld_Text(Feldindex k, const std::string& text) override;
    void Meldung(const std::string& text) override;
    void Verlauf_Text(int reihe, int wuerfel, const std::string& text) override;
    void Verlauf_Farbe(int reihe, int wuerfel, Farbe farbe) override;
    void Skala_Text(const std::string& text) override;
    void Achsen_Zeichnen() override;
    void Balken_Zeichnen(int zahl, int hoehe) override;
    void Balken_Loeschen(int zahl, int hoehe) override;
    void Alle_Balken_Loeschen() override;

private:
    void Diagramm_Text();

    const Anzeige_Steuerelemente st_;
    Zeichenflaeche& zeichnung_;
    std::function<void(const std::string&)> bei_meldung_;
    std::array<int, 10> balken_{};  // height of each number's bar, 1 to 9, as drawn
};

}  // namespace zarello
