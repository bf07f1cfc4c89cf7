// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "frm_bilanz.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "bestenliste.h"
#include "bilanz.h"
#include "bilanz_buch.h"
#include "farben.h"
#include "info_hilfen.h"
#include "schrift.h"

namespace zarello {

namespace {

constexpr Farbe Fenster_Grau = RGB(192, 192, 192);
constexpr Farbe Diagrammgrund = RGB(0, 0, 64);  // the main window's background
constexpr Farbe Diagonal_Rot = RGB(255, 0, 0);
constexpr Farbe Feld_Gruen = RGB(0, 255, 0);
constexpr Farbe Hinweis_Gelb = RGB(255, 255, 0);
constexpr Farbe Gitterfarbe = RGB(64, 64, 128);
constexpr Farbe Startfarbe = RGB(128, 128, 192);

// A step of 1, 2 or 5 times a power of ten that cuts `spanne` into at most `hoechstens` parts.
double Teilung(double spanne, int hoechstens) {
    // Finds the power of ten at or below the raw step, then takes the first of 1, 2 or 5 times it
    // that is not smaller. For example, spanne 350 with 5 parts gives a raw step of 70 and a power
    // of ten of 10. The multiples 10, 20 and 50 are all below 70, so the loop falls through and
    // the function returns 100, which cuts 350 into 4 parts.
    const double roh = spanne / hoechstens;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * zehner >= roh) return m * zehner;
    }
    return 10 * zehner;
}

QString Zahl(double wert) { return QString::fromStdString(Zahl_Text(wert)); }

