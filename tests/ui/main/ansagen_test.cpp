// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// What a player with a screen reader hears after each action on the board, in both
// languages, and how many keys a keyboard player needs for a round: every change of the
// stakes told once and briefly, a roll summed up in one short sentence with its winning
// fields on request, the newest history row named, and one key back from "Würfeln" to the
// field that took the last chip.
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include "ansage.h"
#include "brett.h"
#include "feld_knopf.h"
#include "frm_zarello.h"
#include "gezeigtes_fenster.h"
#include "sprache.h"
#include "textfeld.h"

using namespace zarello;
using test::Wuerfel_Mit;

namespace {

// One language's announcements for the same play.
struct Sprachfall {
    Sprache sprache;
    QStringList setzen;  // chips on (5, 5) up to the cap, then one refused
    QString zurueck;     // one chip taken back with Backspace
    QString loeschen;
    QString wurf;   // a roll of 5, 5, 3 with chips on (5, 5) and (5, 3)
    QString liste;  // its winning fields, on request
};

const Sprachfall Sprachfaelle[] = {
    {Sprache::Deutsch,
     {"Spalte 5, Reihe 5: 10. Einsatz 10.", "Spalte 5, Reihe 5: 20. Einsatz 20.",
      "Spalte 5, Reihe 5: 30. Einsatz 30.", "Spalte 5, Reihe 5: 40. Einsatz 40.",
      "Spalte 5, Reihe 5: 50. Einsatz 50.", "Spalte 5, Reihe 5: 60. Einsatz 60.",
      "Spalte 5, Reihe 5: 70. Einsatz 70.", "Spalte 5, Reihe 5: 80. Einsatz 80.",
      "Spalte 5, Reihe 5: 90. Einsatz 90.", "höchstens 90 auf einem Feld"},
     "Spalte 5, Reihe 5: 80. Einsatz 80.",
     "Einsatz gelöscht",
     "Würfel 5, 5 und 3. 2 Gewinnfelder. Gewinn 330, Kredit 50310.",
     "Gewinnfelder: Spalte 5, Reihe 3: 30; Spalte 5, Reihe 5: 300."},
    {Sprache::Englisch,
     {"Column 5, row 5: 10. Stake 10.", "Column 5, row 5: 20. Stake 20.",
      "Column 5, row 5: 30. Stake 30.", "Column 5, row 5: 40. Stake 40.",
      "Column 5, row 5: 50. Stake 50.", "Column 5, row 5: 60. Stake 60.",
      "Column 5, row 5: 70. Stake 70.", "Column 5, row 5: 80. Stake 80.",
      "Column 5, row 5: 90. Stake 90.", "at most 90 on a field"},
     "Column 5, row 5: 80. Stake 80.",
     "Stakes cleared",
     "Dice 5, 5 and 3. 2 winning fields. Win 330, credit 50310.",
     "Winning fields: Column 5, row 3: 30; Column 5, row 5: 300."},
};

}  // namespace

