// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "spiel.h"

namespace zarello {

void Neues_Spiel(Spielstand& s, Anzeige& a) {
    s.Kredit = Start_Kredit;
    s.Jeton = Jeton_Wert;
    // Einsatz_Loeschen clears the board and the stake. Statistik_Zuruecksetzen then empties the
    // game number, the history and the bars, so the display ends with stake 0, the start credit
    // and no win.
    Einsatz_Loeschen(s, a);
    a.Einsatz_Text(Zahl_Text(s.Einsatz));
    a.Kredit_Text(Zahl_Text(s.Kredit));
    a.Spiel_Nr_Text("");
    a.Gewinn_Text("");
    Statistik_Zuruecksetzen(s, a);
}

void Einsatz_Loeschen(Spielstand& s, Anzeige& a) {
    s.Einsatz = 0;
    s.Gewinn = 0;
    s.Gewinn_Summe = 0;
    for (Feldindex k = 0; k < Anzahl_Felder; ++k) {
        s.Satz[k] = 0;
        a.Feld_Text(k, "");
    }
    a.Einsatz_Text("0");
}

void Jeton_Setzen(Spielstand& s, Anzeige& a, Feldindex k) {
    // Written as a subtraction so that the comparison itself cannot exceed Max_Satz; a chip that
    // would take the field beyond it is ignored.
    if (s.Satz[k] > Max_Satz - s.Jeton) return;
    s.Einsatz += s.Jeton;
    s.Satz[k] = Auf_16_Bit(s.Satz[k] + s.Jeton);
    a.Einsatz_Text(Zahl_Text(s.Einsatz));
    a.Feld_Text(k, Zahl_Text(s.Satz[k]));
}

bool Jeton_Entfernen(Spielstand& s, Anzeige& a, Feldindex k) {
    // A chip can be taken only from a field holding at least one chip's value.
    if (s.Jeton > s.Satz[k]) return false;
    // leer means less than another chip remains. With a chip of 10, a stake of 10 becomes 0 and is
    // leer, while 20 becomes 10 and keeps its text.
    const bool leer = 2 * s.Jeton > s.Satz[k];
    s.Einsatz -= s.Jeton;
    s.Satz[k] = Auf_16_Bit(s.Satz[k] - s.Jeton);
    a.Einsatz_Text(Zahl_Text(s.Einsatz));
    a.Feld_Text(k, leer ? std::string() : Zahl_Text(s.Satz[k]));
    return leer;
}

// Only checks and reports; no state changes, and the caller must not roll when this returns false.
bool Einsatz_Pruefen(const Spielstand& s, Anzeige& a) {
    if (s.Kredit < s.Einsatz) {
        a.Meldung(Text_Einsatz_zu_hoch);
        return false;
    }
    return true;
}

Ergebnis Abrechnen(Spielstand& s, Anzeige& a) {
    // Uses the Gewinn_Summe from Auswerten, so this must come after the evaluation.
    s.Gewinn = s.Gewinn_Summe;
    a.Gewinn_Text(Zahl_Text(s.Gewinn));
    s.Kredit = s.Kredit - s.Einsatz + s.Gewinn;
    a.Kredit_Text(Zahl_Text(s.Kredit));
    // Breaking the bank starts a new game at once, which also clears the stakes: afterwards
    // Einsatz is 0.
    if (s.Kredit > Bank_Grenze) {
        a.Meldung(Text_Bank_gesprengt);
        Neues_Spiel(s, a);
        return Ergebnis::Bank_Gesprengt;
    }
    // Here the stakes and the credit are left as they are.
    if (s.Kredit < s.Jeton) {
        a.Meldung(Text_Alles_verspielt);
        return Ergebnis::Alles_Verspielt;
    }
    return Ergebnis::Weiter;
}

void Statistik_Zuruecksetzen(Spielstand& s, Anzeige& a) {
    s.Spiel_Nr = 0;
    s.Haeufigkeit.fill(0);
    a.Spiel_Nr_Text("");
    for (int reihe = 1; reihe <= 12; ++reihe) {
        for (int w = 1; w <= 3; ++w) {
            a.Verlauf_Farbe(reihe, w, Farbe_Verlauf);
            a.Verlauf_Text(reihe, w, "");
        }
    }
    a.Alle_Balken_Loeschen();
}

void Statistik(Spielstand& s, Anzeige& a) {
    a.Skala_Text(Text_Skala);
    a.Achsen_Zeichnen();

    s.Spiel_Nr += 1;
    a.Spiel_Nr_Text(Zahl_Text(s.Spiel_Nr));

    const int n = s.Spiel_Nr;
    // During the first twelve games, game n goes to row 13 - n: game 1 at the bottom row 12, game
    // 12 at the top row 1.
    if (n < 13) {
        // The rows fill from the bottom; only the newest row is marked.
        for (int w = 1; w <= 3; ++w) {
            s.Verlauf[n][w] = s.Wurf[w];
            for (int reihe = 1; reihe <= 12; ++reihe) a.Verlauf_Farbe(reihe, w, Farbe_Verlauf);
            a.Verlauf_Farbe(13 - n, w, Farbe_Verlauf_Neu);
            a.Verlauf_Text(13 - n, w, Zahl_Text(s.Wurf[w]));
        }
    } else {
        // The newest roll enters at the top and the oldest of twelve drops out.
        for (int w = 1; w <= 3; ++w) s.Verlauf[13][w] = s.Wurf[w];
        // Slots 2 to 13 move down to 1 to 12, which drops the oldest roll and puts the newest in
        // slot 12. Row 1 shows slot 12, so the newest roll sits at the top.
        for (int j = 1; j <= 12; ++j) {
            for (int w = 1; w <= 3; ++w) s.Verlauf[j][w] = s.Verlauf[j + 1][w];
        }
        for (int reihe = 1; reihe <= 12; ++reihe) {
            for (int w = 1; w <= 3; ++w)
                a.Verlauf_Text(reihe, w, Zahl_Text(s.Verlauf[13 - reihe][w]));
        }
    }

    // A bar that has reached the top of the scale is wiped before it grows again.
    for (int w = 1; w <= 3; ++w) {
        const int v = s.Wurf[w];
        // Example: with a Balken_Grenze of 10, a count of 10 is wiped and reset, and this roll
        // makes it 1.
        if (s.Haeufigkeit[v] > Balken_Grenze - 1) {
            a.Balken_Loeschen(v, s.Haeufigkeit[v]);
            s.Haeufigkeit[v] = 0;
        }
    }
    // Wiping, counting and drawing run as separate passes. A number on two dice, as the 5 in 5, 5,
    // 3, is first counted twice and then drawn twice at its final height.
    for (int w = 1; w <= 3; ++w) s.Haeufigkeit[s.Wurf[w]] += 1;
    for (int w = 1; w <= 3; ++w) a.Balken_Zeichnen(s.Wurf[w], s.Haeufigkeit[s.Wurf[w]]);
}

}  // namespace zarello
