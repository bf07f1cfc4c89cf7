// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "vorlesen.h"

#include <QStringList>

#include "ansage.h"
#include "brett.h"
#include "fenster_anzeige.h"
#include "steuerelemente.h"
#include "wurf_ablauf.h"

namespace zarello {

namespace {

// Turns Zahl_Text's wording of a value into a QString for the tr() arguments below.
QString Zahl(double wert) { return QString::fromStdString(Zahl_Text(wert)); }

}  // namespace

Vorlesen::Vorlesen(const Spielstand& s, Ansage& ansage, QObject* parent)
    : QObject(parent), s_(s), ansage_(ansage) {}

void Vorlesen::Meldung(const std::string& text, bool im_wurf) {
    // The empty text of the title flash returns before letzte_ changes, so it never counts as the
    // message the prompt replaces.
    if (text.empty()) return;
    const std::string vorher = letzte_;
    letzte_ = text;
    // letzte_ is updated during a roll too, so the first prompt after a roll is compared with the
    // roll's last message, e.g. the title, and is then announced.
    if (im_wurf) return;
    // Silent when nothing was shown before or the prompt already stood, so repainting the prompt
    // says nothing again.
    if (text == Text_Aufforderung && (vorher.empty() || vorher == Text_Aufforderung)) return;
    ansage_.Sprechen(Meldung_Uebersetzt(text));
}

// "Spalte 5, Reihe 5: 30. Einsatz 30.": the field as its button is named, then the total.
QString Vorlesen::Stand_Text(Feldindex k) const {
    return tr("%1. Einsatz %2.").arg(Feld_Name(k, Zahl(s_.Satz[k])), Zahl(s_.Einsatz));
}

void Vorlesen::Jeton_Gesetzt(Feldindex k, bool gesetzt) {
    // A refused chip changed nothing, so the limit Max_Satz is said instead of the field's stake.
    ansage_.Sprechen(gesetzt ? Stand_Text(k) : tr("höchstens %1 auf einem Feld").arg(Max_Satz));
}

void Vorlesen::Jeton_Zurueck(Feldindex k) { ansage_.Sprechen(Stand_Text(k)); }

void Vorlesen::Geloescht() { ansage_.Sprechen(tr("Einsatz gelöscht")); }

void Vorlesen::Rueckgaengig(Einsatz_Aenderung art, Feldindex k) {
    const QString einsatz = Zahl(s_.Einsatz);
    // Undoing a clear puts every chip back at once, so only the new total is said, with no field.
    if (art == Einsatz_Aenderung::Geloescht) {
        ansage_.Sprechen(tr("Rückgängig: alle Jetons wieder gesetzt. Einsatz %1.").arg(einsatz));
        return;
    }
    // Undoing a Gesetzt takes the chip off again; undoing a Zurueckgenommen puts it back.
    const QString text =
        art == Einsatz_Aenderung::Gesetzt
            ? tr("Rückgängig: Jeton von Spalte %1, Reihe %2 zurückgenommen. Einsatz %3.")
            : tr("Rückgängig: Jeton auf Spalte %1, Reihe %2 wieder gesetzt. Einsatz %3.");
    // Each chained arg fills the lowest remaining placeholder, so column, row and total land in
    // %1, %2 and %3 in turn.
    ansage_.Sprechen(text.arg(Spalte(k)).arg(Reihe(k)).arg(einsatz));
}

QString Vorlesen::Wurf_Text(const Spielstand& v, Ergebnis ergebnis, double kredit) {
    int gewonnen = 0;
    // A field counts as won when its payout is above zero; three such fields give "3
    // Gewinnfelder.".
    for (Feldindex k = 0; k < Anzahl_Felder; ++k) {
        if (Feld_Auszahlung(v, k) > 0) ++gewonnen;
    }
    QStringList saetze;
    if (ergebnis == Ergebnis::Bank_Gesprengt) saetze << Meldung_Uebersetzt(Text_Bank_gesprengt);
    if (ergebnis == Ergebnis::Alles_Verspielt) saetze << Meldung_Uebersetzt(Text_Alles_verspielt);
    saetze << tr("Würfel %1, %2 und %3.").arg(v.Wurf[1]).arg(v.Wurf[2]).arg(v.Wurf[3]);
    saetze << (gewonnen == 0   ? tr("Kein Gewinnfeld.")
               : gewonnen == 1 ? tr("1 Gewinnfeld.")
                               : tr("%1 Gewinnfelder.").arg(gewonnen));
    // The credit comes as a parameter because v is the state before settlement, whose credit is
    // not yet the one shown.
    saetze << tr("Gewinn %1, Kredit %2.").arg(Zahl(v.Gewinn_Summe), Zahl(kredit));
    return saetze.join(QLatin1Char(' '));
}

QString Vorlesen::Gewinnfelder_Text(const Spielstand& v) {
    QStringList felder;
    for (Feldindex k = 0; k < Anzahl_Felder; ++k) {
        const double zahlung = Feld_Auszahlung(v, k);
        if (zahlung > 0) felder << Feld_Name(k, Zahl(zahlung));
    }
    if (felder.isEmpty()) return tr("Kein Gewinnfeld.");
    return tr("Gewinnfelder: %1.").arg(felder.join(QStringLiteral("; ")));
}

// The credit is the state's after the settlement: after a broken bank, the new game's.
void Vorlesen::Wurf_Abgerechnet(const Spielstand& vor_abrechnung, Ergebnis ergebnis) {
    // Built from the state before settlement, where the stakes still lie on the board.
    gewinnfelder_ = Gewinnfelder_Text(vor_abrechnung);
    emit gewinnfelderGeaendert(gewinnfelder_);
    ansage_.Sprechen(Wurf_Text(vor_abrechnung, ergebnis, s_.Kredit));
}

void Vorlesen::Neues_Spiel_Begonnen() {
    // The signal goes out only when there was a list to clear.
    if (!gewinnfelder_.isEmpty()) {
        gewinnfelder_.clear();
        emit gewinnfelderGeaendert(gewinnfelder_);
    }
    ansage_.Sprechen(tr("Neues Spiel. Kredit %1.").arg(Zahl(s_.Kredit)));
}

void Vorlesen::Gewinnfelder_Sagen() {
    // An empty list means no roll has been settled in this game yet.
    ansage_.Sprechen(gewinnfelder_.isEmpty() ? tr("Noch kein Wurf.") : gewinnfelder_);
}

}  // namespace zarello

#include "moc_vorlesen.cpp"
