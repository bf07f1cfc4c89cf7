// The program icon: the 32 x 32 picture compiled into the program, and the larger copies and the
// Windows icon file that are installed or linked beside it.
#include <QColor>
#include <QImage>
#include <QString>
#include <QtTest>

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

    void WindowsIconMatchesTheDrawing() {
        const QImage ico(QStringLiteral(ZARELLO_ICO));
        QVERIFY(!ico.isNull());
        QCOMPARE(ico.convertToFormat(QImage::Format_RGB32),
                 Symbol().convertToFormat(QImage::Format_RGB32));
    }
};

}  // namespace

QTEST_GUILESS_MAIN(SymbolTest)
#include "symbol_test.moc"
