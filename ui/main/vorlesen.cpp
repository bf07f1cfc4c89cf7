// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "vorlesen.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "ansage.h"
#include "brett.h"
#include "wurf_ablauf.h"

namespace zarello {

Vorlesen::Vorlesen(const Steuerelemente& st, QObject* parent) : QObject(parent), st_(st) {}

void Vorlesen::Meldung(const std::string& text, bool im_wurf) {
    if (text.empty()) return;
    const std::string vorher = letzte_;
    letzte_ = text;
    if (im_wurf) return;
    if (text == Text_Aufforderung && (vorher.empty() || vorher == Text_Aufforderung)) return;
    st_.ansage->Sprechen(st_.lbl_oben->text());
}

QString Vorlesen::Wurf_Text(const Spielstand& v, const QString& kredit, const QString& meldung) {
    QStringList felder;
    for (Feldindex k = 0; k < Anzahl_Felder; ++k) {
        const double zahlung = Feld_Auszahlung(v, k);
        if (zahlung <= 0) continue;
        felder << tr("Spalte %1, Reihe %2: %3")
                      .arg(Spalte(k))
                      .arg(Reihe(k))
                      .arg(QString::fromStdString(Zahl_Text(zahlung)));
    }
    QStringList saetze;
    saetze << tr("Würfel %1, %2 und %3.").arg(v.Wurf[1]).arg(v.Wurf[2]).arg(v.Wurf[3]);
    saetze << (felder.isEmpty() ? tr("Kein Gewinnfeld.")
                                : tr("Gewinnfelder: %1.").arg(felder.join(QStringLiteral("; "))));
    saetze << tr("Gewinn %1, Kredit %2.")
                  .arg(QString::fromStdString(Zahl_Text(v.Gewinn_Summe)), kredit);
    if (!meldung.isEmpty()) saetze << meldung;
    return saetze.join(QLatin1Char(' '));
}

void Vorlesen::Wurf_Abgerechnet(const Spielstand& vor_abrechnung, Ergebnis ergebnis) {
    const QString meldung = ergebnis == Ergebnis::Weiter ? QString() : st_.lbl_oben->text();
    st_.ansage->Sprechen(Wurf_Text(vor_abrechnung, st_.txt_Kredit->text(), meldung));
}

void Vorlesen::Neues_Spiel_Begonnen() {
    st_.ansage->Sprechen(tr("Neues Spiel. Kredit %1.").arg(st_.txt_Kredit->text()));
}

}  // namespace zarello
