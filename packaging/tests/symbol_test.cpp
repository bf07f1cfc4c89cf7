// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The program icon: the 32 x 32 picture compiled into the program, the window icon with every
// size, and the small, large and scalable copies and the Windows icon file that are installed or
// linked beside it.
#include <algorithm>

#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QXmlStreamReader>
#include <QtTest>

#include "programm_symbol.h"

namespace {

// Layout of the icon: 7 x 7 squares of 3 x 3 pixels, one every 4 pixels, starting at (2, 2).
constexpr int kGroesse = 32;
constexpr int kAnzahl = 7;
constexpr int kAbstand = 4;
constexpr int kRand = 2;

QImage Symbol() { return QImage(QStringLiteral(":/icons/zarello.xpm")); }

// The colour the icon drawing puts at pixel (x, y).
QColor Soll(int x, int y) {
    const int ax = x - kRand, ay = y - kRand;
    const int spalte = ax / kAbstand, reihe = ay / kAbstand;
    const int dx = ax % kAbstand, dy = ay % kAbstand;
    if (ax < 0 || ay < 0 || spalte >= kAnzahl || reihe >= kAnzahl || dx == 3 || dy == 3) {
        return Qt::white;  // margin or the gap between squares
    }
    if (dx != 1 || dy != 1) return Qt::black;  // outline of a square
    // Centre: red on the diagonal from the bottom-left square to the top-right one.
    return spalte == kAnzahl - 1 - reihe ? Qt::red : Qt::white;
}

// The colour of pixel (x, y) in the small icons: a grid of one-pixel black lines every `teilung`
// pixels from `anfang` on, the 7 x 7 cells between them white, red on the rising diagonal.
QColor Soll_Klein(int teilung, int anfang, int x, int y) {
    const int ax = x - anfang, ay = y - anfang;
    const int ende = kAnzahl * teilung;
    if (ax < 0 || ay < 0 || ax > ende || ay > ende) return Qt::white;  // margin
    if (ax % teilung == 0 || ay % teilung == 0) return Qt::black;      // grid line
    const int spalte = ax / teilung, reihe = ay / teilung;
    return spalte == kAnzahl - 1 - reihe ? Qt::red : Qt::white;
}

// Paints the rectangles of an SVG file that consists of filled rectangles only; anything else
// in the file fails the test.
QImage Svg_Malen(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QImage bild(kGroesse, kGroesse, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter maler(&bild);
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        if (xml.name() == QStringLiteral("svg")) {
            if (a.value(QStringLiteral("viewBox")) != QStringLiteral("0 0 32 32")) return {};
        } else if (xml.name() == QStringLiteral("rect")) {
            const auto zahl = [&](const char* name) {
                return a.value(QLatin1String(name)).toInt();
            };
            maler.fillRect(zahl("x"), zahl("y"), zahl("width"), zahl("height"),
                           QColor(a.value(QStringLiteral("fill"))));
        } else {
            return {};
        }
    }
    return xml.hasError() ? QImage() : bild;
}

class SymbolTest : public QObject {
    Q_OBJECT
private slots:
    void PixelsFollowTheDrawing() {
        const QImage bild = Symbol();
        QVERIFY(!bild.isNull());
        QCOMPARE(bild.size(), QSize(kGroesse, kGroesse));
        QCOMPARE(bild.colorCount(), 16);
        int rot = 0;
        for (int y = 0; y < kGroesse; ++y) {
            for (int x = 0; x < kGroesse; ++x) {
                const QColor ist = bild.pixelColor(x, y);
                if (ist != Soll(x, y)) {
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(ist.name(), Soll(x, y).name())));
                }
                rot += ist == QColor(Qt::red);
            }
        }
        QCOMPARE(rot, kAnzahl);
        // The two ends of the red diagonal: bottom-left and top-right square.
        QCOMPARE(bild.pixelColor(3, 27), QColor(Qt::red));
        QCOMPARE(bild.pixelColor(27, 3), QColor(Qt::red));
    }

    void LargerSizesAreSharpScalings_data() {
        QTest::addColumn<int>("groesse");
        for (int groesse : {32, 48, 64, 128, 256}) {
            QTest::addRow("%d", groesse) << groesse;
        }
    }
    void LargerSizesAreSharpScalings() {
        QFETCH(int, groesse);
        const QImage datei(QStringLiteral(ZARELLO_SYMBOLE "/zarello-%1.png").arg(groesse));
        QCOMPARE(datei.size(), QSize(groesse, groesse));
        // Nearest neighbour: no blended colours, every pixel taken from the drawing.
        const QImage soll =
            Symbol()
                .scaled(groesse, groesse, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(datei.convertToFormat(QImage::Format_RGB32), soll);
    }

    void SmallSizesAreDrawnForTheirSize_data() {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("teilung");
        QTest::addColumn<int>("anfang");
        QTest::addRow("16") << 16 << 2 << 0;
        QTest::addRow("24") << 24 << 3 << 1;
    }
    void SmallSizesAreDrawnForTheirSize() {
        QFETCH(int, groesse);
        QFETCH(int, teilung);
        QFETCH(int, anfang);
        const QImage datei(QStringLiteral(ZARELLO_SYMBOLE "/zarello-%1.png").arg(groesse));
        QCOMPARE(datei.size(), QSize(groesse, groesse));
        int rot = 0;
        for (int y = 0; y < groesse; ++y) {
            for (int x = 0; x < groesse; ++x) {
                const QColor ist = datei.pixelColor(x, y);
                const QColor soll = Soll_Klein(teilung, anfang, x, y);
                if (ist != soll) {
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(ist.name(), soll.name())));
                }
                rot += ist == QColor(Qt::red);
            }
        }
        QCOMPARE(rot, kAnzahl * (teilung - 1) * (teilung - 1));
    }

    void ScalableIconIsTheDrawing() {
        const QImage bild = Svg_Malen(QStringLiteral(ZARELLO_SYMBOLE "/zarello.svg"));
        QVERIFY(!bild.isNull());
        QCOMPARE(bild, Symbol().convertToFormat(QImage::Format_RGB32));
    }

    // The window icon offers every installed size, each with the pixels of its file, so the
    // window system never has to scale one. Each size has the pixels the file itself would
    // give, opaque, in the format X11 takes every size in (ARGB32), so Qt hands it on as it is.
    void WindowIconCarriesEverySize() {
        const QIcon symbol = zarello::Programm_Symbol();
        const QList<int> groessen{16, 24, 32, 48, 64, 128, 256};
        QList<int> vorhanden;
        for (const QSize& g : symbol.availableSizes()) {
            QCOMPARE(g.width(), g.height());
            vorhanden.append(g.width());
        }
        std::sort(vorhanden.begin(), vorhanden.end());
        QCOMPARE(vorhanden, groessen);
        for (int g : groessen) {
            const QImage datei(QStringLiteral(ZARELLO_SYMBOLE "/zarello-%1.png").arg(g));
            const QImage ist = symbol.pixmap(QSize(g, g)).toImage();
            const QImage soll = QPixmap::fromImage(datei).toImage();
            QCOMPARE(ist.format(), QImage::Format_ARGB32);
            QCOMPARE(ist.convertToFormat(QImage::Format_ARGB32),
                     soll.convertToFormat(QImage::Format_ARGB32));
            QCOMPARE(ist.convertToFormat(QImage::Format_RGB32),
                     datei.convertToFormat(QImage::Format_RGB32));
        }
    }

    // Asked for a size it does not have, or in another mode, the window icon answers as an
    // icon holding the pixmaps of the files does: the best size, scaled down if need be.
    void WindowIconAnswersOtherSizesAsPixmapsWould_data() {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("modus");
        for (int groesse : {8, 20, 40, 100, 200, 300}) {
            QTest::addRow("%d", groesse) << groesse << int(QIcon::Normal);
        }
        QTest::addRow("32 disabled") << 32 << int(QIcon::Disabled);
        QTest::addRow("48 selected") << 48 << int(QIcon::Selected);
    }
    void WindowIconAnswersOtherSizesAsPixmapsWould() {
        QFETCH(int, groesse);
        QFETCH(int, modus);
        QIcon dateien;
        for (int g : {16, 24, 32, 48, 64, 128, 256}) {
            dateien.addPixmap(QPixmap::fromImage(
                QImage(QStringLiteral(ZARELLO_SYMBOLE "/zarello-%1.png").arg(g))));
        }
        const QIcon symbol = zarello::Programm_Symbol();
        const QSize g(groesse, groesse);
        const auto m = QIcon::Mode(modus);
        QCOMPARE(symbol.actualSize(g, m), dateien.actualSize(g, m));
        const QImage ist = symbol.pixmap(g, m).toImage();
        const QImage soll = dateien.pixmap(g, m).toImage();
        QCOMPARE(ist.format(), soll.format());
        QCOMPARE(ist, soll);
    }

    void WindowsIconMatchesTheDrawing() {
        const QImage ico(QStringLiteral(ZARELLO_ICO));
        QVERIFY(!ico.isNull());
        QCOMPARE(ico.convertToFormat(QImage::Format_RGB32),
                 Symbol().convertToFormat(QImage::Format_RGB32));
    }
};

}  // namespace

QTEST_MAIN(SymbolTest)
#include "symbol_test.moc"
