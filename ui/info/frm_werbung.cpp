// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "frm_werbung.h"

#include <QCoreApplication>
#include <optional>

#include "info_hilfen.h"
#include "schrift.h"
#include "twips.h"

namespace zarello {

namespace {

// Background of the window itself and of Label1 to Label4 and Label7; Label5 has its own orange,
// and Label6 falls back to Standard_Grau in Beschriftung.
constexpr Farbe Werbung_Gruen = RGB(0, 255, 0);

// One label of the about window: its object name, its rectangle in the units Rechteck takes, an
// optional colour and its caption.
struct Werbung_Label {
    const char* name;
    int links, oben, breite, hoehe;
    std::optional<Farbe> hintergrund;  // none: the system's label colour
    const char* text;                  // German, UTF-8; translated when the label is made
};

// The labels are made in this order, top to bottom; the context given to QT_TRANSLATE_NOOP must
// match the one passed to translate in the constructor, or the caption stays German.
const Werbung_Label Werbung_Labels[] = {
    {"Label1", 120, 120, 3855, 615, Werbung_Gruen,
     QT_TRANSLATE_NOOP(
         "zarello::frm_Werbung",
         "Zarello ist ein Glücks-Spiel, ähnlich dem Roulette. Sie setzen auf  einige Felder Ihre "
         "Einsätze, die Bank zieht Ihre Einsätze ein und zahlt Ihre Gewinne aus.")},
    {"Label2", 120, 840, 3855, 495, Werbung_Gruen,
     QT_TRANSLATE_NOOP(
         "zarello::frm_Werbung",
         "Dieses Spiel ist natürlich auch auf einem Spielbrett mit den original Hubrik'schen "
         "Würfeln zu spielen.")},
    {"Label3", 120, 1320, 3855, 375, Werbung_Gruen,
     QT_TRANSLATE_NOOP(
         "zarello::frm_Werbung",
         "Das Spielbrett wird aus Leder gefertigt, die Größe des Spielbretts ist nach Wunsch.")},
    {"Label4", 120, 1800, 3855, 255, Werbung_Gruen,
     QT_TRANSLATE_NOOP("zarello::frm_Werbung",
                       "Sollten Sie Interesse haben, so kontaktieren Sie mich:")},
    {"Label5", 120, 2040, 3855, 495, RGB(255, 128, 0),
     QT_TRANSLATE_NOOP("zarello::frm_Werbung", "Zarello Team, E-Mail: zarello@example.org")},
    {"Label6", 120, 2640, 3855, 495, std::nullopt,
     QT_TRANSLATE_NOOP("zarello::frm_Werbung",
                       "Weitere Spiele finden Sie auf meiner Homepage:       "
                       "https://zarello.example.org")},
};

}  // namespace

// The object name set here is also the key under which Info_Fenster keeps the window's place in
// the settings.
frm_Werbung::frm_Werbung(QWidget* parent) : QWidget(parent) {
    Info_Fenster_Einrichten(*this, "frm_Werbung", QStringLiteral("Zarello"));
    // No layout: every label sits at its own fixed rectangle, each 3855 wide from 120, which
    // leaves 150 on the right of 4125.
    setFixedSize(Groesse(4125, 3615));
    Feste_Farben(*this, Qt_Farbe(Werbung_Gruen));
    for (const Werbung_Label& l : Werbung_Labels) {
        // Beschriftung narrows or widens the letter spacing when the rectangle is less than two
        // text lines high, so the caption stays on its one line.
        Beschriftung(*this, l.name, Rechteck(l.links, l.oben, l.breite, l.hoehe),
                     QCoreApplication::translate("zarello::frm_Werbung", l.text), l.hintergrund,
                     Schrift(8.25));
    }
    // Below the labels: which version this is and under which licence it is given.
    Beschriftung(*this, "Label7", Rechteck(120, 3240, 3855, 255),
                 tr("Version %1, Lizenz: MIT").arg(QStringLiteral(ZARELLO_VERSION)), Werbung_Gruen,
                 Schrift(8.25));
}

}  // namespace zarello

#include "moc_frm_werbung.cpp"