// A return per chip with its sign and two decimals, in the program's language.
QString Je_Jeton(double wert) {
    // The value is rounded to two decimals before the sign is chosen, so the sign matches what is
    // shown. For example, -0.004 shows as "0.00" with no sign. The text is built from the absolute
    // value, so the locale's own minus is never added before the U+2212 minus sign.
    const double gerundet = std::round(wert * 100) / 100;
    const QString text = QLocale().toString(std::abs(gerundet), 'f', 2);
    if (gerundet > 0) return QLatin1Char('+') + text;
    if (gerundet < 0) return QChar(0x2212) + text;
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

Bilanz_Diagramm::Bilanz_Diagramm(const Bilanz& bilanz, QWidget* parent)
    : QWidget(parent), bilanz_(bilanz) {
    setObjectName(QStringLiteral("Diagramm"));
    setFont(Schrift(8.25));
    // paintEvent fills the whole rectangle first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The size is fixed at 640 by 300 logical pixels. The scale and plot area are computed from
    // width() and height().
    setFixedSize(sizeHint());
    setAccessibleName(tr("Verlauf des Kredits"));
}

QSize Bilanz_Diagramm::sizeHint() const { return QSize(640, 300); }

QColor Bilanz_Diagramm::Kreditfarbe() { return Qt_Farbe(RGB(255, 255, 0)); }
QColor Bilanz_Diagramm::Erwartungsfarbe() { return Qt_Farbe(RGB(0, 255, 0)); }

// Expects both histories to hold at least one value, since the minimum and maximum elements are
// dereferenced.
Bilanz_Diagramm::Masstab Bilanz_Diagramm::Masstab_Berechnen() const {
    const std::vector<double>& kredit = bilanz_.Kredit_Verlauf();
    const std::vector<double>& erwartet = bilanz_.Erwartet_Verlauf();
    Masstab m;
    // Value range of both lines, widened to whole steps of the scale.
    m.tief = std::min(*std::min_element(kredit.begin(), kredit.end()),
                      *std::min_element(erwartet.begin(), erwartet.end()));
    m.hoch = std::max(*std::max_element(kredit.begin(), kredit.end()),
                      *std::max_element(erwartet.begin(), erwartet.end()));
    // A range under 100 is widened to 100 around its middle. This also keeps it from being zero,
    // which the chart's y mapping divides by. For example, a flat game at 1000 gives 950 to 1050.
    // Teilung(100, 5) then gives a step of 20, and widening to whole steps gives 940 to 1060.
    if (m.hoch - m.tief < 100) {
        const double mitte = (m.hoch + m.tief) / 2;
        m.tief = mitte - 50;
        m.hoch = mitte + 50;
    }
    m.y_schritt = Teilung(m.hoch - m.tief, 5);
    m.tief = std::floor(m.tief / m.y_schritt) * m.y_schritt;
    m.hoch = std::ceil(m.hoch / m.y_schritt) * m.y_schritt;
    // The end is at least 1 because x positions divide by it. The step is at least 1 so that ticks
    // fall on whole rolls. For example, 3 rolls give Teilung(3, 6) = 0.5, which becomes 1.
    m.x_ende = std::max(bilanz_.Wuerfe(), 1);
    m.x_schritt = std::max(1.0, Teilung(m.x_ende, 6));

    // Plot area in logical pixels, leaving room for the legend, the scales and their titles.
    const QFontMetrics fm = fontMetrics();
    // The label column is as wide as the widest tick label. The loop runs to half a step past
    // hoch, so adding up floating-point steps still reaches the top tick.
    int beschriftung = 0;
    for (double v = m.tief; v <= m.hoch + m.y_schritt / 2; v += m.y_schritt)
        beschriftung = std::max(beschriftung, fm.horizontalAdvance(Zahl(v)));
    const int zeile = fm.height();
    // The left edge leaves the label width plus 12. The top leaves two text lines plus 10 for the
    // title and legend. The bottom leaves two lines plus 12 for the roll labels and their title,
    // and the right edge leaves 18.
    m.flaeche = QRect(QPoint(beschriftung + 12, 2 * zeile + 10),
                      QPoint(width() - 18, height() - 2 * zeile - 12));
    return m;
}

// Computes the whole scale again from the current game on each call.
QRect Bilanz_Diagramm::Flaeche() const { return Masstab_Berechnen().flaeche; }

// Draws in this order: background, titles, tick labels, legend, then grid and axes in device
// pixels, then the two lines. A game with no rolls stops after the axes.
void Bilanz_Diagramm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor grund = Qt_Farbe(Diagrammgrund);
    const QColor schrift = Qt::white;
    const QColor gitter = Qt_Farbe(Gitterfarbe);
    p.fillRect(rect(), grund);

    const std::vector<double>& kredit = bilanz_.Kredit_Verlauf();
    const std::vector<double>& erwartet = bilanz_.Erwartet_Verlauf();
    const int wuerfe = bilanz_.Wuerfe();
    const Masstab m = Masstab_Berechnen();
    const double tief = m.tief, hoch = m.hoch, y_schritt = m.y_schritt, x_schritt = m.x_schritt;
    const int x_ende = m.x_ende;
    const QRect plot = m.flaeche;
    const QFontMetrics fm = fontMetrics();
    const int zeile = fm.height();

    // Scales and titles, in logical pixels.
    p.setPen(schrift);
    p.drawText(QRect(4, 4, width() / 2, zeile), Qt::AlignLeft | Qt::AlignVCenter, tr("Kredit"));
    p.drawText(QRect(0, height() - zeile - 4, width() - 18, zeile),
               Qt::AlignRight | Qt::AlignVCenter, tr("Würfe"));

    // Everything else on whole device pixels: a rectangle in device pixels is filled exactly.
    const qreal dpr = devicePixelRatioF();
    // Edges of the plot area in device pixels. QRect::right() is one less than left plus width,
    // hence the +1. For example, with dpr 1.5 and a left edge of 50, x0 is 75.
    const int x0 = static_cast<int>(std::lround(plot.left() * dpr));
    const int x1 = static_cast<int>(std::lround((plot.right() + 1) * dpr));
    const int y0 = static_cast<int>(std::lround(plot.top() * dpr));
    const int y1 = static_cast<int>(std::lround((plot.bottom() + 1) * dpr));
    const int breite = x1 - x0;
    const int hoehe = y1 - y0;
    // A grid line or tick is at least one device pixel thick. A chart line is at least two.
    const int strich = std::max(1, static_cast<int>(std::lround(dpr)));
    const int linie = std::max(2, static_cast<int>(std::lround(2 * dpr)));
    // y_geraet maps hoch to y0 and tief to the last row inside the area, y0 + hoehe - 1. x_geraet
    // maps roll 0 to x0 and x_ende to the last column.
    auto y_geraet = [&](double v) { return y0 + (hoch - v) / (hoch - tief) * (hoehe - 1); };
    auto x_geraet = [&](double i) { return x0 + i / x_ende * (breite - 1); };

    // Tick labels need logical positions; the marks themselves are drawn below.
    for (double v = tief; v <= hoch + y_schritt / 2; v += y_schritt) {
        // The painter is still in logical coordinates here, so device positions are divided back
        // by dpr.
        const double y = y_geraet(v) / dpr;
        p.drawText(QRectF(0, y - zeile / 2.0, plot.left() - 8, zeile),
                   Qt::AlignRight | Qt::AlignVCenter, Zahl(v));
    }
    for (double i = 0; i <= x_ende; i += x_schritt) {
        const double x = x_geraet(i) / dpr;
        // Each roll label is centred in an 80-pixel box under its tick.
        p.drawText(QRectF(x - 40, plot.bottom() + 6, 80, zeile), Qt::AlignHCenter | Qt::AlignTop,
                   Zahl(i));
    }

    // Legend: a short piece of each line, then its name.
    int x_legende = plot.left();
    const int y_legende = zeile + 6;
    // Each entry is a 20-pixel line sample, a 26-pixel offset to its text, then the text and a
    // 20-pixel gap. The sample is filled in device pixels between save and restore, so the text
    // after it is placed in logical pixels again.
    for (const auto& [farbe, text] : {std::pair{Kreditfarbe(), tr("Kredit nach jedem Wurf")},
                                      std::pair{Erwartungsfarbe(), tr("erwarteter Kredit")}}) {
        const int yd = static_cast<int>(std::lround((y_legende + zeile / 2.0) * dpr));
        const int xd = static_cast<int>(std::lround(x_legende * dpr));
        p.save();
        p.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
        p.fillRect(QRect(xd, yd - linie / 2, static_cast<int>(std::lround(20 * dpr)), linie),
                   farbe);
        p.restore();
        p.drawText(QRect(x_legende + 26, y_legende, fm.horizontalAdvance(text) + 2, zeile),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
        x_legende += 26 + fm.horizontalAdvance(text) + 20;
    }

    // From here the painter works in device pixels until resetTransform.
    p.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    // Grid lines at the ticks, the start credit stronger, then the axes.
    for (double v = tief; v <= hoch + y_schritt / 2; v += y_schritt) {
        const int y = static_cast<int>(std::lround(y_geraet(v)));
        p.fillRect(QRect(x0, y - strich / 2, breite, strich), gitter);
    }
    // The start-credit line is drawn only when it lies in the range, and after the grid, so it
    // covers a grid line at the same height.
    if (Start_Kredit >= tief && Start_Kredit <= hoch) {
        const int y = static_cast<int>(std::lround(y_geraet(Start_Kredit)));
        p.fillRect(QRect(x0, y - strich / 2, breite, strich), Qt_Farbe(Startfarbe));
    }
    for (double i = 0; i <= x_ende; i += x_schritt) {
        const int x = static_cast<int>(std::lround(x_geraet(i)));
        // Ticks hang 4 logical pixels below the bottom edge, starting at y1.
        p.fillRect(QRect(x - strich / 2, y1, strich, static_cast<int>(std::lround(4 * dpr))),
                   schrift);
    }
    // The axes lie just outside the area: one stroke left of x0 and one along y1, a row below the
    // lowest value, which maps to y1 - 1.
    p.fillRect(QRect(x0 - strich, y0, strich, hoehe + strich), schrift);
    p.fillRect(QRect(x0 - strich, y1, breite + strich, strich), schrift);

    if (wuerfe == 0) {
        // The message is placed in the logical plot rectangle, so the device scale must be removed
        // first.
        p.resetTransform();
        p.setPen(schrift);
        p.drawText(plot, Qt::AlignCenter, tr("Noch kein Wurf in diesem Spiel."));
        return;
    }

    // The two lines, the credit on top, smoothed so that a nearly flat line shows as a line
    // rather than as a staircase of whole pixels. A game with more rolls than pixel columns
    // is drawn through the range each column covers, so that drawing takes time in
    // proportion to the width rather than to the number of rolls.
    p.setClipRect(QRect(x0, y0 - linie, breite, hoehe + 2 * linie));
    p.setRenderHint(QPainter::Antialiasing);
    // The expected line comes first, so the credit line is painted over it.
    for (const auto& [werte, farbe] :
         {std::pair{&erwartet, Erwartungsfarbe()}, std::pair{&kredit, Kreditfarbe()}}) {
        QPolygonF linienzug;
        // With no more values than device columns, each value is one point. The added 0.5 puts the
        // point at the centre of its pixel.
        if (static_cast<int>(werte->size()) <= breite) {
            for (std::size_t i = 0; i < werte->size(); ++i)
                linienzug << QPointF(x_geraet(static_cast<double>(i)) + 0.5,
                                     y_geraet((*werte)[i]) + 0.5);
        } else {
            // Each span adds two points at one x. The column is found from the number of points so
            // far halved: the third span finds 4 points and lands at x0 + 2.5.
            for (const Spanne& sp : Spalten_Spannen(*werte, breite)) {
                const double x = x0 + linienzug.size() / 2 + 0.5;
                // erst is the top of the column's range and dann its bottom. If the last point is
                // nearer the bottom, they swap, so the vertical stroke starts where the previous
                // column ended.
                double erst = y_geraet(sp.hoch) + 0.5;
                double dann = y_geraet(sp.tief) + 0.5;
                // Each column continues from where the last one ended.
                if (!linienzug.isEmpty() &&
                    std::abs(linienzug.back().y() - dann) < std::abs(linienzug.back().y() - erst))
                    std::swap(erst, dann);
                linienzug << QPointF(x, erst) << QPointF(x, dann);
            }
        }
        // The pen width is in device pixels. Round caps and joins keep the ends and corners of the
        // strokes from showing as squares.
        p.setPen(QPen(farbe, linie, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(linienzug);
    }
}

// ---------------------------------------------------------------------------------------------

frm_Bilanz::frm_Bilanz(Bilanz_Buch& buch, QWidget* parent) : QWidget(parent), buch_(buch) {
    // Builds the window once; every later change goes only through Aktualisieren.
    Info_Fenster_Einrichten(*this, "frm_Bilanz", tr("Bilanz"));
    Hintergrund_Setzen(*this, Qt_Farbe(Fenster_Grau));
    // Black text on the grey window, whatever the desktop's colour scheme.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setFont(Schrift(8.25));
    const QFont fett = Schrift(8.25, true);

    auto etikett = [this](const QString& text, Qt::Alignment ausrichtung = Qt::AlignLeft) {
        auto* l = new QLabel(text, this);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(ausrichtung | Qt::AlignVCenter);
        return l;
    };
    // Values get room for their longest text up front, so the window keeps its size in play.
    auto wert = [&](const char* name, const QString& laengster = QStringLiteral("10000000")) {
        QLabel* l = etikett(QString(), Qt::AlignRight);
        l->setObjectName(QString::fromLatin1(name));
        // The two extra pixels add a small margin. The default longest text is eight digits.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(laengster) + 2);
        return l;
    };
    auto ueberschrift = [&](const QString& text) {
        QLabel* l = etikett(text);
        l->setFont(fett);
        return l;
    };

    // The chart holds a reference to the game inside the book, so each repaint reads the current
    // values. The book must live as long as the window.
    diagramm_ = new Bilanz_Diagramm(buch_.Spiel(), this);

    // Return per chip, diagonal against the other fields, in the board's colours.
    auto* ertrag = new QGridLayout;
    ertrag->setHorizontalSpacing(10);
    ertrag->addWidget(ueberschrift(tr("Ertrag je gesetztem Jeton")), 0, 0, 1, 4);
    ertrag->addWidget(etikett(tr("gesetzt"), Qt::AlignRight), 1, 1);
    ertrag->addWidget(etikett(tr("tatsächlich"), Qt::AlignRight), 1, 2);
    ertrag->addWidget(etikett(tr("erwartet"), Qt::AlignRight), 1, 3);
    // The headings are repeated here to build each value's accessible label from its row and
    // column.
    const QString spalten[3] = {tr("gesetzt"), tr("tatsächlich"), tr("erwartet")};
    const char* const ertrag_namen[2][3] = {
        {"Diagonale_gesetzt", "Diagonale_tatsaechlich", "Diagonale_erwartet"},
        {"Uebrige_gesetzt", "Uebrige_tatsaechlich", "Uebrige_erwartet"}};
    const QString bereiche[2] = {tr("Diagonale"), tr("übrige Felder")};
    const Farbe bereichsfarben[2] = {Diagonal_Rot, Feld_Gruen};
    for (int b = 0; b < 2; ++b) {
        QLabel* name = etikett(bereiche[b]);
        name->setContentsMargins(4, 1, 4, 1);
        Hintergrund_Setzen(*name, Qt_Farbe(bereichsfarben[b]));
        ertrag->addWidget(name, 2 + b, 0);
        for (int s = 0; s < 3; ++s) {
            // The staked column gets the default eight-digit width. The actual and expected
            // columns get room for a signed value with two decimals.
            ertrag_[b][s] = s == 0 ? wert(ertrag_namen[b][s])
                                   : wert(ertrag_namen[b][s], QStringLiteral("+000,00"));
            ertrag->addWidget(ertrag_[b][s], 2 + b, 1 + s);
            Etikett_Merken(*ertrag_[b][s], bereiche[b] + QStringLiteral(", ") + spalten[s]);
        }
    }

    // Counts of the current game.
    auto* zaehlung = new QGridLayout;
    zaehlung->setHorizontalSpacing(10);
    zaehlung->addWidget(ueberschrift(tr("Dieses Spiel")), 0, 0, 1, 2);
    const QString zaehlung_texte[5] = {tr("Würfe"), tr("Einsatz gesamt"), tr("Gewinn gesamt"),
                                       tr("Höchster Einzelgewinn"),
                                       tr("Längste Serie ohne Gewinn")};
    const char* const zaehlung_namen[5] = {"Wuerfe", "Einsatz_gesamt", "Gewinn_gesamt",
                                           "Hoechster_Einzelgewinn", "Laengste_Serie"};
    for (int i = 0; i < 5; ++i) {
        QLabel* name = etikett(zaehlung_texte[i]);
        // Only the first row's name label is kept, because Aktualisieren rewrites its text.
        if (i == 0) {
            wuerfe_name_ = name;
            name->setObjectName(QStringLiteral("Wuerfe_Name"));
        }
        zaehlung->addWidget(name, 1 + i, 0);
        zaehlung_[i] = wert(zaehlung_namen[i]);
        zaehlung->addWidget(zaehlung_[i], 1 + i, 1);
        Etikett_Merken(*zaehlung_[i], zaehlung_texte[i]);
    }

    // All-time records.
    auto* rekorde = new QGridLayout;
    rekorde->setHorizontalSpacing(10);
    rekorde->addWidget(ueberschrift(tr("Rekorde aller Spiele")), 0, 0, 1, 2);
    const QString rekord_texte[5] = {tr("Spiele"), tr("Würfe"), tr("Bank gesprengt"),
                                     tr("Höchster Kredit"), tr("Wenigste Würfe bis zur Sprengung")};
    const char* const rekord_namen[5] = {"Rekord_Spiele", "Rekord_Wuerfe", "Rekord_Gesprengt",
                                         "Rekord_Hoechster_Kredit", "Rekord_Wenigste_Wuerfe"};
    for (int i = 0; i < 5; ++i) {
        rekorde->addWidget(etikett(rekord_texte[i]), 1 + i, 0);
        rekorde_[i] = wert(rekord_namen[i]);
        rekorde->addWidget(rekorde_[i], 1 + i, 1);
        Etikett_Merken(*rekorde_[i], rekord_texte[i]);
    }

    // How often each number came up against how often it was to be expected.
    auto* zahlen = new QGridLayout;
    zahlen->setHorizontalSpacing(14);
    zahlen->addWidget(ueberschrift(tr("Wie oft jede Zahl fiel")), 0, 0, 1, 10);
    zahlen->addWidget(etikett(tr("Zahl")), 1, 0);
    zahlen->addWidget(etikett(tr("gefallen")), 2, 0);
    zahlen->addWidget(etikett(tr("erwartet")), 3, 0);
    for (int z = 1; z <= 9; ++z) {
        QLabel* kopf = etikett(QString::number(z), Qt::AlignRight);
        kopf->setFont(fett);
        zahlen->addWidget(kopf, 1, z);
        // Index 0 of both arrays stays null; numbers 1 to 9 use their own index.
        gefallen_[z] = wert("", QStringLiteral("00000"));
        gefallen_[z]->setObjectName(QStringLiteral("Gefallen_%1").arg(z));
        zahlen->addWidget(gefallen_[z], 2, z);
        erwartet_[z] = wert("", QStringLiteral("0000,0"));
        erwartet_[z]->setObjectName(QStringLiteral("Erwartet_%1").arg(z));
        zahlen->addWidget(erwartet_[z], 3, z);
        const QString zahl = tr("Zahl") + QLatin1Char(' ') + QString::number(z);
        kopf->setAccessibleName(zahl);
        Etikett_Merken(*gefallen_[z], zahl + QStringLiteral(", ") + tr("gefallen"));
        Etikett_Merken(*erwartet_[z], zahl + QStringLiteral(", ") + tr("erwartet"));
    }

    // The note under the tables is shown only when the records report a note, and it wraps long
    // text.
    hinweis_ = etikett(QString());
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    hinweis_->setWordWrap(true);
    hinweis_->setContentsMargins(6, 4, 6, 4);
    Hintergrund_Setzen(*hinweis_, Qt_Farbe(Hinweis_Gelb));

    // The left column stacks the returns and the game's counts. The right column stacks the
    // records and the best-games table. The trailing stretch keeps both at the left.
    auto* links = new QVBoxLayout;
    links->addLayout(ertrag);
    links->addSpacing(8);
    links->addLayout(zaehlung);
    links->addStretch();
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links);
    mitte->addSpacing(24);
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(rekorde);
    rechts->addSpacing(8);
    bestenliste_ = new Bestenliste(this);
    rechts->addWidget(bestenliste_);
    rechts->addStretch();
    mitte->addLayout(rechts);
    mitte->addStretch();

    // On a small screen the window is smaller than its contents, and they scroll.
    auto* rollen = new Rollbereich(*this, Qt_Farbe(Fenster_Grau));
    auto* haupt = new QVBoxLayout(rollen->Inhalt());
    haupt->setContentsMargins(8, 8, 8, 8);
    haupt->addWidget(diagramm_);
    haupt->addSpacing(4);
    haupt->addLayout(mitte);
    haupt->addSpacing(4);
    haupt->addLayout(zahlen);
    haupt->addWidget(hinweis_);
    // The contents keep their size; the window is as big as they are where the screen allows.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    // activate sizes the contents now rather than on a later pass of the event loop, before the
    // scroll area is fitted to them.
    haupt->activate();
    rollen->Anpassen();

    // Connecting first and then filling once shows the current state at once and follows each
    // geaendert after that.
    connect(&buch_, &Bilanz_Buch::geaendert, this, &frm_Bilanz::Aktualisieren);
    Aktualisieren();
}

// Reads the game and the records from the book. The first call to Bestwerte loads the records
// file. Werte_Benennen runs last, after every text is set, so the accessible names carry the new
// values.
void frm_Bilanz::Aktualisieren() {
    const Bilanz& b = buch_.Spiel();
    const Ertrag* teile[2] = {&b.Diagonale(), &b.Uebrige()};
    for (int t = 0; t < 2; ++t) {
        const Ertrag& e = *teile[t];
        ertrag_[t][0]->setText(Zahl(e.gesetzt));
        // With nothing staked in an area, its actual and expected returns show a dash. Per-unit
        // values are multiplied by Jeton_Wert to give a return per chip.
        const bool gesetzt = e.gesetzt > 0;
        const QString nichts = QStringLiteral("–");
        ertrag_[t][1]->setText(gesetzt ? Je_Jeton(e.Netto_je_Einheit() * Jeton_Wert) : nichts);
        ertrag_[t][2]->setText(gesetzt ? Je_Jeton(e.Erwartet_je_Einheit() * Jeton_Wert) : nichts);
    }
    zaehlung_[0]->setText(Zahl(b.Wuerfe()));
    // The main window's game number leaves out the rolls after everything was lost; the
    // label says so, so that the two numbers do not seem to disagree.
    const int ohne = buch_.Ohne_Spielnummer();
    wuerfe_name_->setText(
        ohne == 0 ? tr("Würfe")
                  : tr("Würfe (%1 davon ohne Spielnummer, da alles verspielt)").arg(ohne));
    zaehlung_[1]->setText(Zahl(b.Einsatz_Gesamt()));
    zaehlung_[2]->setText(Zahl(b.Gewinn_Gesamt()));
    zaehlung_[3]->setText(Zahl(b.Groesster_Gewinn()));
    zaehlung_[4]->setText(Zahl(b.Laengste_Serie_Ohne_Gewinn()));
    for (int z = 1; z <= 9; ++z) {
        gefallen_[z]->setText(Zahl(b.Gefallen(z)));
        // The expected count is shown with one decimal, in the program's language.
        erwartet_[z]->setText(QLocale().toString(b.Erwartet(z), 'f', 1));
    }

    const Rekorde& r = buch_.Bestwerte();
    const Rekorde::Werte& w = r.Stand();
    rekorde_[0]->setText(Zahl(w.spiele));
    rekorde_[1]->setText(Zahl(w.wuerfe));
    rekorde_[2]->setText(Zahl(w.gesprengt));
    // The highest credit shows a dash until any roll is recorded. A fewest-rolls value of 0 means
    // no bank has been broken yet.
    rekorde_[3]->setText(w.wuerfe > 0 ? Zahl(w.hoechster_kredit) : QStringLiteral("–"));
    rekorde_[4]->setText(w.wenigste_wuerfe > 0 ? Zahl(w.wenigste_wuerfe) : QStringLiteral("–"));
    bestenliste_->Zeigen(r.Beste_Spiele());
    hinweis_->setText(r.Hinweis());
    hinweis_->setVisible(!r.Hinweis().isEmpty());

    diagramm_->setAccessibleDescription(
        (b.Wuerfe() == 1 ? tr("Kredit nach %1 Wurf: %2, erwartet: %3")
                         : tr("Kredit nach %1 Würfen: %2, erwartet: %3"))
            .arg(b.Wuerfe())
            .arg(Zahl(b.Kredit_Verlauf().back()), Zahl(b.Erwartet_Verlauf().back())));
    // Schedules a repaint; the chart reads the book's data when it paints.
    diagramm_->update();
    Werte_Benennen();
}

namespace {
constexpr const char* Etikett_Eigenschaft = "zarello_etikett";
}  // namespace

// A value reaches a screen reader with its row's and column's labels: "Würfe: 152",
// "Diagonale, tatsächlich: +0,30", "Zahl 5, gefallen: 17".
void frm_Bilanz::Etikett_Merken(QLabel& wert, const QString& etikett) {
    // The label is kept as a dynamic property on the value itself. Werte_Benennen later joins it
    // with the current text, for example "Würfe: 152".
    wert.setProperty(Etikett_Eigenschaft, etikett);
}

void frm_Bilanz::Werte_Benennen() {
    // Visits every label under the window, including nested ones. Labels without the property,
    // such as the headings and the best-games cells, are skipped. A name is set only when it
    // differs, so unchanged values do not raise a new name change.
    for (QLabel* l : findChildren<QLabel*>()) {
        const QString etikett = l->property(Etikett_Eigenschaft).toString();
        if (etikett.isEmpty()) continue;
        const QString name = etikett + QStringLiteral(": ") + l->text();
        if (l->accessibleName() != name) l->setAccessibleName(name);
    }
}

}  // namespace zarello

#include "moc_frm_bilanz.cpp"
