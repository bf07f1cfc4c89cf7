// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Edges and bars land on whole device pixels at every scale: the edge of a coloured button
// is equally thick on all four sides with no stripe of the face outside it, and every bar
// of the chart is equally wide.
#include <QImage>
#include <QTest>

#include "farb_knopf.h"
#include "zeichnungen.h"

using namespace zarello;

namespace {

const QColor Flaeche_Farbe(0, 255, 0);
const QColor Hell(255, 255, 255);
const QColor Dunkel(64, 64, 64);

// The colours along a line of pixels, run-length coded: (colour, count).
QList<QPair<QColor, int>> Laeufe(const QList<QColor>& pixel) {
    QList<QPair<QColor, int>> laeufe;
    for (const QColor& f : pixel) {
        if (!laeufe.isEmpty() && laeufe.last().first == f)
            ++laeufe.last().second;
        else
            laeufe.append({f, 1});
    }
    return laeufe;
}

}  // namespace

class Raster_Test : public QObject {
    Q_OBJECT
private slots:
    void button_edge_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }

    // A field button of 25 × 25 logical pixels, painted at the scale: across the middle row
    // and down the middle column, the edge, the face and the other edge, nothing else.
    void button_edge() {
        QFETCH(qreal, dpr);
        Farb_Knopf knopf;
        knopf.resize(25, 25);
        knopf.Hintergrund_Setzen(Flaeche_Farbe);
        QImage bild(QSize(25, 25) * dpr, QImage::Format_RGB32);
        bild.setDevicePixelRatio(dpr);
        bild.fill(Qt::black);
        knopf.render(&bild);

        const int kante = qMax(1, qRound(dpr));
        const int mitte = bild.width() / 2;
        QList<QColor> zeile, spalte;
        for (int i = 0; i < bild.width(); ++i) zeile << bild.pixelColor(i, mitte);
        for (int i = 0; i < bild.height(); ++i) spalte << bild.pixelColor(mitte, i);
        for (const auto& linie : {zeile, spalte}) {
            const auto laeufe = Laeufe(linie);
            QCOMPARE(laeufe.size(), 3);
            QCOMPARE(laeufe[0], qMakePair(Hell, kante));
            QCOMPARE(laeufe[1].first, Flaeche_Farbe);
            QCOMPARE(laeufe[2], qMakePair(Dunkel, kante));
        }
    }

    void bars_data() { button_edge_data(); }

    // The nine bars at any scale are equally wide, and erasing one leaves none of it.
    void bars() {
        QFETCH(qreal, dpr);
        const Farbe hinten = RGB(0, 0, 64);
        Zeichenflaeche f(QSize(108, 491), hinten, dpr);
        for (int n = 1; n <= 9; ++n) Balken_Zeichnen(f, n, 40);
        const QImage& bild = f.Bild();
        const int y = qRound(4000 / 15.0 * dpr);
        QList<QColor> zeile;
        for (int x = 0; x < bild.width(); ++x) zeile << bild.pixelColor(x, y);
        QList<int> breiten;
        for (const auto& lauf : Laeufe(zeile))
            if (lauf.first == QColor(255, 0, 0)) breiten << lauf.second;
        QCOMPARE(breiten, QList<int>(9, qMax(1, qRound(dpr))));

        for (int n = 1; n <= 9; ++n) Balken_Loeschen(f, n, 40);
        for (int x = 0; x < bild.width(); ++x)
            QCOMPARE(f.Bild().pixelColor(x, y), QColor(0, 0, 64));
    }
};

QTEST_MAIN(Raster_Test)
#include "raster_test.moc"
