// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The figures drawn on the main window's background: every face of every die picture, every
// line of the emblem, the number chart, and the drawing surface at other device pixel ratios.
#include <QPainter>
#include <QTest>
#include <cmath>
#include <utility>
#include <vector>

#include "bildpunkte.h"
#include "zeichenflaeche.h"
#include "zeichnungen.h"

using namespace zarello;
using test::Hinten;
using test::Pixel;

namespace {

using Punkt = std::pair<float, float>;

// The pip centres of each face, from the rules of the drawing.
const std::vector<Punkt> Augen[10] = {
    {},
    {{375, 375}},
    {{300, 300}, {450, 450}},
    {{300, 420}, {375, 300}, {450, 420}},
    {{375, 255}, {255, 375}, {375, 495}, {495, 375}},
    {{375, 255}, {255, 375}, {375, 375}, {495, 375}, {375, 495}},
    {{255, 315}, {375, 255}, {495, 315}, {255, 435}, {375, 495}, {495, 435}},
    {{255, 315}, {375, 255}, {495, 315}, {255, 435}, {375, 375}, {495, 435}, {375, 495}},
    {{255, 255},
     {375, 255},
     {495, 255},
     {255, 375},
     {495, 375},
     {255, 495},
     {375, 495},
     {495, 495}},
    {{255, 255},
     {375, 255},
     {495, 255},
     {255, 375},
     {375, 375},
     {495, 375},
     {255, 495},
     {375, 495},
     {495, 495}},
};

// Where the three dice are drawn.
constexpr Punkt Wuerfelorte[] = {{40, 6500}, {520, 6500}, {1000, 6500}};

const QSize Bereich(632, 491);
constexpr Farbe Wuerfelblau = RGB(0, 0, 255);
constexpr Farbe Emblemrot = RGB(255, 0, 0);

// A face as the rules describe it: a filled circle of radius 30 at every pip centre, then
// the outline of the 360-twip square.
void Erwartete_Flaeche(Zeichenflaeche& f, int v, Punkt ort, Farbe farbe) {
    const auto [x, y] = ort;
    f.fuellfarbe = farbe;
    f.fuellstil = Zeichenflaeche::Fuellstil::Voll;
    for (const auto& [dx, dy] : Augen[v]) f.Kreis(x + dx, y + dy, 30, farbe);
    f.fuellstil = Zeichenflaeche::Fuellstil::Durchsichtig;
    f.Rahmen(x + 195, y + 195, x + 555, y + 555, farbe);
}

}  // namespace

class Zeichnungen_Test : public QObject {
    Q_OBJECT
private slots:
    // Every face 1 to 9 of every die picture has its pips where the rules put them, and no
    // others; the fill style is transparent afterwards.
    void every_face_of_every_die_has_its_pips_in_place() {
        for (const Punkt& ort : Wuerfelorte) {
            for (int v = 1; v <= 9; ++v) {
                Zeichenflaeche gezeichnet(Bereich, Hinten);
                Wuerfel_Zeichnen(gezeichnet, v, ort.first, ort.second, Wuerfelblau);
                Zeichenflaeche erwartet(Bereich, Hinten);
                Erwartete_Flaeche(erwartet, v, ort, Wuerfelblau);
                QVERIFY2(gezeichnet.Bild() == erwartet.Bild(),
                         qPrintable(QStringLiteral("face %1 at x %2").arg(v).arg(ort.first)));
                QCOMPARE(gezeichnet.fuellstil, Zeichenflaeche::Fuellstil::Durchsichtig);
            }
        }
    }

    void faces_read_as_faces_and_erase_completely() {
        Zeichenflaeche f(Bereich, Hinten);
        const QImage leer = f.Bild();
        Wuerfel_Zeichnen(f, 3, 40, 6500, Wuerfelblau);
        // Face 3: a triangle of pips pointing up.
        for (auto [dx, dy] : {std::pair{300, 420}, {375, 300}, {450, 420}})
            QCOMPARE(Pixel(f, 40 + dx, 6500 + dy), QColor(0, 0, 255));
        QCOMPARE(Pixel(f, 40 + 375, 6500 + 420), QColor(0, 0, 64));
        // The box outline surrounds the face.
        QCOMPARE(Pixel(f, 40 + 195, 6500 + 375), QColor(0, 0, 255));

        Wuerfel_Zeichnen(f, 3, 40, 6500, Hinten);
        QCOMPARE(f.Bild(), leer);

        Wuerfel_Zeichnen(f, 0, 40, 6500, Wuerfelblau);
        QCOMPARE(f.Bild(), leer);
    }

