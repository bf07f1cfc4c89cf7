// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "fenster_anzeige.h"

#include <QCoreApplication>
#include <QStringList>

#include "brett.h"
#include "feld_knopf.h"
#include "meldungen.h"
#include "spiel.h"
#include "steuerelemente.h"
#include "zeichnungen.h"

namespace zarello {

QString Meldung_Uebersetzt(const std::string& text) {
    if (text.empty()) return QString();
    return QCoreApplication::translate(Meldung_Kontext, text.c_str());
}

Fenster_Anzeige::Fenster_Anzeige(const Anzeige_Steuerelemente& st, Zeichenflaeche& zeichnung)
    : st_(st), zeichnung_(zeichnung) {
    Diagramm_Text();
}

void Fenster_Anzeige::Kredit_Text(const std::string& t) {
    st_.txt_Kredit->setText(QString::fromStdString(t));
}
void Fenster_Anzeige::Gewinn_Text(const std::string& t) {
    st_.txt_Gewinn->setText(QString::fromStdString(t));
}
void Fenster_Anzeige::Einsatz_Text(const std::string& t) {
    st_.txt_Einsatz->setText(QString::fromStdString(t));
}
void Fenster_Anzeige::Spiel_Nr_Text(const std::string& t) {
    st_.txt_Spiel_Nr->setText(QString::fromStdString(t));
}

void Fenster_Anzeige::Feld_Text(Feldindex k, const std::string& t) {
    Feld_Knopf* knopf = st_.cmd_Feld[k];
    const QString text = QString::fromStdString(t);
    if (knopf->text() == text) return;
    knopf->setText(text);
    knopf->Name_Erneuern();
    knopf->Beschreibung_Erneuern();
}

// The game rules and the roll tell their messages in German; the window shows them in the
// program's language.
void Fenster_Anzeige::Meldung(const std::string& t) {
    // The title flash ("Zarello" and empty, three times) is no message: it is painted, but
    // the label's accessible name keeps the last message, so a screen reader hears nothing.
    if (t.empty() || t == "Zarello")
        st_.lbl_oben->setText(Meldung_Uebersetzt(t));
    else
        Etikett_Text(*st_.lbl_oben, Name_Meldung(), Meldung_Uebersetzt(t));
    if (bei_meldung_) bei_meldung_(t);
}

void Fenster_Anzeige::Verlauf_Text(int reihe, int wuerfel, const std::string& t) {
    st_.txt_Wurf[reihe][wuerfel]->setText(QString::fromStdString(t));
}

void Fenster_Anzeige::Verlauf_Farbe(int reihe, int wuerfel, Farbe farbe) {
    Textfeld& box = *st_.txt_Wurf[reihe][wuerfel];
    Textfeld_Farbe(box, farbe);
    // The colour that marks the newest roll, told in words.
    const QString neu =
        farbe == Farbe_Verlauf_Neu
            ? QCoreApplication::translate("zarello::Fenster_Anzeige", "neuester Wurf")
            : QString();
    if (box.accessibleDescription() != neu) box.setAccessibleDescription(neu);
}

void Fenster_Anzeige::Skala_Text(const std::string& t) {
    Etikett_Text(*st_.lbl_scala, Name_Skala(), QString::fromStdString(t));
}
void Fenster_Anzeige::Achsen_Zeichnen() { zarello::Achsen_Zeichnen(zeichnung_); }

void Fenster_Anzeige::Balken_Zeichnen(int n, int h) {
    zarello::Balken_Zeichnen(zeichnung_, n, h);
    balken_[n] = h;
    Diagramm_Text();
}
void Fenster_Anzeige::Balken_Loeschen(int n, int h) {
    zarello::Balken_Loeschen(zeichnung_, n, h);
    balken_[n] = 0;
    Diagramm_Text();
}
void Fenster_Anzeige::Alle_Balken_Loeschen() {
    zarello::Alle_Balken_Loeschen(zeichnung_);
    balken_.fill(0);
    Diagramm_Text();
}

// The chart for screen readers: how high each number's bar stands, that is how often the
// number has come up since its bar last started anew.
void Fenster_Anzeige::Diagramm_Text() {
    QStringList zahlen;
    for (int n = 1; n <= 9; ++n) {
        zahlen << QCoreApplication::translate("zarello::Fenster_Anzeige", "%1 kam %2-mal")
                      .arg(n)
                      .arg(balken_[n]);
    }
    st_.diagramm_text->setText(
        QCoreApplication::translate("zarello::Fenster_Anzeige", "Häufigkeit der Zahlen: %1")
            .arg(zahlen.join(QStringLiteral(", "))));
}

}  // namespace zarello
