// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include <QTest>

#include "fenster_lage.h"

using zarello::Fenster_Lage;

// Where the main window goes on screens of every kind: centred on the whole screen, but
// never with its top-left corner outside the available area.
class Fenster_Lage_Test : public QObject {
    Q_OBJECT
private slots:
    void lage_data() {
        QTest::addColumn<QRect>("bildschirm");
        QTest::addColumn<QRect>("verfuegbar");
        QTest::addColumn<QSize>("rahmen");
        QTest::addColumn<QPoint>("lage");

        const QRect gross(0, 0, 1280, 1024);
        const QRect klein(0, 0, 640, 480);
        // (1280 − 632) / 2 = 324 and (1024 − 520) / 2 = 252. The next row gets the same corner
        // because centring uses the whole screen, not the available area.
        QTest::newRow("fits: centred") << gross << gross << QSize(632, 520) << QPoint(324, 252);
        QTest::newRow("panel below: centred on the whole screen")
            << gross << QRect(0, 0, 1280, 990) << QSize(632, 520) << QPoint(324, 252);
        // Centring gives (4, −20). The top edge is raised to the available area's top, 0, and x
        // stays 4.
        QTest::newRow("640x480 without frame: top edge at 0")
            << klein << klein << QSize(632, 520) << QPoint(4, 0);
        QTest::newRow("640x480 with title bar: title bar on screen")
            << klein << klein << QSize(642, 545) << QPoint(0, 0);
        QTest::newRow("640x480 with a top panel: below the panel")
            << klein << QRect(0, 24, 640, 456) << QSize(642, 545) << QPoint(0, 24);
        // Centring would put x at −1, so the window moves to the panel's edge at 48. y = (480 −
        // 300) / 2 = 90 is kept.
        QTest::newRow("left panel: right of it")
            << klein << QRect(48, 0, 592, 480) << QSize(642, 300) << QPoint(48, 90);
        // 1280 + (1024 − 600) / 2 = 1492 and (768 − 500) / 2 = 134, so the screen's own origin is
        // added.
        QTest::newRow("second screen on the right")
            << QRect(1280, 0, 1024, 768) << QRect(1280, 0, 1024, 768) << QSize(600, 500)
            << QPoint(1492, 134);
        // A window larger than the screen would centre at (−1960, −60). Both coordinates are held
        // at the screen's top-left corner.
        QTest::newRow("screen left of the primary, too small")
            << QRect(-1920, 0, 1920, 1080) << QRect(-1920, 0, 1920, 1080) << QSize(2000, 1200)
            << QPoint(-1920, 0);
        QTest::newRow("scale 2 on 1280x1024: 640x512 logical")
            << QRect(0, 0, 640, 512) << QRect(0, 0, 640, 512) << QSize(642, 545) << QPoint(0, 0);
    }
    void lage() {
        QFETCH(QRect, bildschirm);
        QFETCH(QRect, verfuegbar);
        QFETCH(QSize, rahmen);
        QFETCH(QPoint, lage);
        QCOMPARE(Fenster_Lage(bildschirm, verfuegbar, rahmen), lage);
    }
};

QTEST_GUILESS_MAIN(Fenster_Lage_Test)
#include "fenster_lage_test.moc"
