// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "frm_erwart.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <optional>

#include "info_hilfen.h"
#include "schrift.h"
#include "twips.h"

namespace zarello {

namespace {

constexpr Farbe Blau_Zeile = RGB(128, 128, 255);
constexpr Farbe Gruen_Zeile = RGB(0, 255, 0);

struct Erwart_Label {
    const char* name;
    int links, oben, breite, hoehe;
    std::optional<Farbe> hintergrund;  // none: the system's label colour
    bool fett;
    const char* text;  // German, UTF-8; translated when the label is made
};

// The columns line up by runs of blanks; every blank belongs to the caption.
const Erwart_Label Erwart_Labels[] = {
    {"Label1", 120, 120, 7935, 495, std::nullopt, false,
     QT_TRANSLATE_NOOP(
         "zarello::frm_Erwart",
         "Die Wahrscheinlichkeit zu gewinnen,  kann für zwei Zahlen unterschiedlich hoch sein "
         "(blaue Felder (zB: 1 + 5), übrige Felder (zB: 1 + 6)), trotzdem sind deren Erwartungen "
         "gleich:")},
    {"Label2", 120, 720, 4935, 255, std::nullopt, false,
     QT_TRANSLATE_NOOP("zarello::frm_Erwart",
                       "Vergleich zwischen den Feldern [1] und [5] zu den Feldern [1] und [6]:")},
    {"Label3", 120, 1080, 9975, 255, Blau_Zeile, true,
     QT_TRANSLATE_NOOP(
         "zarello::frm_Erwart",
         "Felder [1] und [5]        Formel                                              "
         "Wahrscheinlichkeit           Auszahlung        Erwartung")},
    {"Label4", 120, 1320, 9975, 255, Blau_Zeile, false,
     QT_TRANSLATE_NOOP(
         "zarello::frm_Erwart",
         "Spieler verliert                     2/3 * 2/3                                         "
         "                              96/216                                     -1              "
         "          -96/216")},
    {"Label5", 120, 1560, 9975, 255, Blau_Zeile, false,
     QT_TRANSLATE_NOOP(
         "zarello::frm_Erwart",
         "eine Zahl gewinnt               4 * 1/6 * 5/6 - 2/36                                     "
         "                108/216                                     +1/2                  "
         "+54/216")},
    {"Label6", 120, 1800, 9975, 255, Blau_Zeile, false,
     QT_TRANSLATE_NOOP(
         "zarello::frm_Erwart",
         "zwei Zahlen gewinnen        2 * 1/6 * 1/6                                               "
         "                  12/216                                      +2                     "
         "+24/216")},
    {"Label7", 8520, 2040, 1575, 255, Blau_Zeile, true, "- 18/216 = - 1/ 12"},
    {"Label8", 120, 2400, 9975, 255, Gruen_Zeile, true,
     QT_TRANSLATE_NOOP(
         "zarello::frm_Erwart",
         "Felder [1] und [6]        Formel                                              "
         "Wahrscheinlichkeit           Auszahlung        Erwartung")},
    {"Label9", 120, 2640, 9975, 255, Gruen_Zeile, false,
     QT_TRANSLATE_NOOP(
         "zarello::frm_Erwart",
         "Spieler verliert                     2/3 * 5/6 * 5/6                                    "
         "                        100/216                                     -1                 "
         "     -100/216")},
    {"Label10", 120, 2880, 9975, 255, Gruen_Zeile, false,
     QT_TRANSLATE_NOOP(
         "zarello::frm_Erwart",
         "eine Zahl gewinnt               4 * 1/6 * (1/6 * 5/6 + 5/6 * 1/6) + 2* 1/5 * 5/6         "
         "  100/216                                     +1/2                  +50/216")},
    {"Label11", 120, 3120, 9975, 255, Gruen_Zeile, false,
     QT_TRANSLATE_NOOP(
         "zarello::frm_Erwart",
         "zwei Zahlen gewinnen        2 * 1/6 * 1/6 + 4 * 1/6 * 1/6 * 1/6                          "
         "      16/216                                      +2                     +32/216")},
    {"Label12", 8520, 3360, 1575, 255, Gruen_Zeile, true, "- 18/216 = - 1/ 12"},
    {"Label13", 120, 3600, 6255, 255, RGB(255, 0, 0), false,
     QT_TRANSLATE_NOOP(
         "zarello::frm_Erwart",
         "Die Wahrscheinlichkeit für einen bestimmten Pasch auf der Diagonalen  beträgt     1/36")},
};

// A short example in brackets, "(zB: 1 + 5)", stays on one line: its blanks become blanks
// that the line breaking keeps together.
QString Beispiele_Zusammenhalten(QString text) {
    constexpr qsizetype laengstes = 16;
    for (qsizetype auf = text.indexOf(QLatin1Char('(')); auf >= 0;
         auf = text.indexOf(QLatin1Char('('), auf + 1)) {
        const qsizetype zu = text.indexOf(QLatin1Char(')'), auf);
        if (zu < 0) break;
        if (zu - auf > laengstes || text.indexOf(QLatin1Char('('), auf + 1) < zu ||
            !text.mid(auf, zu - auf).contains(QLatin1Char('+')))
            continue;
        for (qsizetype i = auf; i < zu; ++i) {
            if (text[i] == QLatin1Char(' ')) text[i] = QChar(0x00A0);
        }
    }
    return text;
}

}  // namespace

frm_Erwart::frm_Erwart(QWidget* parent) : QWidget(parent) {
    Info_Fenster_Einrichten(*this, "frm_Erwart", tr("Erwartung"));
    const QColor grau = Qt_Farbe(RGB(192, 192, 192));
    Feste_Farben(*this, grau);
    // On a small screen the window is smaller than its table, and the table scrolls.
    auto* rollen = new Rollbereich(*this, grau);
    QWidget* inhalt = rollen->Inhalt();
    inhalt->setFixedSize(Groesse(10215, 3990));
    for (const Erwart_Label& l : Erwart_Labels) {
        const QString text = QCoreApplication::translate("zarello::frm_Erwart", l.text);
        Beschriftung(*inhalt, l.name, Rechteck(l.links, l.oben, l.breite, l.hoehe),
                     l.hoehe > 255 ? Beispiele_Zusammenhalten(text) : text, l.hintergrund,
                     Schrift(8.25, l.fett));
    }
    rollen->Anpassen();
    Zeilen_Benennen(*this);
}

// The captions line their columns up with runs of blanks, which a screen reader reads as
// nothing or as "blank, blank, …". For it each caption is named without the runs, and each
// line of a table carries its headings: "Felder [1] und [5], Spieler verliert: Formel
// 2/3 * 2/3; Wahrscheinlichkeit 96/216; Auszahlung -1; Erwartung -96/216". A sum under the
// last column carries that column's heading.
void frm_Erwart::Zeilen_Benennen(QWidget& fenster) {
    static const QRegularExpression lauf(QStringLiteral("\\s{2,}"));
    QStringList kopf;
    for (const Erwart_Label& l : Erwart_Labels) {
        auto* label = fenster.findChild<QLabel*>(QString::fromLatin1(l.name));
        if (!label) continue;
        const QStringList zellen = label->text().split(lauf, Qt::SkipEmptyParts);
        QString name = label->text().simplified();
        if (l.fett && zellen.size() > 2) {
            kopf = zellen;  // the heading of a table
        } else if (!l.fett && kopf.size() == zellen.size()) {
            QStringList teile;
            for (int i = 1; i < zellen.size(); ++i) teile << kopf[i] + QLatin1Char(' ') + zellen[i];
            name = kopf[0] + QStringLiteral(", ") + zellen[0] + QStringLiteral(": ") +
                   teile.join(QStringLiteral("; "));
        } else if (l.fett && zellen.size() == 1 && !kopf.isEmpty()) {
            name = kopf.back() + QStringLiteral(": ") + name;
        }
        label->setAccessibleName(name);
    }
}

}  // namespace zarello

#include "moc_frm_erwart.cpp"
