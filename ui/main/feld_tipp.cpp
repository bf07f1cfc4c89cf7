// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "feld_tipp.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "brett.h"

namespace zarello {

namespace {

// Names the area for the first line; Uebrige and any value not listed fall through to the same
// text, so the switch needs no default.
QString Bereich_Name(Bereich b) {
    switch (b) {
    case Bereich::Diagonale:
        return QCoreApplication::translate("Feld_Tipp", "rotes Feld der Diagonale");
    case Bereich::Blau: return QCoreApplication::translate("Feld_Tipp", "blaues Feld");
    case Bereich::Uebrige: break;
    }
    return QCoreApplication::translate("Feld_Tipp", "übriges Feld");
}

// Same pattern for an outcome: Keiner and any value not listed read as no win.
QString Treffer_Name(Treffer t) {
    switch (t) {
    case Treffer::Eine_Zahl: return QCoreApplication::translate("Feld_Tipp", "eine Zahl");
    case Treffer::Beide_Zahlen: return QCoreApplication::translate("Feld_Tipp", "beide Zahlen");
    case Treffer::Pasch: return QCoreApplication::translate("Feld_Tipp", "Pasch");
    case Treffer::Keiner: break;
    }
    return QCoreApplication::translate("Feld_Tipp", "kein Gewinn");
}

}  // namespace

// Builds the lines from top to bottom and joins them with newlines: numbers and area, the stake,
// one line for each winning outcome in the order Feld_Quoten gives them, and the loss line last.
QString Feld_Tipp(Feldindex k, int satz, double jeton) {
    const QLocale zahlen;
    QStringList zeilen;
    zeilen << QCoreApplication::translate("Feld_Tipp", "Zahlen %1 und %2, %3")
                  .arg(Spalte(k))
                  .arg(Reihe(k))
                  .arg(Bereich_Name(Feld_Bereich(k)));
    // Each payout is worked out on this amount: the field's stake, or one chip on an empty field.
    // For example, satz 0 and jeton 5 make each payout five times its factor.
    double betrag = satz;
    if (satz > 0) {
        zeilen << QCoreApplication::translate("Feld_Tipp", "Einsatz: %1").arg(satz);
    } else {
        betrag = jeton;
        zeilen << QCoreApplication::translate("Feld_Tipp", "Einsatz: 0; für einen Jeton von %1:")
                      .arg(QString::fromStdString(Zahl_Text(jeton)));
    }
    // The wins first, by rising payout, then the loss.
    QString verlust;
    for (const Quote& q : Feld_Quoten(k)) {
        // The likelihood as a share of Anzahl_Wuerfe, left unreduced.
        const QString anteil = QStringLiteral("%1/%2").arg(q.anzahl).arg(Anzahl_Wuerfe);
        // The loss is held back so that it ends the list, wherever it stands among the quotes.
        if (q.treffer == Treffer::Keiner) {
            verlust = QCoreApplication::translate("Feld_Tipp", "%1: Wahrscheinlichkeit %2")
                          .arg(Treffer_Name(q.treffer), anteil);
        } else {
            zeilen << QCoreApplication::translate("Feld_Tipp",
                                                  "%1: %2 (%3-fach), Wahrscheinlichkeit %4")
                          .arg(Treffer_Name(q.treffer),
                               QString::fromStdString(Zahl_Text(q.faktor * betrag)),
                               zahlen.toString(q.faktor), anteil);
        }
    }
    // If no quote has Treffer::Keiner this line is empty, and the text ends with a newline.
    zeilen << verlust;
    return zeilen.join(QLatin1Char('\n'));
}

}  // namespace zarello
