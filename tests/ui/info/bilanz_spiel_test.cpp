// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The balance window in the game: its menu item, the figures collected while it was never
// opened, following every roll while open, hidden by a click on the background, and a broken
// bank counted for the game it ended.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "bilanz_buch.h"
#include "brett.h"
#include "farb_knopf.h"
#include "frm_bilanz.h"
#include "gezeigtes_fenster.h"
#include "griffe.h"

using namespace zarello;
using test::Wuerfel_Mit;

class Bilanz_Spiel_Test : public QObject, test::Griffe {
    Q_OBJECT
private slots:
    void init() {
        // Records of each test in a folder of its own.
        konfiguration_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", konfiguration_->path().toLocal8Bit());
        spiel_ = std::make_unique<test::Testspiel>();
        fenster = spiel_->fenster.get();
        QVERIFY(fenster);
    }
    void cleanup() {
        spiel_.reset();
        konfiguration_.reset();
    }

    // The order of the menu bar is the main window's test; here: no access key twice.
    void menu_item_with_an_access_key_of_its_own() {
        QSet<QChar> tasten;
        const QList<QAction*> aktionen = fenster->menuBar()->actions();
        for (QAction* a : aktionen)
            tasten.insert(a->text().at(a->text().indexOf('&') + 1).toLower());
        QCOMPARE(tasten.size(), aktionen.size());
        QVERIFY(tasten.contains(QChar('b')));
    }

    void collects_while_never_opened_and_follows_every_roll_when_open() {
        Links(Feld(1, 6));
        spiel_->wuerfel = Wuerfel_Mit(1, 3, 6);  // both numbers: 30
        Wuerfeln();
        Wuerfeln();
        // Never opened: not created, also not by a click on the background.
        Hintergrund_Klicken();
        QVERIFY(!fenster->Infos().Bilanz_Fenster());

        Menue("mnu_Bilanz");
        frm_Bilanz* bilanz = fenster->Infos().Bilanz_Fenster();
        QVERIFY(bilanz);
        QVERIFY(QTest::qWaitForWindowExposed(bilanz));
        QVERIFY(!bilanz->isModal());
        QCOMPARE(Wert(bilanz, "Wuerfe"), QStringLiteral("2"));
        QCOMPARE(Wert(bilanz, "Gewinn_gesamt"), QStringLiteral("60"));
        QCOMPARE(Wert(bilanz, "Rekord_Hoechster_Kredit"), QStringLiteral("50040"));

        spiel_->wuerfel = Wuerfel_Mit(2, 3, 4);  // nothing
        Wuerfeln();
        QCOMPARE(Wert(bilanz, "Wuerfe"), QStringLiteral("3"));
        QCOMPARE(Wert(bilanz, "Einsatz_gesamt"), QStringLiteral("30"));
        QCOMPARE(Wert(bilanz, "Laengste_Serie"), QStringLiteral("1"));

        // Hidden by the background, the same window back and forward from the menu.
        Hintergrund_Klicken();
        QVERIFY(!bilanz->isVisible());
        Menue("mnu_Bilanz");
        QCOMPARE(fenster->Infos().Bilanz_Fenster(), bilanz);
        QVERIFY(bilanz->isVisible());

        // A new game from the menu starts the balance afresh.
        Menue("mnu_neu");
        QCOMPARE(Wert(bilanz, "Wuerfe"), QStringLiteral("0"));
        QCOMPARE(Wert(bilanz, "Rekord_Wuerfe"), QStringLiteral("3"));
        QCOMPARE(Wert(bilanz, "Rekord_Spiele"), QStringLiteral("1"));
    }

    void broken_bank_counts_for_the_game_it_ended() {
        Links(Feld(1, 6));
        spiel_->wuerfel = Wuerfel_Mit(2, 3, 4);
        Wuerfeln();
        Wuerfeln();
        spiel_->stand.Kredit = 999990;
        spiel_->wuerfel = Wuerfel_Mit(1, 3, 6);  // 999990 - 10 + 30 breaks the bank
        Wuerfeln();
        QCOMPARE(fenster->findChild<QLabel*>("lbl_oben")->text(),
                 QStringLiteral("Sie haben die Bank gesprengt!!!"));

        Menue("mnu_Bilanz");
        frm_Bilanz* bilanz = fenster->Infos().Bilanz_Fenster();
        QCOMPARE(Wert(bilanz, "Wuerfe"), QStringLiteral("0"));  // the new game
        QCOMPARE(Wert(bilanz, "Rekord_Gesprengt"), QStringLiteral("1"));
        QCOMPARE(Wert(bilanz, "Rekord_Wenigste_Wuerfe"), QStringLiteral("3"));
        QCOMPARE(Wert(bilanz, "Rekord_Hoechster_Kredit"), QStringLiteral("1000010"));
        QCOMPARE(Wert(bilanz, "Rekord_Spiele"), QStringLiteral("1"));

        // The next roll is the first of the second game.
        Links(Feld(1, 6));
        spiel_->wuerfel = Wuerfel_Mit(2, 3, 4);
        Wuerfeln();
        QCOMPARE(Wert(bilanz, "Wuerfe"), QStringLiteral("1"));
        QCOMPARE(Wert(bilanz, "Rekord_Spiele"), QStringLiteral("2"));
        QCOMPARE(Wert(bilanz, "Rekord_Wuerfe"), QStringLiteral("4"));
    }

    // Closing the window with its close box loses nothing: the next one shows the same game.
    void closed_window_comes_back_with_the_game() {
        Links(Feld(5, 5));
        spiel_->wuerfel = Wuerfel_Mit(5, 5, 3);
        Wuerfeln();
        Menue("mnu_Bilanz");
        QPointer<frm_Bilanz> alt = fenster->Infos().Bilanz_Fenster();
        QVERIFY(alt->close());
        QVERIFY(!fenster->Infos().Bilanz_Fenster());
        Menue("mnu_Bilanz");
        frm_Bilanz* neu = fenster->Infos().Bilanz_Fenster();
        QVERIFY(neu && neu != alt);
        QCOMPARE(Wert(neu, "Diagonale_gesetzt"), QStringLiteral("10"));
        QCOMPARE(Wert(neu, "Hoechster_Einzelgewinn"), QStringLiteral("300"));
    }

private:
    void Wuerfeln() { Klick("cmd_Wuerfeln"); }
    void Menue(const char* name) { fenster->findChild<QAction*>(name)->trigger(); }
    void Hintergrund_Klicken() {
        QWidget* schwarz = fenster->findChild<QWidget*>("Shape1");
        QTest::mouseClick(fenster->centralWidget(), Qt::LeftButton, {},
                          schwarz->geometry().topLeft() + QPoint(3, 3));
    }
    static QString Wert(QWidget* w, const char* name) {
        auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<missing>");
    }

    std::unique_ptr<QTemporaryDir> konfiguration_;
    std::unique_ptr<test::Testspiel> spiel_;
};

QTEST_MAIN(Bilanz_Spiel_Test)
#include "bilanz_spiel_test.moc"