class Ansagen_Test : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        gesagt.reset();
        spiel.reset();
        Sprache_Einstellen(Sprache::Deutsch);
    }

    void every_action_is_told_once_and_briefly_data() {
        QTest::addColumn<int>("fall");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
    }
    void every_action_is_told_once_and_briefly() {
        QFETCH(int, fall);
        const Sprachfall& f = Sprachfaelle[fall];
        Starten(f.sprache);
        Feld_Knopf* mitte = Knopf(Feld(5, 5));
        for (const QString& erwartet : f.setzen) {
            mitte->setFocus();
            Taste(Qt::Key_Space);
            QCOMPARE(Gesagt(), QStringList{erwartet});
        }
        mitte->setFocus();
        Taste(Qt::Key_Backspace);
        QCOMPARE(Gesagt(), QStringList{f.zurueck});
        // Backspace on an empty field changes nothing and says nothing.
        Knopf(Feld(1, 1))->setFocus();
        Taste(Qt::Key_Backspace);
        QCOMPARE(Gesagt(), QStringList());
        Knopf_Von("cmd_Loesch")->setFocus();
        Taste(Qt::Key_Space);
        QCOMPARE(Gesagt(), QStringList{f.loeschen});
        QCOMPARE(spiel->stand.Einsatz, 0.0);

        // A roll: one sentence; the winning fields on Ctrl+G and in the win display's
        // description.
        for (auto [c, r] : {std::pair{5, 5}, {5, 3}}) {
            Knopf(Feld(c, r))->setFocus();
            Taste(Qt::Key_Space);
        }
        gesagt->clear();
        spiel->wuerfel = Wuerfel_Mit(5, 5, 3);
        Taste(Qt::Key_Return);  // the focus is on "Würfeln"
        QCOMPARE(Gesagt(), QStringList{f.wurf});
        Taste(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(Gesagt(), QStringList{f.liste});
        auto* gewinn = fenster->findChild<Textfeld*>("txt_Gewinn");
        QVERIFY2(gewinn->accessibleDescription().endsWith(f.liste),
                 qPrintable(gewinn->accessibleDescription()));
    }

    // The sum of a roll stays short however full the board: 90 on every field, the bank
    // broken or everything lost first.
    void the_roll_is_at_most_160_characters_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<double>("kredit");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("German, full board")
            << 0 << 50000.0 << "Würfel 1, 9 und 4. 42 Gewinnfelder. Gewinn 6480, Kredit 49190.";
        QTest::newRow("German, bank broken")
            << 0 << 1000900.0
            << "Sie haben die Bank gesprengt!!! Würfel 1, 9 und 4. 42 Gewinnfelder. Gewinn "
               "6480, Kredit 50000.";
        QTest::newRow("English, bank broken")
            << 1 << 1000900.0
            << "You broke the bank!!! Dice 1, 9 and 4. 42 winning fields. Win 6480, credit "
               "50000.";
    }
    void the_roll_is_at_most_160_characters() {
        QFETCH(int, sprache);
        QFETCH(double, kredit);
        QFETCH(QString, erwartet);
        Starten(sprache == 0 ? Sprache::Deutsch : Sprache::Englisch);
        spiel->stand.Kredit = kredit;
        for (Feldindex k = 0; k < Anzahl_Felder; ++k) {
            for (int i = 0; i < 9; ++i) QTest::mouseClick(Knopf(k), Qt::LeftButton);
        }
        QCOMPARE(spiel->stand.Einsatz, 7290.0);
        gesagt->clear();
        spiel->wuerfel = Wuerfel_Mit(1, 9, 4);
        QTest::mouseClick(Knopf_Von("cmd_Wuerfeln"), Qt::LeftButton);
        const QStringList ansagen = Gesagt();
        QCOMPARE(ansagen, QStringList{erwartet});
        QVERIFY(ansagen.front().size() <= 160);
    }

    // Counted key presses for a round, beyond the arrow moves between fields. The focus
    // starts on column 1, row 1.
    void a_round_takes_few_keys_data() {
        QTest::addColumn<QString>("tasten");     // s Space, z back to the board, E Enter,
                                                 // N keypad Enter; arrows h j k l uncounted
        QTest::addColumn<QList<int>>("felder");  // c, r, chips
        QTest::addColumn<int>("gezaehlt");
        // Three chips on (5, 5): 8 arrow moves reach it.
        QTest::newRow("three on one field") << "llllkkkk s z s z s E" << QList<int>{5, 5, 3} << 6;
        // Four chips on four neighbouring fields: at most 2k + 1 = 9.
        QTest::newRow("four neighbours") << "llllkkkk s z l s z k s z h s E"
                                         << QList<int>{5, 5, 1, 6, 5, 1, 6, 6, 1, 5, 6, 1} << 8;
        QTest::newRow("keypad Enter places and rolls") << "N z N N" << QList<int>{1, 1, 2} << 4;
    }
    void a_round_takes_few_keys() {
        QFETCH(QString, tasten);
        QFETCH(QList<int>, felder);
        QFETCH(int, gezaehlt);
        Starten(Sprache::Deutsch);
        QCOMPARE(QApplication::focusWidget(), Knopf(0));
        int anzahl = 0;
        for (const QString& t : tasten.split(QLatin1Char(' '))) {
            for (QChar z : t) {
                switch (z.unicode()) {
                case 'l': Taste(Qt::Key_Right); break;
                case 'h': Taste(Qt::Key_Left); break;
                case 'k': Taste(Qt::Key_Up); break;
                case 'j': Taste(Qt::Key_Down); break;
                case 's': Taste(Qt::Key_Space), ++anzahl; break;
                case 'z': Taste(Qt::Key_Left), ++anzahl; break;
                case 'E': Taste(Qt::Key_Return), ++anzahl; break;
                case 'N': Taste(Qt::Key_Enter, Qt::KeypadModifier), ++anzahl; break;
                }
            }
        }
        QCOMPARE(anzahl, gezaehlt);
        for (int i = 0; i + 2 < felder.size(); i += 3)
            QCOMPARE(spiel->stand.Satz[Feld(felder[i], felder[i + 1])], 10 * felder[i + 2]);
        QCOMPARE(spiel->stand.Spiel_Nr, 1);  // the roll happened
    }

    // From "Würfeln" or "Löschen" every arrow key leads back to the field that took the last
    // chip; with a modifier it does not.
    void arrows_lead_back_to_the_last_field() {
        Starten(Sprache::Deutsch);
        Knopf(Feld(7, 2))->setFocus();
        Taste(Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), Knopf_Von("cmd_Wuerfeln"));
        for (const char* knopf : {"cmd_Wuerfeln", "cmd_Loesch"}) {
            for (Qt::Key pfeil : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
                Knopf_Von(knopf)->setFocus();
                Taste(pfeil);
                QCOMPARE(QApplication::focusWidget(), Knopf(Feld(7, 2)));
            }
        }
        Knopf_Von("cmd_Wuerfeln")->setFocus();
        Taste(Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != Knopf(Feld(7, 2)));
    }

    // The newest roll's history row says so; only it.
    void the_newest_history_row_says_it_is_the_newest_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("neu");
        QTest::newRow("German") << 0 << "neuester Wurf";
        QTest::newRow("English") << 1 << "newest roll";
    }
    void the_newest_history_row_says_it_is_the_newest() {
        QFETCH(int, sprache);
        QFETCH(QString, neu);
        Starten(sprache == 0 ? Sprache::Deutsch : Sprache::Englisch);
        for (int wurf = 1; wurf <= 2; ++wurf) {
            QTest::mouseClick(Knopf_Von("cmd_Wuerfeln"), Qt::LeftButton);
            QCOMPARE(spiel->stand.Spiel_Nr, wurf);
            QStringList markiert;
            for (int r = 1; r <= 12; ++r) {
                for (int w = 1; w <= 3; ++w) {
                    auto* box = fenster->findChild<Textfeld*>(
                        QStringLiteral("txt_Wurf_%1_%2").arg(r).arg(w));
                    if (!box->accessibleDescription().isEmpty())
                        markiert << QStringLiteral("%1/%2 %3")
                                        .arg(r)
                                        .arg(w)
                                        .arg(box->accessibleDescription());
                }
            }
            const int reihe = 13 - wurf;
            QCOMPARE(markiert, (QStringList{QStringLiteral("%1/1 %2").arg(reihe).arg(neu),
                                            QStringLiteral("%1/2 %2").arg(reihe).arg(neu),
                                            QStringLiteral("%1/3 %2").arg(reihe).arg(neu)}));
        }
    }

private:
    void Starten(Sprache sprache) {
        Sprache_Einstellen(sprache);
        spiel = std::make_unique<test::Testspiel>();
        fenster = spiel->fenster.get();
        auto* ansage = fenster->findChild<Ansage*>();
        QVERIFY(ansage);
        gesagt = std::make_unique<QSignalSpy>(ansage, &Ansage::gesprochen);
    }
    QStringList Gesagt() {
        QStringList texte;
        for (const QList<QVariant>& s : *gesagt) texte << s.at(0).toString();
        gesagt->clear();
        return texte;
    }
    void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* ziel = QApplication::focusWidget();
        QVERIFY(ziel);
        QTest::keyClick(ziel, taste, mod);
    }
    Feld_Knopf* Knopf(Feldindex k) {
        return fenster->findChild<Feld_Knopf*>(QStringLiteral("cmd_Feld_%1").arg(k));
    }
    QPushButton* Knopf_Von(const char* name) { return fenster->findChild<QPushButton*>(name); }

    std::unique_ptr<test::Testspiel> spiel;
    frm_Zarello* fenster = nullptr;
    std::unique_ptr<QSignalSpy> gesagt;
};

QTEST_MAIN(Ansagen_Test)
#include "ansagen_test.moc"
