// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The board's buttons with the keyboard alone: taking a chip back, no chip from Space with a
// modifier, the odds on Ctrl+F1 and in the accessible description, and a focus mark that
// shows on every colour a button can have.
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <cmath>

#include "brett.h"
#include "farb_knopf.h"
#include "farben.h"
#include "feld_knopf.h"
#include "frm_zarello.h"
#include "twips.h"

using namespace zarello;

namespace {

double Leuchtdichte(QColor c) {
    const auto kanal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

double Kontrast(QColor a, QColor b) {
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast against `grund` among the pixels `tiefe` pixels in from each edge,
// across the middle third of that edge: one value per side.
std::array<double, 4> Rand_Kontrast(const QImage& bild, QColor grund, int tiefe) {
    std::array<double, 4> best{};
    const int w = bild.width();
    const int h = bild.height();
    for (int i = w / 3; i < 2 * w / 3; ++i) {
        best[0] = std::max(best[0], Kontrast(bild.pixelColor(i, tiefe), grund));
        best[1] = std::max(best[1], Kontrast(bild.pixelColor(i, h - 1 - tiefe), grund));
    }
    for (int j = h / 3; j < 2 * h / 3; ++j) {
        best[2] = std::max(best[2], Kontrast(bild.pixelColor(tiefe, j), grund));
        best[3] = std::max(best[3], Kontrast(bild.pixelColor(w - 1 - tiefe, j), grund));
    }
    return best;
}

}  // namespace

class Tasten_Test : public QObject {
    Q_OBJECT
private slots:
    // The program registers how its widgets reach screen readers once at start.
    void initTestCase() { Zugang_Anmelden(); }

    void init() {
        traeger = std::make_unique<QWidget>();
        traeger->resize(200, 100);
        feld = new Feld_Knopf(Feld(3, 4), traeger.get());
        feld->setGeometry(10, 10, 25, 25);
        feld->Tipp_Quelle(
            [this](Feldindex k) { return QStringLiteral("Feld %1: %2").arg(k).arg(satz); });
        anderer = new Eingabe_Knopf(traeger.get());
        anderer->setGeometry(50, 10, 89, 41);
        traeger->show();
        traeger->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(traeger.get()));
        feld->setFocus();
    }
    void cleanup() { traeger.reset(); }

    void take_back_keys_ask_for_a_chip_back() {
        QSignalSpy zurueck(feld, &Feld_Knopf::zuruecknehmenGewuenscht);
        QSignalSpy klick(feld, &QPushButton::clicked);
        const std::pair<Qt::Key, Qt::KeyboardModifiers> tasten[] = {
            {Qt::Key_Backspace, Qt::NoModifier},
            {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_Minus, Qt::NoModifier},
            {Qt::Key_Minus, Qt::KeypadModifier},
        };
        for (auto [taste, mod] : tasten) QTest::keyClick(feld, taste, mod);
        QCOMPARE(zurueck.count(), 4);
        // With Ctrl or Shift they are not the take-back keys.
        QTest::keyClick(feld, Qt::Key_Backspace, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(zurueck.count(), 4);
        QCOMPARE(klick.count(), 0);
        // The right mouse button asks the same.
        QTest::mousePress(feld, Qt::RightButton);
        QCOMPARE(zurueck.count(), 5);
    }

    void space_with_a_modifier_places_nothing() {
        QSignalSpy klick(feld, &QPushButton::clicked);
        for (Qt::KeyboardModifiers mod : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
            QTest::keyClick(feld, Qt::Key_Space, mod);
        QCOMPARE(klick.count(), 0);
        QTest::keyClick(feld, Qt::Key_Space);
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(klick.count(), 2);
    }

    void ctrl_f1_shows_the_odds_of_the_focused_field() {
        satz = 30;
        QTest::keyPress(feld, Qt::Key_F1, Qt::ControlModifier);
        QTest::keyRelease(feld, Qt::Key_F1, Qt::ControlModifier);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Feld %1: 30").arg(Feld(3, 4)));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // F1 alone is the rules window's key, not this one.
        QTest::keyPress(feld, Qt::Key_F1);
        QTest::keyRelease(feld, Qt::Key_F1);
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible());
    }

    // As a screen reader reads it, from the field's accessible interface: built when asked,
    // so it needs no refresh to tell the stake lying there now.
    void the_description_says_what_the_stake_may_win_now() {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
        QVERIFY(zugang);
        QCOMPARE(zugang->role(), QAccessible::Button);
        QVERIFY(zugang->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        satz = 0;
        QVERIFY(zugang->text(QAccessible::Description)
                    .startsWith(QStringLiteral("Feld %1: 0\n").arg(Feld(3, 4))));
        satz = 20;
        QVERIFY(zugang->text(QAccessible::Description)
                    .startsWith(QStringLiteral("Feld %1: 20\n").arg(Feld(3, 4))));
        QVERIFY(zugang->text(QAccessible::Description).contains(QStringLiteral("Rücktaste")));
    }

    // The mark must show on every field colour, on the flash colours and on "Löschen",
    // on all four sides; without the focus there is none.
    void focus_mark_contrasts_with_every_field_colour() {
        QList<QColor> farben;
        for (Feldindex k = 0; k < Anzahl_Felder; ++k) {
            const QColor c = Qt_Farbe(Feld_Farbe(k));
            if (!farben.contains(c)) farben << c;
        }
        farben << Qt_Farbe(RGB(200, 0, 200)) << Qt_Farbe(RGB(255, 255, 0))
               << Qt_Farbe(RGB(0, 255, 0));
        QVERIFY(farben.size() >= 10);  // the board's colours and the flash colours
        for (const QColor& c : farben) {
            feld->Hintergrund_Setzen(c);
            feld->setFocus();
            QVERIFY(feld->hasFocus());
            const QImage mit = feld->grab().toImage();
            anderer->setFocus();
            const QImage ohne = feld->grab().toImage();
            // The two rings lie two and three pixels in; each alone need not contrast with
            // every colour, one of them must.
            const auto aussen = Rand_Kontrast(mit, c, 2);
            const auto innen = Rand_Kontrast(mit, c, 3);
            const auto aussen_ohne = Rand_Kontrast(ohne, c, 2);
            const auto innen_ohne = Rand_Kontrast(ohne, c, 3);
            for (int seite = 0; seite < 4; ++seite) {
                const QString wo = QStringLiteral("%1, side %2").arg(c.name()).arg(seite);
                QVERIFY2(std::max(aussen[seite], innen[seite]) >= 3.0, qPrintable(wo));
                QVERIFY2(std::max(aussen_ohne[seite], innen_ohne[seite]) < 1.01, qPrintable(wo));
            }
        }
    }

    // "Würfeln" is painted by the style, which marks the focus only after keyboard
    // navigation; the focus reaches it after a click on a field too.
    void wuerfeln_shows_its_focus_however_it_came() {
        feld->setFocus(Qt::MouseFocusReason);
        const QImage ohne = anderer->grab().toImage();
        anderer->setFocus(Qt::MouseFocusReason);
        const QImage mit = anderer->grab().toImage();
        QVERIFY(anderer->hasFocus());
        // The mark: a black and a white ring four pixels in.
        QCOMPARE(mit.pixelColor(mit.width() / 2, 4), QColor(Qt::black));
        QCOMPARE(mit.pixelColor(mit.width() / 2, 5), QColor(Qt::white));
        QCOMPARE(mit.pixelColor(4, mit.height() / 2), QColor(Qt::black));
        QVERIFY(ohne.pixelColor(ohne.width() / 2, 4) != QColor(Qt::black));
    }

private:
    std::unique_ptr<QWidget> traeger;
    Feld_Knopf* feld = nullptr;
    Eingabe_Knopf* anderer = nullptr;
    int satz = 0;
};

QTEST_MAIN(Tasten_Test)
#include "tasten_test.moc"
