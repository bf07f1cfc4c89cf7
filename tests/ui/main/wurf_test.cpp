// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Behaviour of the main window: chips, the roll with its flashes, settlement and statistics.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "brett.h"
#include "farb_knopf.h"
#include "farben.h"
#include "frm_zarello.h"
#include "gezeigtes_fenster.h"
#include "griffe.h"
#include "textfeld.h"
#include "twips.h"
#include "wuerfel.h"
#include "zeichnungen.h"

using namespace zarello;

using test::Wuerfel_Mit;

class Wurf_Test : public QObject, test::Griffe {
    Q_OBJECT
private slots:
    void init() { Neues_Testspiel(false); }
    void cleanup() {
        beim_warten = nullptr;
        spiel.reset();
    }

    void roll_flashes_winning_fields_in_order_and_restores_them() {
        for (auto [c, r] : {std::pair{5, 5}, {5, 3}, {3, 5}, {5, 1}, {1, 1}, {2, 4}})
            Links(Feld(c, r));
        spiel->wuerfel = (Wuerfel_Mit(5, 5, 3));
        Wuerfeln();

        // Each winning field flashes twice (purple, then yellow), in field order.
        QStringList blinken;
        for (const auto& w : waits.mid(0, 8)) blinken << w.blinkend;
        QCOMPARE(blinken, (QStringList{"22:c800c8", "22:ffff00", "36:c800c8", "36:ffff00",
                                       "38:c800c8", "38:ffff00", "40:c800c8", "40:ffff00"}));
        // Then the title flashes three times.
        QStringList titel;
        for (const auto& w : waits.mid(8)) titel << w.meldung;
        QCOMPARE(titel, (QStringList{"Zarello", "", "Zarello", "", "Zarello", ""}));
        QCOMPARE(waits.size(), qsizetype(14));
        // Each phase of either flash lasts 0.1 s: every wait ends 0.1 and 0.2 s after its t0.
        QCOMPARE(spiel->uhr.grenzen.size(), std::size_t(14));
        for (std::size_t i = 0; i < spiel->uhr.grenzen.size(); ++i)
            QVERIFY2(qFuzzyCompare(spiel->uhr.grenzen[i], i % 2 == 0 ? 0.1 : 0.2),
                     qPrintable(QStringLiteral("wait %1: %2").arg(i).arg(spiel->uhr.grenzen[i])));
        // Both phases of a flash are measured from its start: seven flashes take 1.4 s.
        QVERIFY2(qAbs(spiel->uhr.Jetzt() - 1.4) < 1e-6,
                 qPrintable(QString::number(spiel->uhr.Jetzt())));

        for (Feldindex k = 0; k < 81; ++k)
            QCOMPARE(Knopf(k)->Hintergrund(), Qt_Farbe(Feld_Farbe(k)));
        QCOMPARE(Meldung(), QStringLiteral("Machen Sie Ihr Spiel!"));
        QCOMPARE(Text("txt_Gewinn"), QStringLiteral("375"));
        QCOMPARE(Text("txt_Kredit"), QStringLiteral("50315"));  // 50000 - 60 + 375
        QCOMPARE(Text("txt_Einsatz"), QStringLiteral("60"));    // the bets stay
        QCOMPARE(Text("txt_Spiel_Nr"), QStringLiteral("1"));
        QCOMPARE(Text("txt_Wurf_12_1") + Text("txt_Wurf_12_2") + Text("txt_Wurf_12_3"),
                 QStringLiteral("553"));
        QCOMPARE(Label("lbl_w1") + Label("lbl_w2") + Label("lbl_w3"), QStringLiteral("553"));
        // The value labels take the colours of their dice (die 3 changes from its start colour).
        for (int w = 1; w <= 3; ++w) {
            auto* l = fenster->findChild<QLabel*>(QStringLiteral("lbl_w%1").arg(w));
            QCOMPARE(l->palette().color(QPalette::WindowText), Qt_Farbe(Wuerfelfarbe[w]));
        }
        QCOMPARE(Label("lbl_scala"), QStringLiteral("  1 2 3 4 5 6 7 8 9"));
        QCOMPARE(fenster->Stand().Wurf_Alt[3], 3);
        QVERIFY(!fenster->Wurf_Laeuft());
    }

