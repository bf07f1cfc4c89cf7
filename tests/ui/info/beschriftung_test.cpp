// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The labels of the expected-values and about windows: captions, colours, and captions that
// keep their blanks and their line on screen.
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "frm_erwart.h"
#include "frm_werbung.h"
#include "twips.h"

using namespace zarello;

class Beschriftung_Test : public QObject {
    Q_OBJECT

private slots:
    void Beschriftungen();
    void Hintergruende_data();
    void Hintergruende();
    void Beispiele_Bleiben_Auf_Einer_Zeile();
    void Leerzeichen_Bleiben_Auf_Dem_Schirm();
    void Einzeilige_Bleiben_Auf_Ihrer_Zeile();
    void Fette_Ueberschrift_Steht_Ueber_Ihrer_Spalte();

private:
    static QLabel* Label(QWidget& w, const char* name) {
        return w.findChild<QLabel*>(QString::fromLatin1(name));
    }
    // Left edge, in label pixels, of the first ink right of `ab` in the label's top line.
    static int Tinte_Ab(QLabel* l, int ab) {
        const QImage bild = l->grab().toImage();
        const QColor grund = l->palette().color(QPalette::Window);
        for (int x = ab; x < bild.width(); ++x) {
            for (int y = 0; y < bild.height(); ++y) {
                if (bild.pixelColor(x, y) != grund) return x;
            }
        }
        return -1;
    }
};

void Beschriftung_Test::Beschriftungen() {
    frm_Erwart erwart;
    frm_Werbung werbung;
    QCOMPARE(erwart.findChildren<QLabel*>().size(), 13);
    QCOMPARE(werbung.findChildren<QLabel*>().size(), 7);
    // What the about window offers can be reached: the team's address, the project's page,
    // the version and the licence.
    QCOMPARE(Label(werbung, "Label5")->text(),
             QStringLiteral("Zarello Team, E-Mail: zarello@example.org"));
    QVERIFY(
        Label(werbung, "Label6")->text().endsWith(QStringLiteral("https://zarello.example.org")));
    QCOMPARE(Label(werbung, "Label7")->text(), QStringLiteral("Version 1.00, Lizenz: MIT"));
    QVERIFY(Label(erwart, "Label10")->text().contains(QStringLiteral("2* 1/5 * 5/6")));
    QCOMPARE(Label(erwart, "Label3")->text(),
             QStringLiteral("Felder [1] und [5]        Formel                                      "
                            "        Wahrscheinlichkeit           Auszahlung        Erwartung"));
    QVERIFY(
        Label(werbung, "Label6")
            ->text()
            .startsWith(QStringLiteral("Weitere Spiele finden Sie auf meiner Homepage:       ")));
    QCOMPARE(Label(erwart, "Label13")->geometry(), Rechteck(120, 3600, 6255, 255));
    QVERIFY(Label(erwart, "Label3")->font().bold());
    QVERIFY(!Label(erwart, "Label4")->font().bold());
}

// Coloured labels show their own colour; the plain ones a light grey, under a light and under
// a dark desktop theme alike, so that no window turns into a patchwork of dark boxes.
void Beschriftung_Test::Hintergruende_data() {
    QTest::addColumn<QPalette>("thema");
    QTest::newRow("light") << QApplication::palette();
    QTest::newRow("dark") << QPalette(QColor(53, 53, 53));
}

