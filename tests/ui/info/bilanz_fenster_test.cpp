// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The balance window: figures of the current game that follow every roll while the window is
// open, a chart that shows the whole game sharply at any length and scale, and a plain word
// when the records cannot be kept.
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include "bilanz.h"
#include "bilanz_buch.h"
#include "brett.h"
#include "farben.h"
#include "frm_bilanz.h"

using namespace zarello;

namespace {

// A roll as the main window reports it: stakes on the board, dice, the evaluation done,
// the credit still before the settlement.
struct Spieltisch {
    Spielstand s;
    Spieltisch() {
        s.Kredit = Start_Kredit;
        s.Jeton = Jeton_Wert;
    }
    void Setzen(int c, int r, int satz) {
        s.Einsatz += satz - s.Satz[Feld(c, r)];
        s.Satz[Feld(c, r)] = static_cast<std::int16_t>(satz);
    }
    // Evaluates dice d1, d2, d3, hands the state to `melden`, then settles.
    template <class Melden>
    void Wurf(int d1, int d2, int d3, Melden melden) {
        s.Wurf[1] = static_cast<std::int16_t>(d1);
        s.Wurf[2] = static_cast<std::int16_t>(d2);
        s.Wurf[3] = static_cast<std::int16_t>(d3);
        Auswerten(s, [](Feldindex) { return true; });
        melden(s);
        s.Kredit = s.Kredit - s.Einsatz + s.Gewinn_Summe;
    }
};

QString Text(const QWidget& w, const char* name) {
    auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<%1 missing>").arg(QString::fromLatin1(name));
}

// The plot area of the chart in device pixels, rounded the way the chart draws it.
QRect Geraeteflaeche(const Bilanz_Diagramm& d) {
    const QRect f = d.Flaeche();
    const qreal dpr = d.devicePixelRatioF();
    const int x0 = qRound(f.left() * dpr), y0 = qRound(f.top() * dpr);
    return QRect(QPoint(x0, y0),
                 QPoint(qRound((f.right() + 1) * dpr) - 1, qRound((f.bottom() + 1) * dpr) - 1));
}

// The top-most row in column x whose pixel is `farbe` or close to it, or -1.
int Oberste(const QImage& bild, int x, const QRect& flaeche, const QColor& farbe) {
    for (int y = flaeche.top(); y <= flaeche.bottom(); ++y) {
        const QColor c = bild.pixelColor(x, y);
        if (std::abs(c.red() - farbe.red()) + std::abs(c.green() - farbe.green()) +
                std::abs(c.blue() - farbe.blue()) <
            48)
            return y;
    }
    return -1;
}

}  // namespace

class Bilanz_Fenster_Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void Zeigt_Das_Spiel_Und_Folgt_Jedem_Wurf();
    void Linie_Zeigt_Das_Ganze_Spiel_Scharf_data();
    void Linie_Zeigt_Das_Ganze_Spiel_Scharf();
    void Flache_Linie_Ist_Gerade();
    void Stimmt_Mit_Dem_Hauptfenster();
    void Sagt_Wenn_Rekorde_Nicht_Gelesen_Werden();
    void Zeigt_Die_Besten_Spiele();
};