    // A window given an empty dice source rolls the program's dice.
    void a_window_without_dice_rolls_the_programs() {
        test::Simulierte_Uhr uhr;
        frm_Zarello ohne(Spielumgebung{nullptr, &uhr, {}});
        Programm_Generator().Saeen(7);
        QTest::mouseClick(ohne.findChild<QPushButton*>("cmd_Wuerfeln"), Qt::LeftButton);
        Zufallsgenerator gleich(7);
        Spielstand erwartet;
        Wuerfel_Werfen(erwartet, std::ref(gleich));
        QCOMPARE(ohne.Stand().Wurf, erwartet.Wurf);
    }

    void roll_draws_the_dice_and_the_chart() {
        spiel->wuerfel = (Wuerfel_Mit(9, 9, 8));
        Wuerfeln();
        const Zeichenflaeche& f = fenster->Zeichnung();
        auto pixel = [&f](float x, float y) {
            return f.Bild().pixelColor(static_cast<int>(x / 15 * f.Bild().devicePixelRatio()),
                                       static_cast<int>(y / 15 * f.Bild().devicePixelRatio()));
        };
        // Centre pips of the three dice, and the bars of 9 (two steps) and 8 (one step).
        QCOMPARE(pixel(40 + 375, 6500 + 375), QColor(0, 0, 255));
        QCOMPARE(pixel(520 + 375, 6500 + 375), QColor(255, 0, 0));
        QCOMPARE(pixel(1000 + 375, 6500 + 255), QColor(149, 149, 149));
        QCOMPARE(pixel(Balken_X(9), 5500 - 170), QColor(255, 0, 0));
        QCOMPARE(pixel(Balken_X(8), 5500 - 80), QColor(255, 0, 0));
        QCOMPARE(pixel(Balken_X(8), 5500 - 170), QColor(0, 0, 64));

        // The next roll erases the previous dice completely before drawing the new ones.
        spiel->wuerfel = (Wuerfel_Mit(1, 1, 2));
        Wuerfeln();
        QCOMPARE(pixel(40 + 255, 6500 + 255), QColor(0, 0, 64));   // a corner pip of the 9
        QCOMPARE(pixel(40 + 375, 6500 + 375), QColor(0, 0, 255));  // the single pip of the 1
    }

