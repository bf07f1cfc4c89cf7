// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The dice information window: its two texts, the language menu and what it prints.
#include <QAction>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QtMath>

#include "frm_hbw.h"
#include "twips.h"

using namespace zarello;

class Hbw_Test : public QObject {
    Q_OBJECT

private slots:
    void Zeilen_data();
    void Zeilen();
    void Besondere_Zeilen();
    void Menue_Wechselt_Die_Sprache();
    void Kein_Rest_Der_Anderen_Sprache();
    void Keine_Zeile_Am_Rand_Abgeschnitten();

private:
    // What the window shows on the screen.
    static QImage Bild(frm_hbw& f) { return f.screen()->grabWindow(f.winId()).toImage(); }
    static void Zeigen(frm_hbw& f) {
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
    }
};

void Hbw_Test::Zeilen_data() {
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QList<int>>("leer");  // numbers of the empty lines; the last is the count
    QTest::newRow("German") << 1 << QList<int>{1, 3, 8, 13, 17, 21, 25, 27};
    QTest::newRow("English") << 2 << QList<int>{1, 3, 8, 14, 17, 23, 25};
}

void Hbw_Test::Zeilen() {
    QFETCH(int, sprache);
    QFETCH(QList<int>, leer);
    const QStringList zeilen = Hbw_Zeilen(sprache);
    QCOMPARE(zeilen.size(), sprache == 1 ? 27 : 26);
    for (int i = 1; i <= zeilen.size(); ++i) {
        QVERIFY2(zeilen[i - 1].isEmpty() == leer.contains(i), qPrintable(QString::number(i)));
    }
}

void Hbw_Test::Besondere_Zeilen() {
    // After the promise of a book and at the end, the project's own page and address.
    QCOMPARE(Hbw_Zeilen(1)[21],
             QStringLiteral("91 Spiele samt Hubrik'scher Würfel finden Sie in dem Buch:"));
    for (int sprache : {1, 2}) {
        const QStringList zeilen = Hbw_Zeilen(sprache);
        const int nach = sprache == 1 ? 22 : 18;
        QVERIFY(zeilen[nach].contains(QStringLiteral("https://zarello.example.org")));
        QVERIFY(!zeilen.filter(QStringLiteral("zarello@example.org")).isEmpty());
    }
    QCOMPARE(Hbw_Zeilen(1)[1],
             QStringLiteral("Die Hubrik'schen Würfel:                                            "
                            "  25.9.1998"));
    QCOMPARE(Hbw_Zeilen(2)[9], QStringLiteral("another die which wins with a chance of 17 to 16 "
                                              "to throw a higher number. "));
}

void Hbw_Test::Menue_Wechselt_Die_Sprache() {
    frm_hbw f;
    QCOMPARE(f.Sprache(), std::int16_t(1));
    QCOMPARE(f.findChild<QAction*>(QStringLiteral("mnu_deutsch")), f.mnu_deutsch());
    QCOMPARE(f.findChild<QAction*>(QStringLiteral("mnu_englisch")), f.mnu_englisch());
    QCOMPARE(f.mnu_deutsch()->text(), QStringLiteral("&Deutsch"));
    QCOMPARE(f.mnu_englisch()->text(), QStringLiteral("&Englisch"));
    Zeigen(f);
    QCOMPARE(f.Druckbereich()->height(), Px(5400));
    QVERIFY(f.Druckbereich()->width() >= Px(6600));
    const QImage deutsch = Bild(f);
    f.mnu_englisch()->trigger();
    QCOMPARE(f.Sprache(), std::int16_t(2));
    QTRY_VERIFY(Bild(f) != deutsch);
    f.mnu_deutsch()->trigger();
    QCOMPARE(f.Sprache(), std::int16_t(1));
}

// German, English, German again looks exactly like a fresh German window: the background
// is cleared before every print.
void Hbw_Test::Kein_Rest_Der_Anderen_Sprache() {
    frm_hbw frisch;
    Zeigen(frisch);
    const QImage erwartet = Bild(frisch);
    const QImage flaeche = frisch.Druckbereich()->grab().toImage();
    QCOMPARE(flaeche.pixelColor(0, 0), QColor(128, 255, 128));
    QImage leer(flaeche.size(), flaeche.format());
    leer.fill(QColor(128, 255, 128));
    QVERIFY(flaeche != leer);  // something is printed

    frm_hbw f;
    Zeigen(f);
    f.mnu_englisch()->trigger();
    QTRY_VERIFY(Bild(f) != erwartet);
    f.mnu_deutsch()->trigger();
    QTRY_COMPARE(Bild(f), erwartet);
}

// In either language every line ends inside the window: the columns along the right edge
// show nothing but the background.
void Hbw_Test::Keine_Zeile_Am_Rand_Abgeschnitten() {
    frm_hbw f;
    Zeigen(f);
    for (QAction* sprache : {f.mnu_deutsch(), f.mnu_englisch()}) {
        sprache->trigger();
        const QImage bild = f.Druckbereich()->grab().toImage();
        const int rand = qCeil(4 * bild.devicePixelRatio());
        for (int x = bild.width() - rand; x < bild.width(); ++x) {
            for (int y = 0; y < bild.height(); ++y) {
                QVERIFY2(
                    bild.pixelColor(x, y) == QColor(128, 255, 128),
                    qPrintable(
                        QStringLiteral("%1: ink at %2, %3").arg(sprache->text()).arg(x).arg(y)));
            }
        }
    }
}

QTEST_MAIN(Hbw_Test)
#include "hbw_test.moc"
