// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Under a dark system theme every information window stays readable: wherever text is
// shown, its colour stands out from its background by a contrast of at least 4.5:1, as
// read back from the pixels on screen.
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>

#include "frm_erwart.h"
#include "frm_hbw.h"
#include "frm_regeln.h"
#include "frm_werbung.h"

using namespace zarello;

namespace {

// A dark theme such as a desktop's dark mode hands to the program.
QPalette Dunkle_Palette() {
    QPalette p;
    const QColor dunkel(53, 53, 53), dunkler(35, 35, 35), hell(238, 238, 236);
    for (auto rolle : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        p.setColor(rolle, dunkel);
    p.setColor(QPalette::Base, dunkler);
    for (auto rolle :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        p.setColor(rolle, hell);
    return p;
}

double Leuchtdichte(const QColor& c) {
    const auto kanal = [](double v) {
        v /= 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

double Kontrast(const QColor& a, const QColor& b) {
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast between a widget's background (its most frequent colour) and its text (the
// pixel that stands out most from it).
double Text_Kontrast(QWidget* w) {
    const QImage bild = w->grab().toImage();
    QHash<QRgb, int> haeufigkeit;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) ++haeufigkeit[bild.pixel(x, y)];
    QRgb grund = 0;
    int am_meisten = -1;
    for (auto it = haeufigkeit.cbegin(); it != haeufigkeit.cend(); ++it) {
        if (it.value() > am_meisten) {
            am_meisten = it.value();
            grund = it.key();
        }
    }
    double bester = 1;
    for (auto it = haeufigkeit.cbegin(); it != haeufigkeit.cend(); ++it)
        bester = std::max(bester, Kontrast(QColor(grund), QColor(it.key())));
    return bester;
}

}  // namespace

class Dunkel_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setPalette(Dunkle_Palette()); }

    void every_text_reads_under_a_dark_theme() {
        frm_Regeln regeln;
        frm_hbw hbw;
        frm_Erwart erwart;
        frm_Werbung werbung;
        QList<QWidget*> stellen;  // every place that shows text
        for (QWidget* f : {static_cast<QWidget*>(&regeln), static_cast<QWidget*>(&hbw),
                           static_cast<QWidget*>(&erwart), static_cast<QWidget*>(&werbung)}) {
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f));
            for (QLabel* l : f->findChildren<QLabel*>()) stellen << l;
            for (QMenuBar* m : f->findChildren<QMenuBar*>()) stellen << m;
        }
        stellen << regeln.txt_Regeln()->viewport() << hbw.Druckbereich();
        QCOMPARE(stellen.size(), 13 + 7 + 3);
        QStringList schwach;
        for (QWidget* w : stellen) {
            const double k = Text_Kontrast(w);
            if (k < 4.5) {
                schwach << QStringLiteral("%1/%2 %3:1")
                               .arg(w->window()->objectName(), w->objectName())
                               .arg(k, 0, 'f', 2);
            }
        }
        QVERIFY2(schwach.isEmpty(), qPrintable(schwach.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(Dunkel_Test)
#include "dunkel_test.moc"