    // A chip comes back with the right button, Backspace, Delete or Minus: the field shows
    // one chip less, and the focus moves to "Würfeln" only when the field became empty;
    // otherwise it stays where it was (the right button's press does not take it).
    void taking_a_chip_back_by_button_or_key() {
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        const std::pair<const char*, Qt::Key> wege[] = {
            {"right button", Qt::Key_unknown},
            {"Backspace", Qt::Key_Backspace},
            {"Delete", Qt::Key_Delete},
            {"Minus", Qt::Key_Minus},
        };
        struct Fall {
            int chips;
            QString text;
            bool fokus_auf_wuerfeln;
        };
        const Fall faelle[] = {
            {1, QString(), true}, {3, "20", false}, {2, "10", false}, {0, QString(), false}};
        for (const auto& [weg, taste] : wege) {
            for (const Fall& f : faelle) {
                for (int i = 0; i < f.chips; ++i) Links(30);
                QWidget* vorher = taste == Qt::Key_unknown ? Knopf(12) : Knopf(30);
                vorher->setFocus();
                if (taste == Qt::Key_unknown)
                    QTest::mousePress(Knopf(30), Qt::RightButton);
                else
                    QTest::keyClick(Knopf(30), taste);
                const QByteArray fall = QByteArray(weg) + ", " + QByteArray::number(f.chips);
                QVERIFY2(Knopf(30)->text() == f.text, fall);
                QVERIFY2(QApplication::focusWidget() ==
                             (f.fokus_auf_wuerfeln ? Wuerfeln_Knopf() : vorher),
                         fall);
                QVERIFY2(fenster->Stand().Einsatz == 10.0 * std::max(f.chips - 1, 0), fall);
                Klick("cmd_Loesch");
            }
        }
        // A left click places a chip and moves the focus to "Würfeln"; so does "Löschen".
        Knopf(12)->setFocus();
        Links(12);
        QCOMPARE(Knopf(12)->text(), QStringLiteral("10"));
        QVERIFY(Wuerfeln_Knopf()->hasFocus());
        Knopf(12)->setFocus();
        Klick("cmd_Loesch");
        QCOMPARE(Knopf(12)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), Wuerfeln_Knopf());
    }

    void stake_above_credit_refuses_the_roll() {
        spiel->stand.Kredit = 100;
        for (int i = 0; i < 9; ++i) Links(0);
        for (int i = 0; i < 2; ++i) Links(1);
        Wuerfeln();
        QCOMPARE(Meldung(), QStringLiteral("Einsatz zu hoch"));
        QVERIFY(waits.isEmpty());
        QCOMPARE(fenster->Stand().Wurf_Alt[1], 0);
    }

    void bank_broken_and_everything_lost() {
        // Everything lost: the whole credit on a field that loses.
        spiel->stand.Kredit = 10;
        Links(Feld(1, 2));
        spiel->wuerfel = (Wuerfel_Mit(5, 5, 3));
        Wuerfeln();
        QCOMPARE(Meldung(), QStringLiteral("Sie haben alles verspielt!"));
        QCOMPARE(Text("txt_Kredit"), QStringLiteral("0"));
        QCOMPARE(Text("txt_Spiel_Nr"), QString());  // not counted

        // Bank broken: a new game begins at once, the last dice stay.
        Klick("cmd_Loesch");
        spiel->stand.Kredit = 999990;
        Links(Feld(5, 5));
        Wuerfeln();
        QCOMPARE(Meldung(), QStringLiteral("Sie haben die Bank gesprengt!!!"));
        QCOMPARE(Text("txt_Kredit"), QStringLiteral("50000"));
        QCOMPARE(Text("txt_Gewinn"), QString());
        QCOMPARE(Text("txt_Einsatz"), QStringLiteral("0"));
        QCOMPARE(Knopf(Feld(5, 5))->text(), QString());
        QCOMPARE(Text("txt_Wurf_12_1"), QString());
        QCOMPARE(Label("lbl_w1"), QStringLiteral("5"));
    }

    void bets_and_rolls_during_a_roll_are_ignored() {
        Links(Feld(5, 1));
        Links(Feld(5, 1));
        spiel->wuerfel = (Wuerfel_Mit(5, 5, 3));
        // The pointer over a field, between fields, over "Löschen" and "Würfeln".
        const auto zeiger = [this] {
            QList<Qt::CursorShape> formen;
            const QWidget* feld = Knopf(Feld(2, 2));
            const QPoint zwischen = feld->geometry().bottomRight() + QPoint(3, 3);
            for (const QPoint& p :
                 {feld->mapTo(fenster, feld->rect().center()),
                  feld->parentWidget()->mapTo(fenster, zwischen),
                  Wuerfeln_Knopf()->mapTo(fenster, QPoint(5, 5)),
                  fenster->findChild<QPushButton*>("cmd_Loesch")->mapTo(fenster, QPoint(5, 5))})
                formen << fenster->childAt(p)->cursor().shape();
            return formen;
        };
        const QList<Qt::CursorShape> frei(4, Qt::ArrowCursor);
        QCOMPARE(zeiger(), frei);
        QList<Qt::CursorShape> waehrend;
        beim_warten = [this, &zeiger, &waehrend](int n) {
            if (n != 1) return;
            waehrend = zeiger();
            Links(Feld(3, 5));  // a field still to be evaluated
            QTest::mousePress(Knopf(Feld(5, 1)), Qt::RightButton);
            Klick("cmd_Loesch");
            Klick("cmd_Wuerfeln");
        };
        Wuerfeln();
        QCOMPARE(Knopf(Feld(3, 5))->text(), QString());
        QCOMPARE(Knopf(Feld(5, 1))->text(), QStringLiteral("20"));
        QCOMPARE(Text("txt_Gewinn"), QStringLiteral("30"));
        QCOMPARE(Text("txt_Kredit"), QStringLiteral("50010"));
        QCOMPARE(Text("txt_Spiel_Nr"), QStringLiteral("1"));
        QCOMPARE(waits.size(), qsizetype(2 + 6));  // one field, one title flash: no nested roll
        // The ignored clicks are told: the pointer shows the game busy until the roll is settled.
        QCOMPARE(waehrend, QList<Qt::CursorShape>(4, Qt::BusyCursor));
        QCOMPARE(zeiger(), frei);
    }

    void new_game_during_a_flash_abandons_the_roll() {
        Links(Feld(5, 1));
        Links(Feld(3, 5));
        spiel->wuerfel = (Wuerfel_Mit(5, 5, 3));
        int geweckt = -1;
        beim_warten = [this, &geweckt](int n) {
            if (n != 1) return;
            fenster->findChild<QAction*>("mnu_neu")->trigger();
            geweckt = spiel->uhr.geweckt;  // the running wait is told to end at once
        };
        Wuerfeln();
        QCOMPARE(geweckt, 1);
        QCOMPARE(waits.size(), qsizetype(1));
        QCOMPARE(Knopf(Feld(3, 5))->Hintergrund(), Qt_Farbe(Feld_Farbe(Feld(3, 5))));
        QCOMPARE(Text("txt_Kredit"), QStringLiteral("50000"));
        QCOMPARE(Text("txt_Gewinn"), QString());
        QCOMPARE(Text("txt_Spiel_Nr"), QString());
        QCOMPARE(Text("txt_Einsatz"), QStringLiteral("0"));
        QCOMPARE(Meldung(), QStringLiteral("Machen Sie Ihr Spiel!"));
        QVERIFY(!fenster->Wurf_Laeuft());
        // The table is open again.
        Links(0);
        QCOMPARE(Knopf(0)->text(), QStringLiteral("10"));
    }

    void quitting_during_a_roll_stops_it_cleanly() {
        for (const int bei : {1, 5}) {  // during a field flash, during the title flash
            init();
            Links(Feld(3, 5));
            spiel->wuerfel = (Wuerfel_Mit(5, 5, 3));
            int geweckt = 0;
            beim_warten = [this, bei, &geweckt](int n) {
                if (n != bei) return;
                fenster->findChild<QAction*>("mnu_exit")->trigger();
                geweckt = spiel->uhr.geweckt;  // the running wait is told to end at once
            };
            Wuerfeln();
            QVERIFY(geweckt > 0);
            QVERIFY(!fenster->isVisible());
            QCOMPARE(fenster->Stand().Kredit, 50000.0);  // never settled
            QCOMPARE(waits.size(), qsizetype(bei));
            cleanup();
        }
    }

    void new_game_resets_history_and_chart() {
        spiel->wuerfel = (Wuerfel_Mit(5, 5, 3));
        Wuerfeln();
        Wuerfeln();
        QCOMPARE(Text("txt_Spiel_Nr"), QStringLiteral("2"));
        fenster->findChild<QAction*>("mnu_neu")->trigger();
        QCOMPARE(Text("txt_Spiel_Nr"), QString());
        QCOMPARE(Text("txt_Wurf_11_1"), QString());
        auto* box = fenster->findChild<Textfeld*>("txt_Wurf_11_1");
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 255));
        const QImage& bild = fenster->Zeichnung().Bild();
        QCOMPARE(bild.pixelColor(qRound(Balken_X(5) / 15), qRound(5300 / 15.0)), QColor(0, 0, 64));

        // Bars of every height, up to the highest of count 45, go with the next new game
        // (all but their lowest 50 twips, which the axes cover; grid lines cross them).
        for (int n = 1; n <= 9; ++n) fenster->Anzeigen().Balken_Zeichnen(n, 45);
        fenster->findChild<QAction*>("mnu_neu")->trigger();
        for (int n = 1; n <= 9; ++n) {
            for (int y = 5440; y >= 5500 - 90 * 45; y -= 10) {
                const QColor farbe = fenster->Zeichnung().Bild().pixelColor(
                    static_cast<int>(Balken_X(n) / 15), static_cast<int>(y / 15.0f));
                QVERIFY2(farbe != QColor(255, 0, 0),
                         qPrintable(QStringLiteral("bar %1 at y %2").arg(n).arg(y)));
            }
        }
    }

    void window_system_repaint_shows_the_prompt_but_own_updates_do_not() {
        fenster->Anzeigen().Meldung("Zarello");
        fenster->update();
        fenster->findChild<QWidget*>("cmd_Feld_3")->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(Meldung(), QStringLiteral("Zarello"));
        fenster->hide();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QTRY_COMPARE(Meldung(), QStringLiteral("Machen Sie Ihr Spiel!"));
        // The repaint draws the emblem: its base line runs through (700, 950).
        QCOMPARE(fenster->Zeichnung().Bild().pixelColor(qRound(700 / 15.0), 950 / 15),
                 QColor(255, 0, 0));
    }

    void real_waits_take_their_time() {
        // Without the simulated clock a roll without wins waits its 0.6 seconds of title flash.
        Neues_Testspiel(true);
        QElapsedTimer uhr;
        uhr.start();
        Wuerfeln();
        QVERIFY2(uhr.elapsed() >= 600, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(Text("txt_Spiel_Nr"), QStringLiteral("1"));
    }

    // Must stay the last test: after the application has quit, no event loop runs again.
    void application_quitting_during_a_real_roll_ends_it_at_once() {
        Neues_Testspiel(true);
        Links(Feld(3, 5));
        spiel->wuerfel = (Wuerfel_Mit(5, 5, 3));
        qint64 dauer = -1;
        // The roll runs inside the application's own event loop, which then quits: quitting
        // closes the windows first, and the closed window ends the roll.
        QTimer::singleShot(0, this, [this, &dauer] {
            QElapsedTimer uhr;
            uhr.start();
            Wuerfeln();
            dauer = uhr.elapsed();
        });
        QTimer::singleShot(50, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        // Without noticing the quit, the roll would spin through its remaining 0.75 s.
        QVERIFY2(dauer >= 0 && dauer < 400, qPrintable(QString::number(dauer)));
        QCOMPARE(fenster->Stand().Kredit, 50000.0);  // never settled
    }

private:
    struct Warten {
        QString meldung;
        QString blinkend;  // "k:rrggbb" of a field showing a flash colour
    };

    QPushButton* Wuerfeln_Knopf() { return fenster->findChild<QPushButton*>("cmd_Wuerfeln"); }
    void Wuerfeln() { Klick("cmd_Wuerfeln"); }
    QString Blinkende_Felder() {
        QStringList felder;
        for (Feldindex k = 0; k < 81; ++k) {
            const QColor c = Knopf(k)->Hintergrund();
            if (c != Qt_Farbe(Feld_Farbe(k)))
                felder << QStringLiteral("%1:%2").arg(k).arg(c.name().mid(1));
        }
        return felder.join(',');
    }

    // A new game on the simulated clock (or the real one), whose waits are recorded.
    void Neues_Testspiel(bool echte_uhr) {
        spiel.reset();
        spiel = std::make_unique<test::Testspiel>(echte_uhr);
        fenster = spiel->fenster.get();
        QVERIFY(fenster);
        waits.clear();
        spiel->uhr.beim_warten = [this] {
            waits.push_back({Meldung(), Blinkende_Felder()});
            if (beim_warten) beim_warten(static_cast<int>(waits.size()));
        };
    }

    std::unique_ptr<test::Testspiel> spiel;
    QList<Warten> waits;
    std::function<void(int)> beim_warten;
};

QTEST_MAIN(Wurf_Test)
#include "wurf_test.moc"