void Bilanz_Fenster_Test::Zeigt_Das_Spiel_Und_Folgt_Jedem_Wurf() {
    QTemporaryDir tmp;
    Bilanz_Buch buch(tmp.filePath(QStringLiteral("rekorde.ini")));
    frm_Bilanz fenster(buch);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Bilanz"));
    QCOMPARE(Text(fenster, "Wuerfe"), QStringLiteral("0"));
    QCOMPARE(Text(fenster, "Diagonale_tatsaechlich"), QStringLiteral("–"));
    QVERIFY(fenster.findChild<QLabel*>(QStringLiteral("Hinweis"))->isHidden());

    // The rules' example: dice 5, 5, 3 pay 300 on the diagonal and 75 on the other fields.
    Spieltisch t;
    for (auto [c, r] : {std::pair{5, 5}, {5, 3}, {3, 5}, {5, 1}, {1, 1}, {2, 4}})
        t.Setzen(c, r, 10);
    t.Wurf(5, 5, 3, [&](const Spielstand& s) { buch.Wurf(s, Ergebnis::Weiter); });
    QCOMPARE(Text(fenster, "Wuerfe"), QStringLiteral("1"));
    QCOMPARE(Text(fenster, "Einsatz_gesamt"), QStringLiteral("60"));
    QCOMPARE(Text(fenster, "Gewinn_gesamt"), QStringLiteral("375"));
    QCOMPARE(Text(fenster, "Hoechster_Einzelgewinn"), QStringLiteral("375"));
    QCOMPARE(Text(fenster, "Laengste_Serie"), QStringLiteral("0"));
    QCOMPARE(Text(fenster, "Diagonale_gesetzt"), QStringLiteral("20"));
    QCOMPARE(Text(fenster, "Diagonale_tatsaechlich"), QStringLiteral("+140,00"));
    QCOMPARE(Text(fenster, "Diagonale_erwartet"), QStringLiteral("−1,67"));
    QCOMPARE(Text(fenster, "Uebrige_gesetzt"), QStringLiteral("40"));
    QCOMPARE(Text(fenster, "Uebrige_tatsaechlich"), QStringLiteral("+8,75"));
    QCOMPARE(Text(fenster, "Uebrige_erwartet"), QStringLiteral("−0,83"));
    QCOMPARE(Text(fenster, "Gefallen_5"), QStringLiteral("2"));
    QCOMPARE(Text(fenster, "Gefallen_1"), QStringLiteral("0"));
    QCOMPARE(Text(fenster, "Erwartet_5"), QStringLiteral("0,3"));
    QCOMPARE(Text(fenster, "Rekord_Spiele"), QStringLiteral("1"));
    QCOMPARE(Text(fenster, "Rekord_Wuerfe"), QStringLiteral("1"));
    QCOMPARE(Text(fenster, "Rekord_Hoechster_Kredit"), QStringLiteral("50315"));
    QCOMPARE(Text(fenster, "Rekord_Wenigste_Wuerfe"), QStringLiteral("–"));

    // Two rolls without a win: the run without a win and the expected counts follow.
    t.Wurf(9, 8, 7, [&](const Spielstand& s) { buch.Wurf(s, Ergebnis::Weiter); });
    t.Wurf(9, 8, 7, [&](const Spielstand& s) { buch.Wurf(s, Ergebnis::Weiter); });
    QCOMPARE(Text(fenster, "Wuerfe"), QStringLiteral("3"));
    QCOMPARE(Text(fenster, "Laengste_Serie"), QStringLiteral("2"));
    QCOMPARE(Text(fenster, "Erwartet_5"), QStringLiteral("1,0"));
    QCOMPARE(Text(fenster, "Rekord_Wuerfe"), QStringLiteral("3"));

    // A new game starts the balance afresh; the records stay.
    buch.Neues_Spiel();
    QCOMPARE(Text(fenster, "Wuerfe"), QStringLiteral("0"));
    QCOMPARE(Text(fenster, "Gefallen_5"), QStringLiteral("0"));
    QCOMPARE(Text(fenster, "Rekord_Wuerfe"), QStringLiteral("3"));
    QCOMPARE(Text(fenster, "Rekord_Spiele"), QStringLiteral("1"));
}

void Bilanz_Fenster_Test::Linie_Zeigt_Das_Ganze_Spiel_Scharf_data() {
    QTest::addColumn<int>("wuerfe");
    QTest::newRow("30 rolls") << 30;
    QTest::newRow("10000 rolls") << 10000;
}

// Up in the first half (both numbers: +20), down in the second (nothing: −10). The credit line
// runs through every pixel column, peaks in the middle and ends above the start; the expected
// line ends below the start.
void Bilanz_Fenster_Test::Linie_Zeigt_Das_Ganze_Spiel_Scharf() {
    QFETCH(int, wuerfe);
    Bilanz bilanz;
    Spieltisch t;
    t.Setzen(1, 6, 10);
    for (int i = 0; i < wuerfe; ++i) {
        if (i < wuerfe / 2)
            t.Wurf(1, 3, 6, [&](const Spielstand& s) { bilanz.Wurf_Erfassen(s); });
        else
            t.Wurf(2, 3, 4, [&](const Spielstand& s) { bilanz.Wurf_Erfassen(s); });
    }
    Bilanz_Diagramm diagramm(bilanz);
    diagramm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&diagramm));
    const QImage bild = diagramm.grab().toImage();
    const qreal dpr = diagramm.devicePixelRatioF();
    QCOMPARE(bild.size(), (diagramm.size() * dpr));
    const QRect f = Geraeteflaeche(diagramm);
    QVERIFY(f.width() > 300);

    const QColor gelb = Bilanz_Diagramm::Kreditfarbe();
    const QColor gruen = Bilanz_Diagramm::Erwartungsfarbe();
    for (int x = f.left(); x <= f.right(); ++x)
        QVERIFY2(Oberste(bild, x, f, gelb) >= 0, qPrintable(QStringLiteral("column %1").arg(x)));
    const int anfang = Oberste(bild, f.left(), f, gelb);
    const int mitte = Oberste(bild, f.left() + f.width() / 2, f, gelb);
    const int ende = Oberste(bild, f.right(), f, gelb);
    QVERIFY2(mitte < ende && ende < anfang,
             qPrintable(QStringLiteral("%1 %2 %3").arg(anfang).arg(mitte).arg(ende)));
    const int erwartet_ende = Oberste(bild, f.right(), f, gruen);
    QVERIFY(erwartet_ende > anfang);
}

