// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Layout of the main window: size, place, controls, colours, focus order, menus and the
// displays at the start.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <vector>

#include "brett.h"
#include "frm_zarello.h"
#include "gezeigtes_fenster.h"
#include "textfeld.h"
#include "twips.h"
#include "wuerfel.h"

using namespace zarello;

// Each test slot gets a freshly shown main window from init and loses it in cleanup, so no slot
// sees focus, text or geometry that another slot left behind.
class Hauptfenster_Test : public QObject {
    Q_OBJECT
private slots:
    // Gezeigtes_Fenster returns null when the window is never exposed; the failing QVERIFY then
    // fails that test function, so the slots below can dereference fenster without checking.
    void init() {
        fenster = test::Gezeigtes_Fenster();
        QVERIFY(fenster);
    }
    void cleanup() { fenster.reset(); }

    // Equal minimum and maximum sizes mean the frame cannot be resized; 632 × 491 is the central
    // widget alone, so the menu bar sits outside this size.
    void window_is_fixed_and_sized_in_twips() {
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Zarello"));
        QCOMPARE(fenster->centralWidget()->size(), QSize(632, 491));
        QCOMPARE(fenster->minimumSize(), fenster->maximumSize());
        const Qt::WindowFlags flags = fenster->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    // This test builds its own window so that Zentrieren runs before the first show, unlike the
    // fixture window.
    void window_is_centred_by_its_outer_size() {
        frm_Zarello neu;
        neu.Zentrieren();
        neu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&neu));
        const QRect bildschirm = neu.screen()->geometry();
        const QRect aussen = neu.frameGeometry();
        QVERIFY(aussen.width() > 632 - 1 && aussen.height() > 491);  // the menu bar counts too
        // One pixel of slack covers the integer halving when screen and frame sizes differ by an
        // odd number.
        QVERIFY(qAbs(aussen.center().x() - bildschirm.center().x()) <= 1);
        QVERIFY(qAbs(aussen.center().y() - bildschirm.center().y()) <= 1);
    }

    // Expected rectangles are twips divided by 15. For example, 4560 / 15 = 304 and 2880 / 15 =
    // 192 for field 40.
    void controls_sit_where_the_twips_say() {
        const struct {
            const char* name;
            QRect px;
        } faelle[] = {
            {"cmd_Feld_40", QRect(304, 192, 25, 25)},  // column 5, row 5 at (4560, 2880)
            {"cmd_Feld_0", QRect(144, 352, 25, 25)},    {"cmd_Feld_80", QRect(464, 32, 25, 25)},
            {"cmd_Wuerfeln", QRect(520, 392, 89, 41)},  {"txt_Kredit", QRect(384, 448, 105, 23)},
            {"txt_Wurf_12_3", QRect(584, 360, 25, 19)}, {"lbl_Reihe_0", QRect(112, 352, 17, 25)},
            {"Shape1", QRect(136, 24, 361, 361)},
        };
        for (const auto& f : faelle) {
            auto* w = fenster->findChild<QWidget*>(QString::fromLatin1(f.name));
            QVERIFY2(w, f.name);
            QCOMPARE(w->geometry(), f.px);
        }
        // Neighbouring fields stay exactly 40 pixels apart: a regular grid.
        for (Feldindex k = 0; k + 9 < 81; ++k) {
            auto* a = fenster->findChild<QWidget*>(QStringLiteral("cmd_Feld_%1").arg(k));
            auto* b = fenster->findChild<QWidget*>(QStringLiteral("cmd_Feld_%1").arg(k + 9));
            QCOMPARE(b->x() - a->x(), 40);
        }
    }

    void field_colours_show_in_a_grab() {
        const QImage bild = fenster->centralWidget()->grab().toImage();
        const struct {
            int k;
            QColor farbe;
        } faelle[] = {{40, QColor(255, 0, 0)}, {4, QColor(0, 0, 255)}, {9, QColor(0, 192, 0)}};
        for (const auto& f : faelle) {
            auto* knopf = fenster->findChild<QWidget*>(QStringLiteral("cmd_Feld_%1").arg(f.k));
            // The grab is at device resolution, so logical centres are scaled. Field 40's centre
            // (316, 204) becomes (632, 408) at ratio 2.
            const QPoint mitte = knopf->geometry().center() * bild.devicePixelRatio();
            QCOMPARE(bild.pixelColor(mitte), f.farbe);
        }
        auto* loesch = fenster->findChild<QWidget*>(QStringLiteral("cmd_Loesch"));
        QCOMPARE(bild.pixelColor(loesch->geometry().center() + QPoint(0, 8)), QColor(0, 255, 0));
    }

    // Every start of the program seeds the dice from the clock: two starts roll different
    // dice, and neither rolls those of a fixed seed. A window seeds nothing: built after the
    // start, it leaves the program's dice where they are.
    void each_start_seeds_the_dice_from_the_clock() {
        // Four successive draws serve as a fingerprint of the generator's state.
        auto vier = [](Gleichverteilung u) {
            std::vector<double> folge;
            for (int i = 0; i < 4; ++i) folge.push_back(u());
            return folge;
        };
        std::vector<double> folgen[2];
        for (auto& folge : folgen) {
            // The generator is set to seed 0 before each start. If Programm_Vorbereiten did not
            // reseed from the clock, both sequences would equal feste_folge and the checks below
            // would fail.
            Programm_Generator().Saeen(0);
            Programm_Vorbereiten();
            folge = vier(Programm_Wuerfel());
        }
        Zufallsgenerator fest(0);
        const std::vector<double> feste_folge = vier(std::ref(fest));
        QVERIFY(folgen[0] != feste_folge);
        QVERIFY(folgen[1] != feste_folge);
        QVERIFY(folgen[0] != folgen[1]);

        // Seed 0 again, then a window is built and destroyed. The draws match seed 0 only if the
        // constructor neither reseeds nor consumes a draw.
        Programm_Generator().Saeen(0);
        { frm_Zarello neu; }
        QCOMPARE(vier(Programm_Wuerfel()), feste_folge);
    }

    void tab_order_and_initial_focus() {
        QTRY_COMPARE(QApplication::focusWidget(), fenster->findChild<QWidget*>("cmd_Feld_0"));
        // The Tab order of the rules: a number is that field's button, r_w the history box
        // of row r and die w.
        const QStringList reihe =
            QStringLiteral(
                "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 19 20 21 22 23 24 25 26 27 28 29 "
                "30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 "
                "56 57 58 59 60 61 62 63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80 "
                "txt_Einsatz txt_Gewinn txt_Kredit 18 cmd_Loesch cmd_Wuerfeln 12_1 12_2 12_3 "
                "11_1 11_2 11_3 10_1 10_2 10_3 9_1 9_2 9_3 8_1 8_2 8_3 7_1 7_2 7_3 6_1 6_2 6_3 "
                "5_1 5_2 5_3 4_1 4_2 4_3 3_1 3_2 3_3 2_1 2_2 2_3 1_1 1_2 1_3 txt_Spiel_Nr ")
                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList erwartet;
        for (const QString& name : reihe) {
            bool zahl = false;
            name.toInt(&zahl);
            // A plain integer names a field button and a digit-led name such as "12_3" names
            // txt_Wurf_12_3. Anything else is taken as it stands.
            erwartet << (zahl                                        ? "cmd_Feld_" + name
                         : name.contains(QRegularExpression("^\\d")) ? "txt_Wurf_" + name
                                                                     : name);
        }
        // 81 field buttons, three text boxes, cmd_Loesch and cmd_Wuerfeln, 12 rows × 3 history
        // boxes, and txt_Spiel_Nr make 123 stops.
        QCOMPARE(erwartet.size(), 81 + 3 + 2 + 36 + 1);
        QStringList folge;
        QWidget* w = fenster->findChild<QWidget*>("cmd_Feld_0");
        // The walk follows the focus chain and skips widgets with no focus policy or that are
        // hidden, which is what Tab would reach. It takes exactly as many names as expected, so an
        // extra or missing stop shows as a mismatch.
        for (int i = 0; i < erwartet.size(); ++i) {
            folge << w->objectName();
            w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || !w->isVisible()) w = w->nextInFocusChain();
        }
        QCOMPARE(folge, erwartet);
    }

    void menu_bar_in_order() {
        QStringList texte;
        for (QAction* a : fenster->menuBar()->actions()) texte << a->text();
        QCOMPARE(texte, (QStringList{"&Spiel", "&Regeln", "&Hubrik'sche Würfel", "&Erwartungswerte",
                                     "&Bilanz", "&Zarello"}));
        QMenu* spiel = fenster->menuBar()->actions().first()->menu();
        QVERIFY(spiel);
        // New game and quit as ever; undo and the options between them ("" a separator).
        QStringList spiel_texte;
        for (QAction* a : spiel->actions()) spiel_texte << a->text();
        QCOMPARE(spiel_texte,
                 (QStringList{"&neu", "&Rückgängig", "", "Spiel &merken", "&Schnelle Würfe",
                              "S&prache (ab dem nächsten Start)", "", "&beenden"}));
        // Every top-level entry after Spiel has no submenu, so choosing it acts at once.
        for (QAction* a : fenster->menuBar()->actions().mid(1)) QVERIFY(!a->menu());
    }

    void start_displays() {
        auto text = [this](const char* name) {
            return fenster->findChild<Textfeld*>(name)->text();
        };
        QCOMPARE(text("txt_Kredit"), QStringLiteral("50000"));
        QCOMPARE(text("txt_Einsatz"), QStringLiteral("0"));
        // A fresh game shows no winnings and no game number: empty text, not "0".
        QCOMPARE(text("txt_Gewinn"), QString());
        QCOMPARE(text("txt_Spiel_Nr"), QString());
        QCOMPARE(fenster->findChild<QLabel*>("lbl_oben")->text(),
                 QStringLiteral("Machen Sie Ihr Spiel!"));
        QCOMPARE(fenster->findChild<QLabel*>("lbl_scala")->text(), QString());
    }

private:
    // The fixture window, owned here so that cleanup's reset destroys it before the next init
    // builds another.
    std::unique_ptr<frm_Zarello> fenster;
};

// QTEST_MAIN creates the application and runs each private slot, wrapping every test function in
// init and cleanup.
QTEST_MAIN(Hauptfenster_Test)
#include "hauptfenster_test.moc"
