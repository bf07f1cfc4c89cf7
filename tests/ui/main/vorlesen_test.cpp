// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The main window for a player with a screen reader or without a mouse: what is announced
// and when, labels named with their content, the chart as text, the odds in a field's
// description, taking chips back with keys, and the menu's shortcuts.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "ansage.h"
#include "brett.h"
#include "feld_knopf.h"
#include "feld_tipp.h"
#include "frm_regeln.h"
#include "frm_zarello.h"
#include "gezeigtes_fenster.h"

using namespace zarello;
using test::Wuerfel_Mit;

class Vorlesen_Test : public QObject {
    Q_OBJECT
private slots:
    void init() {
        spiel = std::make_unique<test::Testspiel>();
        fenster = spiel->fenster.get();
        QVERIFY(fenster);
        ansage = fenster->findChild<Ansage*>();
        QVERIFY(ansage);
        gesagt = std::make_unique<QSignalSpy>(ansage, &Ansage::gesprochen);
    }
    void cleanup() {
        gesagt.reset();
        spiel.reset();
    }

    void a_roll_is_announced_once_with_its_outcome() {
        QCOMPARE(ansage->Text(), QString());  // the prompt at start-up is not announced
        for (auto [c, r] : {std::pair{5, 5}, {5, 3}, {1, 1}}) Links(Feld(c, r));
        spiel->wuerfel = Wuerfel_Mit(5, 5, 3);
        Wuerfeln();
        QCOMPARE(Gesagt(), (QStringList{"Würfel 5, 5 und 3. Gewinnfelder: Spalte 5, Reihe 3: 30; "
                                        "Spalte 5, Reihe 5: 300. Gewinn 330, Kredit 50300."}));
        // The next roll with nothing won.
        Klick("cmd_Loesch");
        spiel->wuerfel = Wuerfel_Mit(1, 3, 4);
        Wuerfeln();
        QCOMPARE(Gesagt(), (QStringList{"Würfel 1, 3 und 4. Kein Gewinnfeld. Gewinn 0, "
                                        "Kredit 50300."}));
    }

    void a_roll_that_ends_the_course_of_the_game_says_so() {
        spiel->stand.Kredit = 999990;
        Links(Feld(5, 5));
        spiel->wuerfel = Wuerfel_Mit(5, 5, 3);
        Wuerfeln();
        QCOMPARE(Gesagt(), (QStringList{"Würfel 5, 5 und 3. Gewinnfelder: Spalte 5, Reihe 5: 300. "
                                        "Gewinn 300, Kredit 50000. Sie haben die Bank "
                                        "gesprengt!!!"}));
        spiel->stand.Kredit = 10;
        Links(Feld(1, 2));
        Wuerfeln();
        QCOMPARE(Gesagt(), (QStringList{"Würfel 5, 5 und 3. Kein Gewinnfeld. Gewinn 0, Kredit 0. "
                                        "Sie haben alles verspielt!"}));
    }

    // Every refusal is told, also the same one again; the prompt only when it replaces
    // another message, not on every repaint.
    void messages_are_announced_when_they_appear() {
        spiel->stand.Kredit = 5;
        Links(0);
        Wuerfeln();
        Wuerfeln();
        QCOMPARE(Gesagt(), (QStringList{"Einsatz zu hoch", "Einsatz zu hoch"}));
        Neu_Zeigen();
        QCOMPARE(Gesagt(), (QStringList{"Machen Sie Ihr Spiel!"}));
        Neu_Zeigen();
        QCOMPARE(Gesagt(), QStringList());
    }

    void labels_carry_their_content_and_the_chart_reads_as_text() {
        QCOMPARE(Name("lbl_w1"), QStringLiteral("Würfel 1"));
        QCOMPARE(Name("lbl_oben"), QStringLiteral("Meldung: Machen Sie Ihr Spiel!"));
        spiel->wuerfel = Wuerfel_Mit(5, 5, 3);
        Wuerfeln();
        QCOMPARE(Name("lbl_w1") + " / " + Name("lbl_w2") + " / " + Name("lbl_w3"),
                 QStringLiteral("Würfel 1: 5 / Würfel 2: 5 / Würfel 3: 3"));
        QCOMPARE(Name("lbl_scala"), QStringLiteral("Skala:   1 2 3 4 5 6 7 8 9"));
        QCOMPARE(Name("Diagramm_Text"),
                 QStringLiteral("Häufigkeit der Zahlen: 1 kam 0-mal, 2 kam 0-mal, 3 kam 1-mal, "
                                "4 kam 0-mal, 5 kam 2-mal, 6 kam 0-mal, 7 kam 0-mal, "
                                "8 kam 0-mal, 9 kam 0-mal"));
        Menue("mnu_neu")->trigger();
        QVERIFY(Name("Diagramm_Text").contains(QStringLiteral("5 kam 0-mal")));
    }

