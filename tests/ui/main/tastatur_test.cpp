// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The main window without a mouse: the focus mark of the text boxes and the menu's
// shortcuts. (Taking chips back with keys: wurf_test.)
#include <QAction>
#include <QTest>

#include "brett.h"
#include "frm_regeln.h"
#include "frm_zarello.h"
#include "gezeigtes_fenster.h"
#include "griffe.h"
#include "textfeld.h"

using namespace zarello;

class Tastatur_Test : public QObject, test::Griffe {
    Q_OBJECT
private slots:
    // Each test gets a fresh game, so chips, open windows or a window closed by Ctrl+Q do not
    // carry over.
    void init() {
        spiel = std::make_unique<test::Testspiel>();
        fenster = spiel->fenster.get();
        QVERIFY(fenster);
    }
    void cleanup() { spiel.reset(); }

    // The focus mark shows on the text boxes too, also on the grey money boxes.
    void text_boxes_show_the_focus() {
        // The window must be active for focus and key events to reach it.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        for (const char* name : {"txt_Einsatz", "txt_Wurf_1_1", "txt_Spiel_Nr"}) {
            auto* box = fenster->findChild<Textfeld*>(name);
            // Focus goes to a board button first, so the first grab shows the box without its
            // mark.
            Knopf(0)->setFocus();
            const QImage ohne = box->grab().toImage();
            box->setFocus();
            const QImage mit = box->grab().toImage();
            const int mitte = mit.width() / 2;
            // Black on row 0 and white on row 1 across the middle show a black outer line with
            // white inside it. Black at the middle of the left edge shows the mark on that side
            // too.
            QCOMPARE(mit.pixelColor(mitte, 0), QColor(Qt::black));
            QCOMPARE(mit.pixelColor(mitte, 1), QColor(Qt::white));
            QCOMPARE(mit.pixelColor(0, mit.height() / 2), QColor(Qt::black));
            // The unfocused grab proves that the black comes from the focus mark.
            QVERIFY2(ohne.pixelColor(mitte, 0) != QColor(Qt::black), name);
        }
    }

    void the_menu_has_the_usual_shortcuts() {
        const std::pair<const char*, QKeySequence> tasten[] = {
            {"mnu_neu", QKeySequence(Qt::CTRL | Qt::Key_N)},
            {"mnu_exit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"mnu_Regeln", QKeySequence(Qt::Key_F1)},
        };
        // The assigned shortcuts are checked before they are pressed.
        for (const auto& [name, taste] : tasten)
            QCOMPARE(fenster->findChild<QAction*>(name)->shortcut(), taste);
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));

        // A stake is placed on field (2, 2) before Ctrl+N, so the checks after show that the new
        // game cleared it.
        Links(Feld(2, 2));
        QTest::keyClick(fenster, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(fenster->Stand().Einsatz, 0.0);
        QCOMPARE(Knopf(Feld(2, 2))->text(), QString());
        QCOMPARE(Text("txt_Einsatz"), QStringLiteral("0"));

        QTest::keyClick(fenster, Qt::Key_F1);
        QVERIFY(fenster->Infos().Regeln() && fenster->Infos().Regeln()->isVisible());
        // The rules window is hidden and the main window reactivated, so Ctrl+Q goes to the main
        // window.
        fenster->Infos().Alle_Verbergen();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));

        QTest::keyClick(fenster, Qt::Key_Q, Qt::ControlModifier);
        // After Ctrl+Q the main window must no longer be visible.
        QVERIFY(!fenster->isVisible());
    }

private:
    std::unique_ptr<test::Testspiel> spiel;
};

QTEST_MAIN(Tastatur_Test)
#include "tastatur_test.moc"
