// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The real clock of the animations: its wait hands pending events to their handlers at least
// once, even when its time is already up, and ends at once when told to stop.
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "uhr.h"

using namespace zarello;

class Uhr_Test : public QObject {
    Q_OBJECT
private slots:
    void a_wait_past_its_limit_still_handles_events() {
        Echte_Uhr uhr;
        bool behandelt = false;
        QTimer::singleShot(0, this, [&behandelt] { behandelt = true; });
        QTest::qWait(20);  // the timer is due
        behandelt = false;
        QTimer::singleShot(0, this, [&behandelt] { behandelt = true; });
        uhr.Warten(uhr.Jetzt() - 1.0, 0.1, [] { return false; });
        QVERIFY(behandelt);
    }

    // A wait lasts its time on a real clock: not less, and not much more even on a loaded
    // machine. Measured from a t0 now and from a t0 half a second ago, both waits end one
    // second from now.
    void a_wait_lasts_its_time() {
        Echte_Uhr uhr;
        for (double vorher : {0.0, 0.5}) {
            QElapsedTimer gemessen;
            gemessen.start();
            const double t0 = uhr.Jetzt() - vorher;
            uhr.Warten(t0, vorher + 1.0, [] { return false; });
            const qint64 ms = gemessen.elapsed();
            QVERIFY2(ms >= 1000 && ms < 1600,
                     qPrintable(QStringLiteral("%1 ms after a t0 %2 s ago").arg(ms).arg(vorher)));
            QVERIFY(uhr.Jetzt() - t0 >= vorher + 1.0);
        }
    }

    // A new game or the end of the program stops a long wait at once: a wait of 10 s that
    // is told to stop after 20 ms returns well before its time.
    void a_wait_told_to_stop_ends_at_once() {
        Echte_Uhr uhr;
        bool aufhoeren = false;
        QTimer::singleShot(20, this, [&] {
            aufhoeren = true;
            uhr.Wecken();
        });
        QElapsedTimer gemessen;
        gemessen.start();
        uhr.Warten(uhr.Jetzt(), 10.0, [&aufhoeren] { return aufhoeren; });
        QVERIFY2(gemessen.elapsed() < 5000, qPrintable(QString::number(gemessen.elapsed())));
    }
};

QTEST_MAIN(Uhr_Test)
#include "uhr_test.moc"
