#include "fenster_anzeige.h"

#include <QAccessible>

#include "brett.h"
#include "feld_knopf.h"
#include "zeichnungen.h"

namespace zarello {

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
    // An empty caption is a field without chips.
    knopf->setAccessibleName(QStringLiteral("Spalte %1, Reihe %2: %3")
                                 .arg(Spalte(k))
                                 .arg(Reihe(k))
                                 .arg(text.isEmpty() ? QStringLiteral("0") : text));
}

void Fenster_Anzeige::Meldung(const std::string& t) {
    st_.lbl_oben->setText(QString::fromStdString(t));
    // Screen readers read the message when it changes.
    QAccessibleEvent ereignis(st_.lbl_oben, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ereignis);
}

void Fenster_Anzeige::Verlauf_Text(int reihe, int wuerfel, const std::string& t) {
    st_.txt_Wurf[reihe][wuerfel]->setText(QString::fromStdString(t));
}

void Fenster_Anzeige::Verlauf_Farbe(int reihe, int wuerfel, Farbe farbe) {
    Textfeld_Farbe(*st_.txt_Wurf[reihe][wuerfel], farbe);
}

void Fenster_Anzeige::Skala_Text(const std::string& t) {
    st_.lbl_scala->setText(QString::fromStdString(t));
}
void Fenster_Anzeige::Achsen_Zeichnen() { zarello::Achsen_Zeichnen(zeichnung_); }
void Fenster_Anzeige::Balken_Zeichnen(int n, int h) { zarello::Balken_Zeichnen(zeichnung_, n, h); }
void Fenster_Anzeige::Balken_Loeschen(int n, int h) { zarello::Balken_Loeschen(zeichnung_, n, h); }
void Fenster_Anzeige::Alle_Balken_Loeschen() { zarello::Alle_Balken_Loeschen(zeichnung_); }

}  // namespace zarello