void Beschriftung_Test::Hintergruende() {
    QFETCH(QPalette, thema);
    const QPalette vorher = QApplication::palette();
    QApplication::setPalette(thema);
    frm_Erwart erwart;
    frm_Werbung werbung;
    QApplication::setPalette(vorher);
    const QColor system(192, 192, 192);
    const struct {
        QWidget* fenster;
        const char* name;
        QColor farbe;
    } faelle[] = {
        {&erwart, "Label2", system},
        {&erwart, "Label5", QColor(128, 128, 255)},
        {&erwart, "Label11", QColor(0, 255, 0)},
        {&erwart, "Label13", QColor(255, 0, 0)},
        {&werbung, "Label5", QColor(255, 128, 0)},
        {&werbung, "Label6", system},
    };
    for (const auto& fall : faelle) {
        QLabel* l = Label(*fall.fenster, fall.name);
        QVERIFY(l->autoFillBackground());
        QCOMPARE(l->grab().toImage().pixelColor(l->width() - 1, l->height() - 1), fall.farbe);
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    QCOMPARE(erwart.grab().toImage().pixelColor(0, 0), QColor(192, 192, 192));
    QCOMPARE(werbung.grab().toImage().pixelColor(0, 0), QColor(0, 255, 0));
}

// The run of blanks before "2/3 * 2/3" keeps its full width on screen.
void Beschriftung_Test::Leerzeichen_Bleiben_Auf_Dem_Schirm() {
    frm_Erwart erwart;
    QLabel* l = Label(erwart, "Label4");
    const QString text = l->text();
    const int spalte = text.indexOf(QStringLiteral("2/3"));
    const QFontMetricsF metrik(l->font());
    const qreal wort_ende = metrik.horizontalAdvance(text.left(text.indexOf(QLatin1Char(' '), 8)));
    const qreal erwartet = metrik.horizontalAdvance(text.left(spalte));
    const int tinte = Tinte_Ab(l, qCeil(wort_ende) + 1);
    QVERIFY2(qAbs(tinte - erwartet) <= 2,
             qPrintable(QStringLiteral("ink at %1, column at %2").arg(tinte).arg(erwartet)));
}

// A label one line high shows its whole caption on that line.
void Beschriftung_Test::Einzeilige_Bleiben_Auf_Ihrer_Zeile() {
    frm_Erwart erwart;
    frm_Werbung werbung;
    for (QWidget* fenster : {static_cast<QWidget*>(&erwart), static_cast<QWidget*>(&werbung)}) {
        for (QLabel* l : fenster->findChildren<QLabel*>()) {
            if (l->height() >= 2 * QFontMetrics(l->font()).lineSpacing()) continue;
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(l->text()));
        }
    }
}

// The bold heading "Formel" starts where the formulas below it start.
void Beschriftung_Test::Fette_Ueberschrift_Steht_Ueber_Ihrer_Spalte() {
    frm_Erwart erwart;
    const auto spalte = [&](const char* name, const QString& wort) {
        QLabel* l = Label(erwart, name);
        return QFontMetricsF(l->font()).horizontalAdvance(l->text().left(l->text().indexOf(wort)));
    };
    const qreal ueberschrift = spalte("Label3", QStringLiteral("Formel"));
    const qreal formel = spalte("Label4", QStringLiteral("2/3"));
    QVERIFY2(qAbs(ueberschrift - formel) <= 8,
             qPrintable(QStringLiteral("%1 against %2").arg(ueberschrift).arg(formel)));
}

// "(zB: 1 + 5)" and "(zB: 1 + 6)" each stand on one line of their label.
void Beschriftung_Test::Beispiele_Bleiben_Auf_Einer_Zeile() {
    frm_Erwart erwart;
    QLabel* l = Label(erwart, "Label1");
    QTextDocument satz;
    satz.setDocumentMargin(0);
    satz.setDefaultFont(l->font());
    satz.setPlainText(l->text());
    satz.setTextWidth(l->contentsRect().width());
    satz.size();  // lays the text out
    QTextLayout* zeilen = satz.begin().layout();
    QVERIFY(zeilen->lineCount() >= 2);
    int gefunden = 0;
    for (qsizetype auf = l->text().indexOf(QStringLiteral("(zB:")); auf >= 0;
         auf = l->text().indexOf(QStringLiteral("(zB:"), auf + 1)) {
        const qsizetype zu = l->text().indexOf(QLatin1Char(')'), auf);
        QCOMPARE(zeilen->lineForTextPosition(int(auf)).lineNumber(),
                 zeilen->lineForTextPosition(int(zu)).lineNumber());
        ++gefunden;
    }
    QCOMPARE(gefunden, 2);
}

QTEST_MAIN(Beschriftung_Test)
#include "beschriftung_test.moc"
