// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The coloured buttons: a chip amount reads on every colour a field can have, and the keyboard
// focus: a press of the right mouse button leaves the
// focus where it was, wherever that was; a left press takes it, as a push button does.
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <QHash>
#include <cmath>
#include <set>

#include "brett.h"
#include "farb_knopf.h"
#include "farben.h"
#include "schrift.h"

using namespace zarello;

class Knopf_Test : public QObject {
    Q_OBJECT
private slots:
    void right_press_leaves_the_focus_left_press_takes_it() {
        QWidget fenster;
        auto* anordnung = new QVBoxLayout(&fenster);
        auto* text = new QLineEdit(&fenster);
        auto* knopf = new Farb_Knopf(&fenster);
        auto* anderer = new Farb_Knopf(&fenster);
        anordnung->addWidget(text);
        anordnung->addWidget(knopf);
        anordnung->addWidget(anderer);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QSignalSpy rechts(knopf, &Farb_Knopf::rechtsGedrueckt);

        // Wherever the focus is (a text box, another button), a right press leaves it there.
        for (QWidget* vorher : {static_cast<QWidget*>(text), static_cast<QWidget*>(anderer)}) {
            vorher->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), vorher);
            QTest::mousePress(knopf, Qt::RightButton);
            QTest::mouseRelease(knopf, Qt::RightButton);
            QCOMPARE(QApplication::focusWidget(), vorher);
        }
        QCOMPARE(rechts.count(), 2);

        // The middle button neither; the left one takes the focus, and Tab still reaches it.
        QTest::mouseClick(knopf, Qt::MiddleButton);
        QCOMPARE(QApplication::focusWidget(), anderer);
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), knopf);
        text->setFocus();
        QTest::keyClick(text, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), knopf);
    }

    // Every colour a field shows (its own and the two flash colours): the amount on it stands
    // out from the face by at least 4.5:1, read back from the pixels.
    void chip_amounts_read_on_every_field_colour() {
        std::set<QRgb> farben{qRgb(200, 0, 200), qRgb(255, 255, 0)};
        for (Feldindex k = 0; k < Anzahl_Felder; ++k) farben.insert(Qt_Farbe(Feld_Farbe(k)).rgb());
        QVERIFY(farben.count(qRgb(0, 0, 255)));
        for (const QRgb rgb : farben) {
            Farb_Knopf knopf;
            knopf.setFont(Schrift(8.25));
            knopf.resize(25, 25);
            knopf.Hintergrund_Setzen(QColor(rgb));
            knopf.setText(QStringLiteral("90"));
            const QImage bild = knopf.grab().toImage();
            // The face is the most frequent colour inside the edge; the text, the pixel that
            // stands out most from it.
            QHash<QRgb, int> anzahl;
            for (int y = 2; y < bild.height() - 2; ++y)
                for (int x = 2; x < bild.width() - 2; ++x) ++anzahl[bild.pixel(x, y)];
            QRgb grund = 0;
            for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
                if (!anzahl.contains(grund) || it.value() > anzahl[grund]) grund = it.key();
            QCOMPARE(QColor(grund), QColor(rgb));
            double bester = 1;
            for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
                bester = std::max(bester, Kontrast(QColor(it.key()), QColor(grund)));
            QVERIFY2(bester >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                   .arg(knopf.text(), QColor(rgb).name())
                                                   .arg(bester, 0, 'f', 2)));
        }
    }

    // The contrast rests on the sRGB curve, worked out when the program is compiled: every
    // channel value gives the curve's light to the last few bits.
    void luminance_follows_the_srgb_curve() {
        for (int wert = 0; wert < 256; ++wert) {
            const double v = wert / 255.0;
            const double soll = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            QVERIFY2(std::abs(Kanal_Licht[std::size_t(wert)] - soll) <= 1e-14 * soll,
                     qPrintable(QString::number(wert)));
        }
        QCOMPARE(Kontrast(Qt::black, Qt::white), 21.0);
        QCOMPARE(Schrift_Auf(QColor(0, 0, 255)), QColor(Qt::white));
        QCOMPARE(Schrift_Auf(QColor(255, 255, 0)), QColor(Qt::black));
    }
};

QTEST_MAIN(Knopf_Test)
#include "knopf_test.moc"