    void a_fields_description_tells_its_odds_for_the_stake_on_it() {
        const Feldindex k = Feld(1, 5);
        Links(k);
        Links(k);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(Knopf(k));
        QVERIFY(zugang);
        QVERIFY(
            zugang->text(QAccessible::Description).startsWith(Feld_Tipp(k, 20, Jeton_Wert) + '\n'));
    }

    // The keys take a chip back with the right button's rules: the focus moves to
    // "Würfeln" only when the field became empty.
    void take_back_keys_follow_the_right_buttons_rules() {
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        struct Fall {
            int chips;
            Qt::Key taste;
            QString text;
            bool fokus_auf_wuerfeln;
        };
        for (const Fall& f :
             {Fall{1, Qt::Key_Backspace, QString(), true}, Fall{3, Qt::Key_Delete, "20", false},
              Fall{2, Qt::Key_Minus, "10", false}, Fall{0, Qt::Key_Backspace, QString(), false}}) {
            for (int i = 0; i < f.chips; ++i) Links(30);
            Knopf(30)->setFocus();
            QTest::keyClick(Knopf(30), f.taste);
            QCOMPARE(Knopf(30)->text(), f.text);
            QCOMPARE(Knopf(30)->hasFocus(), !f.fokus_auf_wuerfeln);
            QCOMPARE(fenster->Stand().Einsatz, 10.0 * std::max(f.chips - 1, 0));
            Klick("cmd_Loesch");
        }
    }

    // The focus mark shows on the text boxes too, also on the grey money boxes.
    void text_boxes_show_the_focus() {
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        for (const char* name : {"txt_Einsatz", "txt_Wurf_1_1", "txt_Spiel_Nr"}) {
            auto* box = fenster->findChild<QLineEdit*>(name);
            Knopf(0)->setFocus();
            const QImage ohne = box->grab().toImage();
            box->setFocus();
            const QImage mit = box->grab().toImage();
            const int mitte = mit.width() / 2;
            QCOMPARE(mit.pixelColor(mitte, 0), QColor(Qt::black));
            QCOMPARE(mit.pixelColor(mitte, 1), QColor(Qt::white));
            QCOMPARE(mit.pixelColor(0, mit.height() / 2), QColor(Qt::black));
            QVERIFY2(ohne.pixelColor(mitte, 0) != QColor(Qt::black), name);
        }
    }

    void the_menu_has_the_usual_shortcuts() {
        QCOMPARE(Menue("mnu_neu")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(Menue("mnu_exit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(Menue("mnu_Regeln")->shortcut(), QKeySequence(Qt::Key_F1));
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));

        Links(Feld(2, 2));
        QTest::keyClick(fenster, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(fenster->Stand().Einsatz, 0.0);
        QCOMPARE(Gesagt(), (QStringList{"Neues Spiel. Kredit 50000."}));

        QTest::keyClick(fenster, Qt::Key_F1);
        QVERIFY(fenster->Infos().Regeln() && fenster->Infos().Regeln()->isVisible());
        fenster->Infos().Alle_Verbergen();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));

        QTest::keyClick(fenster, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!fenster->isVisible());
    }

private:
    QStringList Gesagt() {
        QStringList texte;
        for (const QList<QVariant>& s : *gesagt) texte << s.at(0).toString();
        gesagt->clear();
        return texte;
    }
    Feld_Knopf* Knopf(Feldindex k) {
        return fenster->findChild<Feld_Knopf*>(QStringLiteral("cmd_Feld_%1").arg(k));
    }
    void Links(Feldindex k) { QTest::mouseClick(Knopf(k), Qt::LeftButton); }
    void Klick(const char* name) {
        QTest::mouseClick(fenster->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    void Wuerfeln() { Klick("cmd_Wuerfeln"); }
    QAction* Menue(const char* name) { return fenster->findChild<QAction*>(name); }
    QString Name(const char* name) {
        return QAccessible::queryAccessibleInterface(fenster->findChild<QWidget*>(name))
            ->text(QAccessible::Name);
    }
    // The window system shows the window anew, as after being covered.
    void Neu_Zeigen() {
        fenster->hide();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        auto* meldung = fenster->findChild<QLabel*>("lbl_oben");
        QTRY_COMPARE(meldung->text(), QStringLiteral("Machen Sie Ihr Spiel!"));
        QTest::qWait(20);
    }

    std::unique_ptr<test::Testspiel> spiel;
    frm_Zarello* fenster = nullptr;
    Ansage* ansage = nullptr;
    std::unique_ptr<QSignalSpy> gesagt;
};

QTEST_MAIN(Vorlesen_Test)
#include "vorlesen_test.moc"