    // The emblem is exactly these figures, with the values the rules give for the main
    // window's emblem: nothing missing, nothing more.
    void emblem_is_every_one_of_its_lines() {
        Zeichenflaeche gezeichnet(Bereich, Hinten);
        Emblem_Zeichnen(gezeichnet, 700, 750, 200, 255, 0, 0);
        Zeichenflaeche erwartet(Bereich, Hinten);
        erwartet.Kreis(700, 750, 200, Emblemrot);
        erwartet.Linie(353.589838f, 950, 1046.410162f, 950, Emblemrot);  // base
        erwartet.Linie(353.589838f, 950, 700, 350, Emblemrot);           // left side
        erwartet.Linie(800, 576.794919f, 850, 490.192379f, Emblemrot);   // arrow
        erwartet.Linie(850, 490.192379f, 763.397460f, 515.192379f, Emblemrot);
        erwartet.Linie(850, 490.192379f, 856.928203f, 570.192379f, Emblemrot);
        erwartet.Bogen(353.589838f, 950, 346.410162f, Emblemrot, 5.6f, 1.58f);
        QVERIFY(gezeichnet.Bild() == erwartet.Bild());

        // The right side of the triangle is not drawn.
        QCOMPARE(Pixel(gezeichnet, (1046.41f + 700) / 2 + 60, 650), QColor(0, 0, 64));
        // The arc around the bottom-left corner passes below the base line.
        QVERIFY(test::Pixel_In_Farbe(gezeichnet.Bild().copy(QRect(38, 70, 6, 30)),
                                     QColor(255, 0, 0)) > 0);
    }

    // An arc takes the pixels of Qt's own arc of the same angles, counter-clockwise from its
    // start to its end, at every scale: the emblem's arc every one of them; on large circles a
    // rare pixel may differ where the two lines pass a pixel's edge, but never one off the arc.
    void arcs_follow_their_circle() {
        struct Fall {
            float x, y, r, anfang, ende;
        };
        const Fall faelle[] = {{353.589838f, 950, 346.410162f, 5.6f, 1.58f},  // the emblem's
                               {3000, 3000, 1500, 0.3f, 2.9f},
                               {3000, 3000, 900, 4.0f, 0.1f},
                               {3000, 3000, 2000, 1.0f, 1.05f},
                               {3000, 3000, 2500, 0.0f, 6.2f}};
        for (const qreal skala : {1.0, 1.5, 2.0}) {
            for (const Fall& f : faelle) {
                Zeichenflaeche bogen(QSize(420, 420), Hinten, skala);
                bogen.linienbreite = 1;
                bogen.Bogen(f.x, f.y, f.r, Emblemrot, f.anfang, f.ende);
                QImage vorbild(bogen.Bild().size(), bogen.Bild().format());
                vorbild.setDevicePixelRatio(skala);
                vorbild.fill(bogen.Bild().pixel(0, 0));
                {
                    QPainter p(&vorbild);
                    QPen stift(QColor(255, 0, 0));
                    stift.setWidth(1);
                    stift.setCapStyle(Qt::SquareCap);
                    stift.setJoinStyle(Qt::MiterJoin);
                    p.setPen(stift);
                    double spanne = double(f.ende) - f.anfang;
                    if (f.anfang > f.ende) spanne += 2 * M_PI;
                    const auto sechzehntel = [](double rad) {
                        return int(std::lround(rad * 180.0 / M_PI * 16.0));
                    };
                    p.drawArc(
                        QRectF((f.x - f.r) / 15, (f.y - f.r) / 15, 2 * f.r / 15, 2 * f.r / 15),
                        sechzehntel(f.anfang), sechzehntel(spanne));
                }
                const QImage& a = bogen.Bild();
                int gesetzt = 0, anders = 0, fern = 0;
                const auto rot = [](const QImage& b, int x, int y) {
                    return x >= 0 && y >= 0 && x < b.width() && y < b.height() &&
                           b.pixel(x, y) == QColor(255, 0, 0).rgb();
                };
                const auto nahe = [&](const QImage& b, int x, int y) {
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (rot(b, x + dx, y + dy)) return true;
                    return false;
                };
                for (int y = 0; y < a.height(); ++y) {
                    for (int x = 0; x < a.width(); ++x) {
                        gesetzt += rot(vorbild, x, y);
                        if (rot(a, x, y) == rot(vorbild, x, y)) continue;
                        ++anders;
                        fern += rot(a, x, y) ? !nahe(vorbild, x, y) : !nahe(a, x, y);
                    }
                }
                const QString fall = QStringLiteral(
                                         "radius %1 from %2 to %3 at scale %4: %5 of %6 "
                                         "pixels differ, %7 far off")
                                         .arg(f.r)
                                         .arg(f.anfang)
                                         .arg(f.ende)
                                         .arg(skala)
                                         .arg(anders)
                                         .arg(gesetzt)
                                         .arg(fern);
                const bool emblem = &f == &faelle[0];
                QVERIFY2(
                    gesetzt > 0 && fern == 0 && (emblem ? anders == 0 : anders * 200 <= gesetzt),
                    qPrintable(fall));
            }
        }
    }

