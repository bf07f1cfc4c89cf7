// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The information windows in the game: opened from the main window's menu, hidden by a click
// on its background, closed with it.
#include <QAction>
#include <QApplication>
#include <QTest>

#include "frm_zarello.h"
#include "gezeigtes_fenster.h"
#include "info_arten.h"

using namespace zarello;

class Info_Spiel_Test : public QObject {
    Q_OBJECT
private slots:
    void init() {
        eigenes = test::Gezeigtes_Fenster();
        fenster = eigenes.get();
        QVERIFY(fenster);
    }
    void cleanup() { eigenes.reset(); }

    void closing_the_main_window_closes_the_information_windows() {
        Alle_Zeigen();
        for (int i = 0; i < 4; ++i) QVERIFY(Info(i) && Info(i)->isVisible());
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int i = 0; i < 4; ++i) QVERIFY(!Info(i) || !Info(i)->isVisible());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    void background_click_hides_the_information_windows() {
        Alle_Zeigen();
        // A click on a label is the label's own, not one on the background.
        QTest::mouseClick(fenster->findChild<QWidget*>("lbl_Spalte_4"), Qt::LeftButton);
        for (int i = 0; i < 4; ++i) QVERIFY(Info(i)->isVisible());
        // The black square behind the board is background.
        QWidget* schwarz = fenster->findChild<QWidget*>("Shape1");
        QTest::mouseClick(fenster->centralWidget(), Qt::LeftButton, {},
                          schwarz->geometry().topLeft() + QPoint(3, 3));
        for (int i = 0; i < 4; ++i) QVERIFY(Info(i) && !Info(i)->isVisible());
        // They keep their state, and showing one again brings back that same window.
        QWidget* regeln = Info(0);
        Menue("mnu_Regeln");
        QCOMPARE(Info(0), regeln);
        QVERIFY(regeln->isVisible());
    }

private:
    void Menue(const char* name) { fenster->findChild<QAction*>(name)->trigger(); }
    void Alle_Zeigen() {
        for (const char* name : {"mnu_Regeln", "mnu_HubrikWuerfel", "mnu_Erwart", "mnu_Werbung"})
            Menue(name);
    }
    // The i-th information window in the order of the menu, null while it does not exist.
    QWidget* Info(int i) { return test::Info_Arten[i].fenster(fenster->Infos()); }

    std::unique_ptr<frm_Zarello> eigenes;
    frm_Zarello* fenster = nullptr;
};

QTEST_MAIN(Info_Spiel_Test)
#include "info_spiel_test.moc"
