// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The fields' tooltip: the place it takes around the board on the screen, and how long a
// place it left still counts as its own when the window system uncovers it.
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

#include "feld_knopf.h"

using namespace zarello;

class Tipp_Test : public QObject {
    Q_OBJECT
private slots:
    void place_around_the_board_data() {
        const QRect s = QGuiApplication::primaryScreen()->availableGeometry();
        const int w = s.width(), h = s.height();
        QTest::addColumn<QRect>("brett");  // on the screen
        QTest::addColumn<QPoint>("feld");  // in the board
        QTest::addColumn<QPoint>("platz");
        // The tooltip is 100 × 40; the places lie 4 pixels off the board.
        QTest::newRow("right of the board, level with the field")
            << QRect(100, 100, 200, 200) << QPoint(30, 50) << QPoint(304, 150);
        QTest::newRow("no room on the right: left")
            << QRect(w - 250, 100, 200, 200) << QPoint(30, 50) << QPoint(w - 354, 150);
        QTest::newRow("no room beside: below, under the field")
            << QRect(0, 100, w, 200) << QPoint(30, 50) << QPoint(30, 304);
        QTest::newRow("no room beside or below: above")
            << QRect(0, h - 200, w, 200) << QPoint(30, 50) << QPoint(30, h - 244);
        QTest::newRow("no room anywhere: right, kept on the screen")
            << QRect(0, 0, w, h) << QPoint(30, h - 20) << QPoint(w - 100, h - 40);
    }

    // Beside the board (right, else left), else below or above it, whichever hides the least
    // of the board; always kept on the screen.
    void place_around_the_board() {
        QFETCH(QRect, brett);
        QFETCH(QPoint, feld);
        QFETCH(QPoint, platz);
        const QRect s = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget fenster(nullptr, Qt::FramelessWindowHint);
        fenster.setGeometry(brett.translated(s.topLeft()));
        QWidget flaeche(&fenster);
        flaeche.setGeometry(0, 0, brett.width(), brett.height());
        Feld_Knopf knopf(0, &flaeche);
        knopf.setGeometry(QRect(feld, QSize(20, 20)));
        knopf.Tipp_Ort(&flaeche, nullptr);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(flaeche.mapToGlobal(QPoint(0, 0)), brett.topLeft() + s.topLeft());
        QCOMPARE(knopf.Tipp_Platz(QSize(100, 40)), QRect(platz + s.topLeft(), QSize(100, 40)));
    }

    // An uncovering where the tooltip lies, or lay less than a second ago, is the tooltip's;
    // one that reaches beyond it, or comes a second after it left, is not.
    void a_place_counts_for_one_second_after_the_tooltip_left() {
        Tipp_Spur spur;
        QWidget tipp(nullptr, Qt::ToolTip);
        tipp.setGeometry(10, 10, 100, 40);
        tipp.show();
        const QRect ort(10, 10, 100, 40);
        spur.Belegt(&tipp, ort);
        QVERIFY(spur.Nur_Tipp(QRegion(20, 20, 50, 10)));
        QVERIFY(spur.Nur_Tipp(QRegion(ort)));
        QVERIFY(!spur.Nur_Tipp(QRegion(ort.adjusted(0, 0, 10, 0))));

        QElapsedTimer seit;
        tipp.hide();
        seit.start();
        QVERIFY(spur.Nur_Tipp(QRegion(ort)));
        QTest::qWait(500);
        if (seit.elapsed() < 900) QVERIFY2(spur.Nur_Tipp(QRegion(ort)), "half a second after");
        QTest::qWait(600);
        QVERIFY(seit.elapsed() > 1000);
        QVERIFY(!spur.Nur_Tipp(QRegion(ort)));
    }
};

QTEST_MAIN(Tipp_Test)
#include "tipp_test.moc"