// A nearly flat straight line, the expected credit of a game with the same stake on every
// roll, looks like a straight line at every scale: in each pixel column the middle of its
// ink lies on one straight line to within a fraction of a pixel, where a staircase of whole
// pixels strays by up to half a pixel.
void Bilanz_Fenster_Test::Flache_Linie_Ist_Gerade() {
    Bilanz bilanz;
    Spieltisch t;
    t.Setzen(1, 6, 10);
    for (int i = 0; i < 600; ++i)
        t.Wurf(2, 3, 4, [&](const Spielstand& s) { bilanz.Wurf_Erfassen(s); });
    Bilanz_Diagramm diagramm(bilanz);
    diagramm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&diagramm));
    const QImage bild = diagramm.grab().toImage();
    const QRect f = Geraeteflaeche(diagramm);
    // The green line's ink in each column: green above red (the credit line is yellow, the
    // background and grid carry as much red as green).
    std::vector<std::pair<double, double>> mitten;
    for (int x = f.left() + f.width() / 5; x <= f.right() - 4; ++x) {
        double summe = 0, gewicht = 0;
        for (int y = f.top(); y <= f.bottom(); ++y) {
            const QColor c = bild.pixelColor(x, y);
            const double g = std::max(0, c.green() - c.red());
            summe += g * y;
            gewicht += g;
        }
        QVERIFY2(gewicht > 0, qPrintable(QStringLiteral("no line in column %1").arg(x)));
        mitten.emplace_back(x, summe / gewicht);
    }
    // The straight line through them, and how far the worst column strays from it.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = static_cast<double>(mitten.size());
    for (auto [x, y] : mitten) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double steigung = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double achse = (sy - steigung * sx) / n;
    QVERIFY(steigung > 0.005 && steigung < 0.2);  // falling gently, as the chart shows it
    double schlimmste = 0;
    for (auto [x, y] : mitten)
        schlimmste = std::max(schlimmste, std::abs(y - achse - steigung * x));
    QVERIFY2(schlimmste < 0.25,
             qPrintable(QStringLiteral("strays by %1 device pixels").arg(schlimmste, 0, 'f', 2)));
}

// What the window says next to the main window: the highest credit counts the start credit,
// one roll is one "Wurf", and rolls after everything was lost, which the main window's game
// number leaves out, are named as such.
void Bilanz_Fenster_Test::Stimmt_Mit_Dem_Hauptfenster() {
    QTemporaryDir tmp;
    Bilanz_Buch buch(tmp.filePath(QStringLiteral("rekorde.ini")));
    frm_Bilanz fenster(buch);
    Spieltisch t;
    t.Setzen(2, 4, 90);
    t.Setzen(3, 7, 40);
    t.Wurf(9, 8, 5, [&](const Spielstand& s) { buch.Wurf(s, Ergebnis::Weiter); });
    QCOMPARE(t.s.Kredit, 49870.0);
    QCOMPARE(Text(fenster, "Rekord_Hoechster_Kredit"), QStringLiteral("50000"));
    QVERIFY2(fenster.Diagramm()->accessibleDescription().startsWith(
                 QStringLiteral("Kredit nach 1 Wurf: 49870, erwartet: ")),
             qPrintable(fenster.Diagramm()->accessibleDescription()));
    QCOMPARE(Text(fenster, "Wuerfe_Name"), QStringLiteral("Würfe"));

    t.Wurf(9, 8, 5, [&](const Spielstand& s) { buch.Wurf(s, Ergebnis::Weiter); });
    QVERIFY(fenster.Diagramm()->accessibleDescription().startsWith(
        QStringLiteral("Kredit nach 2 Würfen: 49740, ")));
    t.Wurf(9, 8, 5, [&](const Spielstand& s) { buch.Wurf(s, Ergebnis::Alles_Verspielt); });
    QCOMPARE(Text(fenster, "Wuerfe"), QStringLiteral("3"));
    QCOMPARE(Text(fenster, "Wuerfe_Name"),
             QStringLiteral("Würfe (1 davon ohne Spielnummer, da alles verspielt)"));
    buch.Neues_Spiel();
    QCOMPARE(Text(fenster, "Wuerfe_Name"), QStringLiteral("Würfe"));
}

