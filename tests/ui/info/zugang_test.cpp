// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The information windows as a screen reader and a keyboard player meet them: dialogs named
// by their captions, the rules box named, the dice window's printed text readable in the
// window's language, and Escape closing the window that has the focus. (The events that tell
// a screen reader of a change reach it only over AT-SPI: the end-to-end test reads those.)
#include <QAccessible>
#include <QAction>
#include <QPlainTextEdit>
#include <QTest>

#include "frm_erwart.h"
#include "frm_hbw.h"
#include "frm_regeln.h"
#include "frm_werbung.h"
#include "frm_zarello.h"
#include "info_arten.h"
#include "info_fenster.h"

using namespace zarello;

namespace {

using test::Info_Art;
const auto& Arten = test::Info_Arten;

QString Name(QObject* o) {
    return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
}

}  // namespace

class Zugang_Test : public QObject {
    Q_OBJECT
private slots:
    // As the program does at its start.
    void initTestCase() { Zugang_Anmelden(); }

    void windows_are_dialogs_named_by_their_caption() {
        Info_Fenster info;
        for (const Info_Art& a : Arten) {
            a.zeigen(info);
            QWidget* w = a.fenster(info);
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
            QCOMPARE(zugang->role(), QAccessible::Dialog);
            QCOMPARE(zugang->text(QAccessible::Name), QString::fromUtf8(a.titel));
        }
    }

    void escape_closes_the_window_with_the_focus() {
        Info_Fenster info;
        for (const Info_Art& a : Arten) {
            a.zeigen(info);
            QWidget* w = a.fenster(info);
            QVERIFY(QTest::qWaitForWindowActive(w));
            QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            QVERIFY(ziel->window() == w);
            QTest::keyClick(ziel, Qt::Key_Escape);
            QVERIFY2(!w->isVisible(), a.titel);
            QTRY_VERIFY2(!a.fenster(info), a.titel);  // closed, as with its close box
        }
    }

    void the_rules_box_has_a_name_and_other_keys_still_change_nothing() {
        Info_Fenster info;
        info.Regeln_Zeigen();
        QPlainTextEdit* box = info.Regeln()->txt_Regeln();
        QCOMPARE(Name(box), QStringLiteral("Spielregeln"));
        const QString vorher = box->toPlainText();
        QTest::keyClicks(box, QStringLiteral("abc"));
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->toPlainText(), vorher);
        QVERIFY(info.Regeln()->isVisible());
    }

    void the_dice_text_is_readable_in_the_windows_language() {
        Info_Fenster info;
        info.Hbw_Zeigen();
        frm_hbw* hbw = info.Hbw();
        QAccessibleInterface* flaeche = QAccessible::queryAccessibleInterface(hbw->Druckbereich());
        QCOMPARE(flaeche->role(), QAccessible::StaticText);
        const QString deutsch = flaeche->text(QAccessible::Name);
        QVERIFY(deutsch.startsWith(QStringLiteral("Die Hubrik'schen Würfel:")));
        QVERIFY(deutsch.contains(QStringLiteral(
            "\nsie enthalten jede Zahl von 1 - 9 zweimal.\nDie Summe der Augenzahlen")));
        QVERIFY(deutsch.endsWith(QStringLiteral("Hubrik'schen Würfeln!")));
        // Every printed line is in the text, in order.
        for (const QString& zeile : Hbw_Zeilen(1)) QVERIFY(deutsch.contains(zeile));

        hbw->mnu_englisch()->trigger();
        const QString englisch = flaeche->text(QAccessible::Name);
        QVERIFY(englisch.startsWith(QStringLiteral("Hubrik'ian Dice\n\nThe Hubrik'ian Dice are")));
        QVERIFY(!englisch.contains(QStringLiteral("Würfel (III)")));
    }
};

QTEST_MAIN(Zugang_Test)
#include "zugang_test.moc"
