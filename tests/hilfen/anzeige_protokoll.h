// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <vector>

#include "anzeige.h"

namespace zarello::test {

// Keeps what every display shows now and, unless told otherwise, every message and every
// chart drawing in the order they came. The benchmark turns the lists off so that they do
// not grow over millions of rolls.
class Anzeige_Protokoll : public Anzeige {
public:
    bool listen_fuehren = true;
    std::string kredit, gewinn, einsatz, spiel_nr, meldung, skala;
    std::array<std::string, 81> feld{};
    std::array<std::array<std::string, 4>, 13> verlauf_text{};  // [1..12][1..3]
    std::array<std::array<Farbe, 4>, 13> verlauf_farbe{};
    std::vector<std::string> meldungen;  // every message in order
    std::vector<std::string> grafik;     // chart calls, e.g. "Balken 5 2"

    void Kredit_Text(const std::string& t) override { kredit = t; }
    void Gewinn_Text(const std::string& t) override { gewinn = t; }
    void Einsatz_Text(const std::string& t) override { einsatz = t; }
    void Spiel_Nr_Text(const std::string& t) override { spiel_nr = t; }
    void Feld_Text(Feldindex k, const std::string& t) override { feld.at(k) = t; }
    void Meldung(const std::string& t) override {
        meldung = t;
        if (listen_fuehren) meldungen.push_back(t);
    }
    void Verlauf_Text(int r, int w, const std::string& t) override { verlauf_text.at(r).at(w) = t; }
    void Verlauf_Farbe(int r, int w, Farbe f) override { verlauf_farbe.at(r).at(w) = f; }
    void Skala_Text(const std::string& t) override { skala = t; }
    void Achsen_Zeichnen() override { Zeichnen("Achsen"); }
    void Balken_Zeichnen(int n, int h) override {
        Zeichnen("Balken " + std::to_string(n) + " " + std::to_string(h));
    }
    void Balken_Loeschen(int n, int h) override {
        Zeichnen("Loeschen " + std::to_string(n) + " " + std::to_string(h));
    }
    void Alle_Balken_Loeschen() override { Zeichnen("Alle loeschen"); }

private:
    void Zeichnen(std::string was) {
        if (listen_fuehren) grafik.push_back(std::move(was));
    }
};

}  // namespace zarello::test
