// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The four information windows as the main window uses them: shown, brought forward, hidden
// in order, closed and made afresh.
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "frm_erwart.h"
#include "frm_hbw.h"
#include "frm_regeln.h"
#include "frm_werbung.h"
#include "info_arten.h"
#include "info_fenster.h"
#include "twips.h"

using namespace zarello;

namespace {

using test::Info_Art;
const auto& Arten = test::Info_Arten;

// Records the names of the widgets that are hidden, in order.
class Versteck_Protokoll : public QObject {
public:
    QStringList namen;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Hide && o->isWidgetType() &&
            static_cast<QWidget*>(o)->isWindow()) {
            namen << o->objectName();
        }
        return false;
    }
};

}  // namespace

class Info_Fenster_Test : public QObject {
    Q_OBJECT

private slots:
    void Fensterarten_data();
    void Fensterarten();
    void Zeigen_Holt_Nach_Vorn();
    void Zeigen_Stellt_Minimiertes_Wieder_Her();
    void Alle_Verbergen_In_Reihenfolge();
    void Alle_Verbergen_Laedt_Verborgen();
    void Schliessen_Zerstoert_Und_Naechster_Aufruf_Laedt_Neu();
    void Wuerfelfenster_Wieder_Deutsch();
    void Alle_Schliessen_Auch_Wenn_Eines_Fehlt();
};

void Info_Fenster_Test::Fensterarten_data() {
    QTest::addColumn<int>("art");
    // The client area, below a menu bar: as high as given, and at least as wide (wider where
    // the longest line of a text needs it).
    QTest::addColumn<QSize>("flaeche");
    QTest::newRow("rules") << 0 << Groesse(6660, 4995);
    QTest::newRow("dice") << 1 << Groesse(6600, 5400);
    QTest::newRow("expected") << 2 << Groesse(10215, 3990);
    QTest::newRow("about") << 3 << Groesse(4125, 3615);
}

// Caption, fixed client size, a close box but neither minimise nor maximise button.
void Info_Fenster_Test::Fensterarten() {
    QFETCH(int, art);
    QFETCH(QSize, flaeche);
    Info_Fenster info;
    Arten[art].zeigen(info);
    QWidget* w = Arten[art].fenster(info);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->objectName(), QString::fromLatin1(Arten[art].name));
    QCOMPARE(w->windowTitle(), QString::fromUtf8(Arten[art].titel));
    QVERIFY(w->isWindow());
    QVERIFY(!w->isModal());
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    auto* hbw = qobject_cast<frm_hbw*>(w);
    QWidget* client = hbw ? hbw->Druckbereich() : w;
    QCOMPARE(client->height(), flaeche.height());
    QVERIFY(client->width() >= flaeche.width());
    QCOMPARE(w->minimumSize(), w->maximumSize());
}

void Info_Fenster_Test::Zeigen_Holt_Nach_Vorn() {
    Info_Fenster info;
    info.Regeln_Zeigen();
    QVERIFY(QTest::qWaitForWindowActive(info.Regeln()));
    info.Werbung_Zeigen();
    QVERIFY(QTest::qWaitForWindowActive(info.Werbung()));
    QWidget* regeln = info.Regeln();
    info.Regeln_Zeigen();  // already visible: only brought forward
    QCOMPARE(info.Regeln(), regeln);
    QVERIFY(QTest::qWaitForWindowActive(regeln));
    QVERIFY(info.Werbung()->isVisible());
}

// A window the player minimised through the window manager comes back and forward.
void Info_Fenster_Test::Zeigen_Stellt_Minimiertes_Wieder_Her() {
    Info_Fenster info;
    for (const Info_Art& a : Arten) {
        a.zeigen(info);
        QWidget* w = a.fenster(info);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->showMinimized();
        QTRY_VERIFY(w->isMinimized());
        a.zeigen(info);
        QVERIFY2(!w->isMinimized(), a.name);
        QVERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
}

void Info_Fenster_Test::Alle_Verbergen_In_Reihenfolge() {
    Info_Fenster info;
    for (const Info_Art& a : Arten) a.zeigen(info);
    Versteck_Protokoll protokoll;
    qApp->installEventFilter(&protokoll);
    info.Alle_Verbergen();
    qApp->removeEventFilter(&protokoll);
    QCOMPARE(protokoll.namen,
             (QStringList{QStringLiteral("frm_hbw"), QStringLiteral("frm_Regeln"),
                          QStringLiteral("frm_Erwart"), QStringLiteral("frm_Werbung")}));
    for (const Info_Art& a : Arten) {
        QVERIFY(a.fenster(info) != nullptr);  // hidden, not destroyed
        QVERIFY(!a.fenster(info)->isVisible());
    }
}

void Info_Fenster_Test::Alle_Verbergen_Laedt_Verborgen() {
    Info_Fenster info;
    for (const Info_Art& a : Arten) QVERIFY(a.fenster(info) == nullptr);
    info.Alle_Verbergen();
    for (const Info_Art& a : Arten) {
        QVERIFY(a.fenster(info) != nullptr);
        QVERIFY(!a.fenster(info)->isVisible());
    }
    QCOMPARE(info.Hbw()->Sprache(), std::int16_t(1));
}

void Info_Fenster_Test::Schliessen_Zerstoert_Und_Naechster_Aufruf_Laedt_Neu() {
    Info_Fenster info;
    for (const Info_Art& a : Arten) {
        a.zeigen(info);
        QPointer<QWidget> alt = a.fenster(info);
        QVERIFY(alt->close());  // what the close box does
        // Forgotten at once: a use before the window is gone makes a new one.
        QVERIFY2(a.fenster(info) == nullptr, a.name);
        a.zeigen(info);
        QVERIFY(a.fenster(info) != nullptr);
        QVERIFY(a.fenster(info) != alt);
        QVERIFY(a.fenster(info)->isVisible());
        QTRY_VERIFY2(alt.isNull(), a.name);
    }
}

void Info_Fenster_Test::Wuerfelfenster_Wieder_Deutsch() {
    Info_Fenster info;
    info.Hbw_Zeigen();
    info.Hbw()->mnu_englisch()->trigger();
    info.Alle_Verbergen();
    info.Hbw_Zeigen();
    QCOMPARE(info.Hbw()->Sprache(), std::int16_t(2));  // hiding keeps the language
    info.Hbw()->close();
    QTRY_VERIFY(info.Hbw() == nullptr);
    info.Hbw_Zeigen();
    QCOMPARE(info.Hbw()->Sprache(), std::int16_t(1));
}

void Info_Fenster_Test::Alle_Schliessen_Auch_Wenn_Eines_Fehlt() {
    Info_Fenster info;
    for (const Info_Art& a : Arten) a.zeigen(info);
    info.Regeln()->close();
    info.Alle_Schliessen();
    for (const Info_Art& a : Arten) QVERIFY(a.fenster(info) == nullptr);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(Info_Fenster_Test)
#include "info_fenster_test.moc"
