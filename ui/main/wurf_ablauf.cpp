// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "wurf_ablauf.h"

#include "brett.h"
#include "farben.h"
#include "feld_knopf.h"
#include "zeichnungen.h"

#include <QWidget>

namespace zarello {

namespace {

constexpr Farbe Blinkfarbe_1 = RGB(200, 0, 200);
constexpr Farbe Blinkfarbe_2 = RGB(255, 255, 0);
constexpr double Blinkphase = 0.1;  // seconds of each colour of a flash
constexpr double Schnelle_Blinkphase = Blinkphase / 10;
constexpr const char* Text_Titel = "Zarello";

}  // namespace

Wurf_Ablauf::Wurf_Ablauf(Spielstand& s, Anzeige& anzeige, const Wurf_Steuerelemente& st,
                         Zeichenflaeche& zeichnung, Uhr& uhr, Gleichverteilung wuerfel,
                         QObject* parent)
    : QObject(parent),
      s_(s),
      anzeige_(anzeige),
      st_(st),
      zeichnung_(zeichnung),
      uhr_(uhr),
      wuerfel_(std::move(wuerfel)) {}

void Wurf_Ablauf::Abbrechen() {
    if (!laeuft_) return;
    abgebrochen_ = true;
    uhr_.Wecken();
}

void Wurf_Ablauf::Beenden() {
    beendet_ = true;
    uhr_.Wecken();
}

void Wurf_Ablauf::Zeiger_Setzen(bool beschaeftigt) {
    // The window's client area, on which the board and the buttons lie: they take its
    // pointer, and so does the space between the fields, which belongs to it.
    if (!st_.flaeche) return;
    if (beschaeftigt)
        st_.flaeche->setCursor(Qt::BusyCursor);
    else
        st_.flaeche->unsetCursor();
}

void Wurf_Ablauf::Aufforderung() { anzeige_.Meldung(Text_Aufforderung); }

bool Wurf_Ablauf::Warten(double t0, double phasen) {
    const double grenze = phasen * (schnell_ ? Schnelle_Blinkphase : Blinkphase);
    const auto aufhoeren = [this] { return beendet_ || abgebrochen_; };
    uhr_.Warten(t0, grenze, aufhoeren);
    return !aufhoeren();
}

bool Wurf_Ablauf::Feld_Blinken(Feldindex k) {
    Feld_Knopf* knopf = st_.cmd_Feld[k];
    const QColor vorher = knopf->Hintergrund();
    const double t0 = uhr_.Jetzt();
    knopf->Hintergrund_Setzen(Qt_Farbe(Blinkfarbe_1));
    bool weiter = Warten(t0, 1);
    if (weiter) {
        knopf->Hintergrund_Setzen(Qt_Farbe(Blinkfarbe_2));
        weiter = Warten(t0, 2);
    }
    if (beendet_) return false;
    knopf->Hintergrund_Setzen(vorher);
    return weiter;
}

bool Wurf_Ablauf::Titel_Blinken() {
    for (int i = 0; i < 3; ++i) {
        const double t0 = uhr_.Jetzt();
        anzeige_.Meldung(Text_Titel);
        if (!Warten(t0, 1)) return false;
        anzeige_.Meldung("");
        if (!Warten(t0, 2)) return false;
    }
    return true;
}

void Wurf_Ablauf::Wuerfel_Zeigen() {
    for (int w = 1; w <= 3; ++w)
        Wuerfel_Zeichnen(zeichnung_, s_.Wurf_Alt[w], Wuerfel_X[w], Wuerfel_Y, Wuerfelfarbe[w]);
    for (int w = 1; w <= 3; ++w) {
        Etikett_Farben(*st_.lbl_w[w], Fensterfarbe, Wuerfelfarbe[w]);
        Etikett_Text(*st_.lbl_w[w], Name_Wuerfel(w), QString::number(s_.Wurf_Alt[w]));
    }
}

// While a roll runs, the window places no chip and starts no other roll: the dice are
// already known.
void Wurf_Ablauf::Wurf_Runde() {
    if (laeuft_ || beendet_) return;
    if (!Einsatz_Pruefen(s_, anzeige_)) return;
    laeuft_ = true;
    abgebrochen_ = false;
    // Until the roll is settled, clicks on the board and on the two buttons do nothing: the
    // pointer over them says that the game is busy.
    Zeiger_Setzen(true);

    Wuerfel_Werfen(s_, wuerfel_);

    for (int w = 1; w <= 3; ++w)
        Wuerfel_Zeichnen(zeichnung_, s_.Wurf_Alt[w], Wuerfel_X[w], Wuerfel_Y,
                         zeichnung_.Hintergrundfarbe());
    s_.Wurf_Alt = s_.Wurf;
    Wuerfel_Zeigen();

    const bool fertig =
        Auswerten(s_, [this](Feldindex k) { return Feld_Blinken(k); }) && Titel_Blinken();
    if (beendet_) return;
    // Also after a roll abandoned by a new game: the table is open for bets again.
    Aufforderung();
    if (fertig) {
        const Spielstand vor_abrechnung = s_;
        const Ergebnis ergebnis = Abrechnen(s_, anzeige_);
        if (ergebnis == Ergebnis::Weiter) Statistik(s_, anzeige_);
        emit abgerechnet(vor_abrechnung, ergebnis);
    }
    Zeiger_Setzen(false);
    laeuft_ = false;
    abgebrochen_ = false;
}

}  // namespace zarello

#include "moc_wurf_ablauf.cpp"