    void chart_bars_axes_and_erasures() {
        Zeichenflaeche f(Bereich, Hinten);
        const QColor rot(255, 0, 0);
        Balken_Zeichnen(f, 5, 45);
        const float x = 250 + 134 * 5;
        QCOMPARE(Pixel(f, x, 1460), rot);
        QCOMPARE(Pixel(f, x, 5490), rot);
        QCOMPARE(Pixel(f, x, 1420), QColor(0, 0, 64));

        // The erasure starts at 5450: the lowest 50 twips of the bar stay.
        Balken_Loeschen(f, 5, 45);
        QCOMPARE(Pixel(f, x, 1460), QColor(0, 0, 64));
        QCOMPARE(Pixel(f, x, 5490), rot);

        Achsen_Zeichnen(f);
        const QColor gruen(0, 255, 0);
        QCOMPARE(Pixel(f, 800, 5500), gruen);        // base line
        QCOMPARE(Pixel(f, 250, 3000), gruen);        // vertical axis
        QCOMPARE(Pixel(f, 800, 5500 - 450), gruen);  // grid line at every fifth tick
        QCOMPARE(Pixel(f, 800, 5500 - 90), QColor(0, 0, 64));
    }

    void drawings_are_kept_at_device_resolution() {
        Zeichenflaeche f(Bereich, Hinten, 2.0);
        Wuerfel_Zeichnen(f, 1, 40, 6500, Wuerfelblau);
        QCOMPARE(f.Bild().size(), QSize(1264, 982));
        const QString fehler =
            test::Augenscheibe_Fehler(f.Bild(), 40 + 375, 6500 + 375, QColor(0, 0, 255));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // A window moved to a screen of another pixel ratio keeps what was drawn, at the new
    // resolution, in the same places.
    void figures_stay_when_the_pixel_ratio_changes() {
        for (qreal neu : {2.0, 1.5, 1.0}) {
            Zeichenflaeche f(Bereich, Hinten, neu == 1.0 ? 2.0 : 1.0);
            Wuerfel_Zeichnen(f, 5, 520, 6500, Wuerfelblau);
            Balken_Zeichnen(f, 2, 10);
            f.Pixelverhaeltnis_Setzen(neu);
            QCOMPARE(f.Bild().devicePixelRatio(), neu);
            QCOMPARE(f.Bild().size(), Bereich * neu);
            for (const auto& [dx, dy] : Augen[5])
                QCOMPARE(Pixel(f, 520 + dx, 6500 + dy), QColor(0, 0, 255));
            QCOMPARE(Pixel(f, 520 + 315, 6500 + 315), QColor(0, 0, 64));  // between pips
            QCOMPARE(Pixel(f, 250 + 134 * 2, 5000), QColor(255, 0, 0));   // the bar
            QCOMPARE(Pixel(f, 250 + 134 * 2, 4500), QColor(0, 0, 64));    // above it
        }
    }
};

QTEST_MAIN(Zeichnungen_Test)
#include "zeichnungen_test.moc"
