// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Layout of the main window and the figures drawn on its background.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <vector>

#include "brett.h"
#include "frm_zarello.h"
#include "gezeigtes_fenster.h"
#include "twips.h"
#include "wuerfel.h"
#include "zeichnungen.h"

using namespace zarello;

namespace {

constexpr Farbe Hinten = RGB(0, 0, 64);

QColor Pixel(const Zeichenflaeche& f, float x_twips, float y_twips) {
    const QImage& bild = f.Bild();
    const qreal dpr = bild.devicePixelRatio();
    return bild.pixelColor(static_cast<int>(x_twips / 15.0f * dpr),
                           static_cast<int>(y_twips / 15.0f * dpr));
}

int Pixel_In_Farbe(const QImage& bild, QColor farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == farbe;
    return n;
}

}  // namespace

class Hauptfenster_Test : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fenster = test::Gezeigtes_Fenster();
        QVERIFY(fenster);
    }
    void cleanup() { fenster.reset(); }

    void window_is_fixed_and_sized_in_twips() {
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Zarello"));
        QCOMPARE(fenster->centralWidget()->size(), QSize(632, 491));
        QCOMPARE(fenster->minimumSize(), fenster->maximumSize());
        const Qt::WindowFlags flags = fenster->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void window_is_centred_by_its_outer_size() {
        frm_Zarello neu;
        neu.Zentrieren();
        neu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&neu));
        const QRect bildschirm = neu.screen()->geometry();
        const QRect aussen = neu.frameGeometry();
        QVERIFY(aussen.width() > 632 - 1 && aussen.height() > 491);  // the menu bar counts too
        QVERIFY(qAbs(aussen.center().x() - bildschirm.center().x()) <= 1);
        QVERIFY(qAbs(aussen.center().y() - bildschirm.center().y()) <= 1);
    }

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
            const QPoint mitte = knopf->geometry().center() * bild.devicePixelRatio();
            QCOMPARE(bild.pixelColor(mitte), f.farbe);
        }
        auto* loesch = fenster->findChild<QWidget*>(QStringLiteral("cmd_Loesch"));
        QCOMPARE(bild.pixelColor(loesch->geometry().center() + QPoint(0, 8)), QColor(0, 255, 0));
    }

    // Every start seeds the dice from the clock: two starts roll different dice, and neither
    // rolls those of a fixed seed.
    void each_start_seeds_the_dice_from_the_clock() {
        std::vector<double> folgen[2];
        for (auto& folge : folgen) {
            Programm_Generator().Saeen(0);
            frm_Zarello neu;
            for (int i = 0; i < 4; ++i) folge.push_back(Programm_Generator()());
        }
        Zufallsgenerator fest(0);
        std::vector<double> feste_folge;
        for (int i = 0; i < 4; ++i) feste_folge.push_back(fest());
        QVERIFY(folgen[0] != feste_folge);
        QVERIFY(folgen[1] != feste_folge);
        QVERIFY(folgen[0] != folgen[1]);
    }

    void tab_order_and_initial_focus() {
        QTRY_COMPARE(QApplication::focusWidget(), fenster->findChild<QWidget*>("cmd_Feld_0"));
        QStringList erwartet;
        for (int k = 0; k <= 17; ++k) erwartet << QStringLiteral("cmd_Feld_%1").arg(k);
        for (int k = 19; k <= 80; ++k) erwartet << QStringLiteral("cmd_Feld_%1").arg(k);
        erwartet << "txt_Einsatz"
                 << "txt_Gewinn"
                 << "txt_Kredit"
                 << "cmd_Feld_18"
                 << "cmd_Loesch"
                 << "cmd_Wuerfeln";
        for (int r = 12; r >= 1; --r)
            for (int w = 1; w <= 3; ++w) erwartet << QStringLiteral("txt_Wurf_%1_%2").arg(r).arg(w);
        erwartet << "txt_Spiel_Nr";
        QStringList folge;
        QWidget* w = fenster->findChild<QWidget*>("cmd_Feld_0");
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
        for (QAction* a : fenster->menuBar()->actions().mid(1)) QVERIFY(!a->menu());
    }

    void start_displays() {
        auto text = [this](const char* name) {
            return fenster->findChild<QLineEdit*>(name)->text();
        };
        QCOMPARE(text("txt_Kredit"), QStringLiteral("50000"));
        QCOMPARE(text("txt_Einsatz"), QStringLiteral("0"));
        QCOMPARE(text("txt_Gewinn"), QString());
        QCOMPARE(text("txt_Spiel_Nr"), QString());
        QCOMPARE(fenster->findChild<QLabel*>("lbl_oben")->text(),
                 QStringLiteral("Machen Sie Ihr Spiel!"));
        QCOMPARE(fenster->findChild<QLabel*>("lbl_scala")->text(), QString());
    }

    void die_faces_have_their_pips_and_erase_completely() {
        Zeichenflaeche f(QSize(632, 491), Hinten);
        const QImage leer = f.Bild();
        const Farbe blau = RGB(0, 0, 255);
        Wuerfel_Zeichnen(f, 3, 40, 6500, blau);
        // Face 3: a triangle of pips pointing up.
        for (auto [dx, dy] : {std::pair{300, 420}, {375, 300}, {450, 420}})
            QCOMPARE(Pixel(f, 40 + dx, 6500 + dy), QColor(0, 0, 255));
        QCOMPARE(Pixel(f, 40 + 375, 6500 + 420), QColor(0, 0, 64));
        // The box outline surrounds the face.
        QCOMPARE(Pixel(f, 40 + 195, 6500 + 375), QColor(0, 0, 255));
        QCOMPARE(f.fuellstil, Zeichenflaeche::Fuellstil::Durchsichtig);

        Wuerfel_Zeichnen(f, 3, 40, 6500, Hinten);
        QCOMPARE(f.Bild(), leer);

        Wuerfel_Zeichnen(f, 0, 40, 6500, blau);
        QCOMPARE(f.Bild(), leer);
    }

    void chart_bars_axes_and_erasures() {
        Zeichenflaeche f(QSize(632, 491), Hinten);
        const QColor rot(255, 0, 0);
        Balken_Zeichnen(f, 5, 45);
        const float x = Balken_X(5);
        QCOMPARE(Pixel(f, x, 1460), rot);
        QCOMPARE(Pixel(f, x, 5490), rot);
        QCOMPARE(Pixel(f, x, 1420), QColor(0, 0, 64));

        // The erasure starts at 5450: the lowest 50 twips of the bar stay.
        Balken_Loeschen(f, 5, 45);
        QCOMPARE(Pixel(f, x, 1460), QColor(0, 0, 64));
        QCOMPARE(Pixel(f, x, 5490), rot);

        Achsen_Zeichnen(f);
        const QColor gruen(0, 255, 0);
        QCOMPARE(Pixel(f, 800, 5500), gruen);        // base line
        QCOMPARE(Pixel(f, 250, 3000), gruen);        // vertical axis
        QCOMPARE(Pixel(f, 800, 5500 - 450), gruen);  // grid line at every fifth tick
        QCOMPARE(Pixel(f, 800, 5500 - 90), QColor(0, 0, 64));
    }

    void emblem_base_line_and_arc() {
        Zeichenflaeche f(QSize(632, 491), Hinten);
        Emblem_Zeichnen(f, 700, 750, 200, 255, 0, 0);
        const QColor rot(255, 0, 0);
        for (float x : {400.0f, 700.0f, 1000.0f}) QCOMPARE(Pixel(f, x, 950), rot);
        QCOMPARE(Pixel(f, 700, 550), rot);                         // top of the circle
        QCOMPARE(Pixel(f, 1046.41f + 30, 950), QColor(0, 0, 64));  // the base ends at the corner
        // The arc around the bottom-left corner passes below the base line.
        QVERIFY(Pixel_In_Farbe(f.Bild().copy(QRect(38, 70, 6, 30)), rot) > 0);
    }

    void drawings_are_kept_at_device_resolution() {
        Zeichenflaeche f(QSize(632, 491), Hinten, 2.0);
        Wuerfel_Zeichnen(f, 1, 40, 6500, RGB(0, 0, 255));
        const QImage& bild = f.Bild();
        QCOMPARE(bild.size(), QSize(1264, 982));
        // A pip of radius 30 twips (2 logical pixels, 4 device pixels) with its outline of one
        // logical pixel is a filled disc of radius about 5 device pixels: about 78 pixels.
        const QPoint mitte(qRound((40 + 375) / 15.0 * 2), qRound((6500 + 375) / 15.0 * 2));
        const QRect rund(mitte - QPoint(6, 6), QSize(13, 13));
        const int blau = Pixel_In_Farbe(bild.copy(rund), QColor(0, 0, 255));
        QVERIFY2(blau >= 60 && blau <= 95, qPrintable(QString::number(blau)));
        for (auto [dx, dy] : {std::pair{0, 0}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}})
            QCOMPARE(bild.pixelColor(mitte + QPoint(dx, dy)), QColor(0, 0, 255));
        for (auto [dx, dy] : {std::pair{4, 4}, {-4, 4}, {4, -4}, {-4, -4}})
            QCOMPARE(bild.pixelColor(mitte + QPoint(dx, dy)), QColor(0, 0, 64));
    }

private:
    std::unique_ptr<frm_Zarello> fenster;
};

QTEST_MAIN(Hauptfenster_Test)
#include "hauptfenster_test.moc"