void Bilanz_Fenster_Test::Sagt_Wenn_Rekorde_Nicht_Gelesen_Werden() {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    QVERIFY(QDir().mkpath(pfad));  // a folder where the file should be
    Bilanz_Buch buch(pfad);
    frm_Bilanz fenster(buch);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    auto* hinweis = fenster.findChild<QLabel*>(QStringLiteral("Hinweis"));
    QVERIFY(hinweis->isVisible());
    QVERIFY(hinweis->text().contains(QStringLiteral("Die Rekorde konnten nicht gelesen werden")));
    // The game goes on, and so do the records of this run.
    Spieltisch t;
    t.Setzen(1, 6, 10);
    t.Wurf(1, 3, 6, [&](const Spielstand& s) { buch.Wurf(s, Ergebnis::Weiter); });
    QCOMPARE(Text(fenster, "Wuerfe"), QStringLiteral("1"));
    QCOMPARE(Text(fenster, "Rekord_Wuerfe"), QStringLiteral("1"));
    QVERIFY(hinweis->isVisible());
}

// The best games of all runs: empty at first, then the game with its day, highest credit and
// broken bank, also after the next start, with each cell's column told to a screen reader.
void Bilanz_Fenster_Test::Zeigt_Die_Besten_Spiele() {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("rekorde.ini"));
    const QString heute = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    {
        Bilanz_Buch buch(pfad);
        frm_Bilanz fenster(buch);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QSize groesse = fenster.size();
        auto* leer = fenster.findChild<QLabel*>(QStringLiteral("Bestenliste_Leer"));
        QVERIFY(leer && leer->isVisible());
        QCOMPARE(leer->text(), QStringLiteral("Noch kein Spiel"));
        Spieltisch t;
        t.Setzen(1, 6, 10);
        t.Wurf(1, 3, 6, [&](const Spielstand& s) { buch.Wurf(s, Ergebnis::Weiter); });
        QVERIFY(!leer->isVisible());
        QCOMPARE(Text(fenster, "Bestes_Spiel_1_Tag"), heute);
        QCOMPARE(Text(fenster, "Bestes_Spiel_1_Kredit"), Text(fenster, "Rekord_Hoechster_Kredit"));
        QCOMPARE(Text(fenster, "Bestes_Spiel_1_Sprengung"), QStringLiteral("–"));
        QCOMPARE(Text(fenster, "Bestes_Spiel_2_Kredit"), QString());
        QCOMPARE(
            fenster.findChild<QLabel*>(QStringLiteral("Bestes_Spiel_1_Kredit"))->accessibleName(),
            QStringLiteral("Höchster Kredit ") + Text(fenster, "Rekord_Hoechster_Kredit"));
        QCOMPARE(fenster.findChild<QLabel*>(QStringLiteral("Bestes_Spiel_1_Sprengung"))
                     ->accessibleName(),
                 QStringLiteral("Bank nicht gesprengt"));
        QCOMPARE(fenster.size(), groesse);  // room for all ten from the start
    }
    Bilanz_Buch wieder(pfad);  // the next run of the program
    frm_Bilanz fenster(wieder);
    QCOMPARE(Text(fenster, "Bestes_Spiel_1_Tag"), heute);
    QCOMPARE(fenster.findChild<QLabel*>(QStringLiteral("Bestes_Spiel_1_Tag"))->accessibleName(),
             QStringLiteral("Platz 1, Tag ") + heute);
}

QTEST_MAIN(Bilanz_Fenster_Test)
#include "bilanz_fenster_test.moc"
