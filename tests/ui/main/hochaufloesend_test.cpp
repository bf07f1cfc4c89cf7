// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// At a scale factor of 2 the window keeps its proportions and its drawings are made at
// device resolution: a die pip is a round filled disc, not a blown-up square of pixels.
#include <QPushButton>
#include <QTest>

#include "bildpunkte.h"
#include "frm_zarello.h"
#include "simulierte_uhr.h"
#include "wuerfel.h"

using namespace zarello;

class Hochaufloesend_Test : public QObject {
    Q_OBJECT
private slots:
    void die_pip_is_a_round_disc_at_device_resolution() {
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        test::Simulierte_Uhr uhr;
        frm_Zarello fenster(Spielumgebung{nullptr, &uhr, [] { return 0.0; }});  // dice 1, 1, 2
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(fenster.devicePixelRatio(), 2);
        QCOMPARE(fenster.centralWidget()->size(), QSize(632, 491));  // logical pixels

        fenster.findChild<QPushButton*>("cmd_Wuerfeln")->click();

        const QImage bild = fenster.centralWidget()->grab().toImage();
        QCOMPARE(bild.size(), QSize(1264, 982));
        // The single pip of die 1 at (40 + 375, 6500 + 375) twips.
        const QString fehler =
            test::Augenscheibe_Fehler(bild, 40 + 375, 6500 + 375, QColor(0, 0, 255));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }
};

QTEST_MAIN(Hochaufloesend_Test)
#include "hochaufloesend_test.moc"
