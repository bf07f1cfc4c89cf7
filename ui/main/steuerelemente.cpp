// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "steuerelemente.h"

#include <QCoreApplication>
#include <vector>

#include "ansage.h"
#include "brett.h"
#include "farb_knopf.h"
#include "farben.h"
#include "feld_knopf.h"
#include "hintergrund.h"
#include "schrift.h"
#include "twips.h"

namespace zarello {

// The accessible name is set only when it differs from the current one, so writing the same text
// again leaves it alone. An empty text gives the purpose alone, e.g. "Würfel 2" rather than
// "Würfel 2: ".
void Etikett_Text(QLabel& l, const QString& wofuer, const QString& text) {
    l.setText(text);
    const QString name = text.isEmpty() ? wofuer : wofuer + QStringLiteral(": ") + text;
    if (l.accessibleName() != name) l.setAccessibleName(name);
}

void Etikett_Farben(QLabel& l, Farbe hintergrund, Farbe text) {
    // Both colours in one palette: each new palette goes to the label and its children anew.
    QPalette pal = l.palette();
    pal.setColor(QPalette::WindowText, Qt_Farbe(text));
    pal.setColor(QPalette::Window, Qt_Farbe(hintergrund));
    l.setPalette(pal);
    l.setAutoFillBackground(true);
}

// Returns at once when Base already has this colour, leaving the palette untouched. Otherwise the
// text colour is set to black together with the new background.
void Textfeld_Farbe(Textfeld& t, Farbe hintergrund) {
    QPalette pal = t.palette();
    if (pal.color(QPalette::Base) == Qt_Farbe(hintergrund)) return;
    pal.setColor(QPalette::Base, Qt_Farbe(hintergrund));
    pal.setColor(QPalette::Text, Qt::black);
    t.setPalette(pal);
}

// Example: with Spalte(k) 3, Reihe(k) 7 and satz "10", the untranslated result is "Spalte 3, Reihe
// 7: 10". The translation context is the one used by all names in this file.
QString Feld_Name(Feldindex k, const QString& satz) {
    return QCoreApplication::translate("zarello::Steuerelemente", "Spalte %1, Reihe %2: %3")
        .arg(QString::number(Spalte(k)), QString::number(Reihe(k)), satz);
}

namespace {

// The label is parented to h, so h owns and deletes it. The text is plain and wrapped, and
// AlignTop is always added to the horizontal alignment passed in.
QLabel* Etikett_Anlegen(QWidget& h, const char* name, QRect r, Farbe hinten, Farbe vorne,
                        Qt::Alignment ausrichtung) {
    auto* l = new Etikett(&h);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(ausrichtung | Qt::AlignTop);
    Etikett_Farben(*l, hinten, vorne);
    return l;
}

// Same as the label factory, but the box is vertically centred and only its background colour is
// given; its text is black.
Textfeld* Textfeld_Anlegen(QWidget& h, const char* name, QRect r, Farbe hinten,
                           Qt::Alignment ausrichtung) {
    auto* t = new Textfeld(&h);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(r);
    t->setAlignment(ausrichtung | Qt::AlignVCenter);
    Textfeld_Farbe(*t, hinten);
    return t;
}

// Fields 0 to 17 and 19 to 80 come first. Then come the three money boxes, field 18, Löschen and
// Würfeln. Then the history boxes follow from row 12 down to row 1, by die within a row, and the
// game number ends the chain.
void Tab_Reihenfolge(const Steuerelemente& s) {
    std::vector<QWidget*> folge;
    for (Feldindex k = 0; k <= 17; ++k) folge.push_back(s.cmd_Feld[k]);
    for (Feldindex k = 19; k <= 80; ++k) folge.push_back(s.cmd_Feld[k]);
    folge.insert(folge.end(), {s.txt_Einsatz, s.txt_Gewinn, s.txt_Kredit, s.cmd_Feld[18],
                               s.cmd_Loesch, s.cmd_Wuerfeln});
    for (int r = 12; r >= 1; --r) {
        for (int w = 1; w <= 3; ++w) folge.push_back(s.txt_Wurf[r][w]);
    }
    folge.push_back(s.txt_Spiel_Nr);
    // Each call links one widget to the next, so the order of the list becomes the Tab order.
    for (std::size_t i = 1; i < folge.size(); ++i) QWidget::setTabOrder(folge[i - 1], folge[i]);
}

}  // namespace

QString Name_Meldung() { return QCoreApplication::translate("zarello::Steuerelemente", "Meldung"); }
QString Name_Skala() { return QCoreApplication::translate("zarello::Steuerelemente", "Skala"); }
QString Name_Wuerfel(int w) {
    return QCoreApplication::translate("zarello::Steuerelemente", "Würfel %1").arg(w);
}

// All positions go through Rechteck in the same twip units as Client_Breite and Client_Hoehe.
Steuerelemente Steuerelemente_Anlegen(QWidget& h) {
    Steuerelemente s;

    s.Shape1 = new Schwarzes_Quadrat(&h);
    s.Shape1->setObjectName(QStringLiteral("Shape1"));
    s.Shape1->setGeometry(Rechteck(2040, 360, 5415, 5415));

    // The announcer lies under the message label, which hides it.
    s.ansage = new Ansage(&h);
    // Only the top-left corner is placed, on the message label's corner; the announcer's size is
    // left to Ansage itself.
    s.ansage->move(Rechteck(7800, 360, 1335, 495).topLeft());
    s.lbl_oben = Etikett_Anlegen(h, "lbl_oben", Rechteck(7800, 360, 1335, 495), Fensterfarbe,
                                 RGB(255, 0, 0), Qt::AlignLeft);
    // The name stays "Meldung"; Etikett_Text later adds the message after it.
    s.lbl_oben->setAccessibleName(Name_Meldung());
    s.lbl_oben->setAccessibleDescription(
        QCoreApplication::translate("zarello::Steuerelemente", "Meldungen des Spiels"));
    s.txt_Spiel_Nr = Textfeld_Anlegen(h, "txt_Spiel_Nr", Rechteck(7800, 1050, 1335, 285),
                                      RGB(255, 255, 255), Qt::AlignRight);
    s.txt_Spiel_Nr->setAccessibleName(
        QCoreApplication::translate("zarello::Steuerelemente", "Spielnummer"));
    s.txt_Spiel_Nr->setAccessibleDescription(
        QCoreApplication::translate("zarello::Steuerelemente", "Anzahl der gezählten Würfe"));

    s.cmd_Wuerfeln = new Eingabe_Knopf(&h);
    s.cmd_Wuerfeln->setText(QCoreApplication::translate("zarello::Steuerelemente", "Würfeln"));
    s.cmd_Wuerfeln->setObjectName(QStringLiteral("cmd_Wuerfeln"));
    s.cmd_Wuerfeln->setGeometry(Rechteck(7800, 5880, 1335, 615));
    s.cmd_Wuerfeln->setFont(Schrift(12, true, true));
    s.cmd_Wuerfeln->setAccessibleDescription(QCoreApplication::translate(
        "zarello::Steuerelemente", "Würfelt mit den Einsätzen auf dem Brett"));

    s.cmd_Loesch = new Farb_Knopf(&h);
    s.cmd_Loesch->setObjectName(QStringLiteral("cmd_Loesch"));
    s.cmd_Loesch->setText(QCoreApplication::translate("zarello::Steuerelemente", "Löschen"));
    s.cmd_Loesch->setGeometry(Rechteck(7800, 6720, 1335, 375));
    s.cmd_Loesch->setFont(Schrift(9.75));
    s.cmd_Loesch->Hintergrund_Setzen(Qt_Farbe(RGB(0, 255, 0)));
    s.cmd_Loesch->setAccessibleDescription(
        QCoreApplication::translate("zarello::Steuerelemente", "Nimmt alle Einsätze vom Brett"));

    // One row per money display. ziel points at the member of s that receives the created box.
    struct Geld {
        const char* etikett;
        const char* feld;
        QString text;
        QString beschreibung;
        int links;
        int hoehe;
        Textfeld** ziel;
    };
    const Geld geld[] = {
        {"lbl_Einsatz", "txt_Einsatz",
         QCoreApplication::translate("zarello::Steuerelemente", "Einsatz"),
         QCoreApplication::translate("zarello::Steuerelemente",
                                     "Summe der Einsätze auf allen Feldern"),
         2160, 330, &s.txt_Einsatz},
        {"lbl_Gewinn", "txt_Gewinn",
         QCoreApplication::translate("zarello::Steuerelemente", "Gewinn"),
         QCoreApplication::translate("zarello::Steuerelemente", "Auszahlung des letzten Wurfs"),
         3960, 345, &s.txt_Gewinn},
        {"lbl_Kredit", "txt_Kredit",
         QCoreApplication::translate("zarello::Steuerelemente", "Kredit"),
         QCoreApplication::translate("zarello::Steuerelemente", "Ihr Guthaben"), 5760, 345,
         &s.txt_Kredit},
    };
    const QFont gross = Schrift(12);
    // Each label sits at y 6480 and its box at 6720, both 1575 wide, from x 2160, 3960 and 5760.
    for (const Geld& g : geld) {
        QLabel* l = Etikett_Anlegen(h, g.etikett, Rechteck(g.links, 6480, 1575, 255), Fensterfarbe,
                                    RGB(128, 128, 128), Qt::AlignLeft);
        l->setText(g.text);
        Textfeld* t = Textfeld_Anlegen(h, g.feld, Rechteck(g.links, 6720, 1575, g.hoehe),
                                       RGB(128, 128, 128), Qt::AlignRight);
        // The box stays empty until the game writes its figure: a text laid out now in the
        // box's large font would never be seen.
        t->setFont(gross);
        t->setAccessibleName(g.text);
        t->setAccessibleDescription(g.beschreibung);
        *g.ziel = t;
    }

    const QFont ziffern = Schrift(13.5, true);
    // Index 0 only fills the slot, so that the die number w from 1 to 3 picks its colour directly.
    const Farbe wert_farbe[4] = {0, RGB(0, 0, 255), RGB(255, 0, 0), RGB(255, 0, 255)};
    // The value labels stand at x 240, 720 and 1200, all at y 6120.
    for (int w = 1; w <= 3; ++w) {
        const QByteArray name = "lbl_w" + QByteArray::number(w);
        s.lbl_w[w] =
            Etikett_Anlegen(h, name.constData(), Rechteck(240 + 480 * (w - 1), 6120, 375, 375),
                            Fensterfarbe, wert_farbe[w], Qt::AlignHCenter);
        s.lbl_w[w]->setFont(ziffern);
        s.lbl_w[w]->setAccessibleName(Name_Wuerfel(w));
    }
    s.lbl_scala = Etikett_Anlegen(h, "lbl_scala", Rechteck(240, 5640, 1335, 255), Fensterfarbe,
                                  RGB(255, 255, 0), Qt::AlignLeft);
    s.lbl_scala->setAccessibleName(Name_Skala());
    // The chart is drawn on the background; its bars as text lie over it, transparent.
    s.diagramm_text = new Stummes_Etikett(&h);
    s.diagramm_text->setObjectName(QStringLiteral("Diagramm_Text"));
    s.diagramm_text->setGeometry(Rechteck(240, 1360, 1260, 4140));
    // Clicks pass through the text to whatever lies beneath.
    s.diagramm_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    s.diagramm_text->setTextFormat(Qt::PlainText);

    // Column c and row r give x = 2160 + 600·(c−1) and y = 5280 − 600·(r−1). Column 1, row 1 is at
    // (2160, 5280); column 9, row 9 is at (6960, 480), so row 1 is at the bottom.
    for (Feldindex k = 0; k < Anzahl_Felder; ++k) {
        auto* knopf = new Feld_Knopf(k, &h);
        knopf->setObjectName(QStringLiteral("cmd_Feld_") + QString::number(k));
        knopf->setGeometry(
            Rechteck(2160 + 600 * (Spalte(k) - 1), 5280 - 600 * (Reihe(k) - 1), 375, 375));
        knopf->Hintergrund_Setzen(Qt_Farbe(Feld_Farbe(k)));
        s.cmd_Feld[k] = knopf;
    }

    // Label i carries the number i+1. Column labels lie below the board at y 5760, and row labels
    // to its left at x 1680, at the same y as that row's fields.
    for (int i = 0; i < 9; ++i) {
        const QString zahl = QString::number(i + 1);
        QLabel* sp = Etikett_Anlegen(h, "lbl_Spalte", Rechteck(2160 + 600 * i, 5760, 255, 375),
                                     Fensterfarbe, RGB(0, 255, 0), Qt::AlignRight);
        // The name given to Etikett_Anlegen is replaced at once by one carrying the index 0 to 8.
        sp->setObjectName(QStringLiteral("lbl_Spalte_") + QString::number(i));
        sp->setText(zahl);
        sp->setFont(ziffern);
        QLabel* re = Etikett_Anlegen(h, "lbl_Reihe", Rechteck(1680, 5280 - 600 * i, 255, 375),
                                     Fensterfarbe, RGB(0, 255, 0), Qt::AlignRight);
        re->setObjectName(QStringLiteral("lbl_Reihe_") + QString::number(i));
        re->setText(zahl);
        re->setFont(ziffern);
    }

    const QString verlauf =
        QCoreApplication::translate("zarello::Steuerelemente", "Verlauf Reihe %1, Würfel %2");
    // Row r and die w give x = 7800 + 480·(w−1) and y = 1440 + 360·(r−1). Row 1 is at the top (y
    // 1440) and row 12 at y 5400.
    for (int r = 1; r <= 12; ++r) {
        for (int w = 1; w <= 3; ++w) {
            Textfeld* t = Textfeld_Anlegen(
                h, "txt_Wurf", Rechteck(7800 + 480 * (w - 1), 1440 + 360 * (r - 1), 375, 285),
                RGB(255, 255, 255), Qt::AlignHCenter);
            const QString reihe = QString::number(r), wuerfel = QString::number(w);
            t->setObjectName(QStringLiteral("txt_Wurf_") + reihe + QLatin1Char('_') + wuerfel);
            // For example, row 3 and die 2 give "Verlauf Reihe 3, Würfel 2".
            t->setAccessibleName(verlauf.arg(reihe, wuerfel));
            s.txt_Wurf[r][w] = t;
        }
    }

    // Set last, once every control it links exists.
    Tab_Reihenfolge(s);
    return s;
}

// The pointers are copied; both structs refer to the same widgets.
Anzeige_Steuerelemente Fuer_Anzeige(const Steuerelemente& st) {
    return {st.lbl_oben,  st.txt_Spiel_Nr, st.txt_Einsatz, st.txt_Gewinn,   st.txt_Kredit,
            st.lbl_scala, st.cmd_Feld,     st.txt_Wurf,    st.diagramm_text};
}

Wurf_Steuerelemente Fuer_Wurf(const Steuerelemente& st) {
    // The parent of Shape1 is the area passed to Steuerelemente_Anlegen; without Shape1 the area
    // is nullptr.
    return {st.Shape1 ? st.Shape1->parentWidget() : nullptr, st.cmd_Feld, st.lbl_w};
}

}  // namespace zarello
