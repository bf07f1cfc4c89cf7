// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The windows on the screen the test runs on (800 × 600, 1280 × 1024 at scale 2, or a large
// one): every information window fits the screen's available area or scrolls; where the
// screen has room, the windows open off the main window's menu bar and board and the odds
// tooltip covers none of the board, the message, the money displays and the buttons; a window
// opens where the player left it, and always on the screen.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "feld_knopf.h"
#include "gezeigtes_fenster.h"
#include "konfig_ordner.h"

using namespace zarello;

namespace {

QRect Auf_Schirm(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

// The information window that the menu item `name` shows.
QWidget* Zeigen(frm_Zarello& haupt, const char* name) {
    haupt.findChild<QAction*>(QString::fromLatin1(name))->trigger();
    QWidget* fenster = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != &haupt && w->isVisible() && w->windowType() != Qt::ToolTip) fenster = w;
    }
    return fenster;
}

// The main window, shown and centred on the screen as the program centres it on a window
// system (the offscreen platform leaves every window at the top left).
std::unique_ptr<frm_Zarello> Hauptfenster() {
    auto haupt = test::Gezeigtes_Fenster();
    if (!haupt) return haupt;
    const QRect schirm = haupt->screen()->availableGeometry();
    const QSize aussen = haupt->frameGeometry().size();
    haupt->move(schirm.x() + std::max(0, (schirm.width() - aussen.width()) / 2),
                schirm.y() + std::max(0, (schirm.height() - aussen.height()) / 2));
    (void)QTest::qWaitFor([&] { return haupt->frameGeometry().size() == aussen; });
    return haupt;
}

const char* const Menues[] = {"mnu_Regeln", "mnu_HubrikWuerfel", "mnu_Erwart", "mnu_Bilanz",
                              "mnu_Werbung"};

}  // namespace

class Bildschirm_Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(einstellungen_.isValid());
        // The places the windows remember go to a folder of this test alone.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen_.path()));
        schirm_ = QGuiApplication::primaryScreen()->availableGeometry();
        qInfo() << "screen" << schirm_ << "scale"
                << QGuiApplication::primaryScreen()->devicePixelRatio();
    }
    void init() { QFile::remove(Einstellungen_Datei()); }

    void Fenster_Passen_Oder_Rollen();
    void Tipp_Verdeckt_Nichts_Wichtiges();
    void Ort_Bleibt_Und_Ist_Auf_Dem_Schirm();

private:
    // Whether the screen leaves room beside the main window for a window of this size.
    bool Platz_Neben(const frm_Zarello& haupt, const QSize& groesse) const {
        const QRect h = haupt.frameGeometry();
        return h.left() - schirm_.left() >= groesse.width() ||
               schirm_.right() - h.right() >= groesse.width() ||
               h.top() - schirm_.top() >= groesse.height() ||
               schirm_.bottom() - h.bottom() >= groesse.height();
    }

    QTemporaryDir einstellungen_;
    QRect schirm_;
};

void Bildschirm_Test::Fenster_Passen_Oder_Rollen() {
    auto haupt = Hauptfenster();
    QVERIFY(haupt);
    qInfo() << "main window frame" << haupt->frameGeometry();
    const QRect leiste = Auf_Schirm(*haupt->menuBar());
    const QRect brett = Auf_Schirm(*haupt->findChild<QWidget*>(QStringLiteral("Shape1")));
    for (const char* menue : Menues) {
        QWidget* w = Zeigen(*haupt, menue);
        QVERIFY2(w && w != haupt.get(), menue);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect aussen = w->frameGeometry();
        qInfo() << w->objectName() << "frame" << aussen;
        QVERIFY2(schirm_.contains(aussen), qPrintable(QStringLiteral("%1 at %2,%3 %4×%5")
                                                          .arg(w->objectName())
                                                          .arg(aussen.x())
                                                          .arg(aussen.y())
                                                          .arg(aussen.width())
                                                          .arg(aussen.height())));
        // Whatever the window cannot show at once, it scrolls to.
        if (auto* rollen = w->findChild<QScrollArea*>(QStringLiteral("Rollbereich"))) {
            const QSize ganz = rollen->widget()->size();
            const QSize sichtbar = rollen->viewport()->size();
            QVERIFY(rollen->horizontalScrollBar()->maximum() >= ganz.width() - sichtbar.width());
            QVERIFY(rollen->verticalScrollBar()->maximum() >= ganz.height() - sichtbar.height());
            if (ganz.width() > sichtbar.width())
                QVERIFY(rollen->horizontalScrollBar()->isVisible());
            if (ganz.height() > sichtbar.height())
                QVERIFY(rollen->verticalScrollBar()->isVisible());
            // Where it scrolls, the keys scroll it: it takes the focus, and a screen reader
            // hears the window's caption there.
            if (ganz.width() > sichtbar.width() || ganz.height() > sichtbar.height()) {
                QTRY_COMPARE(w->focusWidget(), rollen);
                QCOMPARE(QAccessible::queryAccessibleInterface(rollen)->text(QAccessible::Name),
                         w->windowTitle());
            }
        }
        if (Platz_Neben(*haupt, aussen.size())) {
            QVERIFY2(!aussen.intersects(leiste), qPrintable(w->objectName()));
            QVERIFY2(!aussen.intersects(brett), qPrintable(w->objectName()));
        }
        w->close();
    }
}

void Bildschirm_Test::Tipp_Verdeckt_Nichts_Wichtiges() {
    auto haupt = Hauptfenster();
    QVERIFY(haupt);
    QList<QRect> frei{Auf_Schirm(*haupt->findChild<QWidget*>(QStringLiteral("Shape1")))};
    for (const char* name : {"lbl_oben", "txt_Einsatz", "txt_Gewinn", "txt_Kredit", "cmd_Wuerfeln"})
        frei << Auf_Schirm(*haupt->findChild<QWidget*>(QLatin1String(name)));
    for (Feldindex k : {0, 8, 40, 72, 80}) {
        auto* feld = haupt->findChild<Feld_Knopf*>(QStringLiteral("cmd_Feld_%1").arg(k));
        feld->Tipp_Zeigen();
        QWidget* tipp = nullptr;
        QTRY_VERIFY((tipp = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowType() == Qt::ToolTip && w->isVisible()) return w;
            return static_cast<QWidget*>(nullptr);
        }()));
        const QRect ort = tipp->geometry();
        QVERIFY2(schirm_.contains(ort), qPrintable(QStringLiteral("field %1 at %2,%3 %4×%5")
                                                       .arg(k)
                                                       .arg(ort.x())
                                                       .arg(ort.y())
                                                       .arg(ort.width())
                                                       .arg(ort.height())));
        if (Platz_Neben(*haupt, ort.size())) {
            for (const QRect& f : frei)
                QVERIFY2(!ort.intersects(f), qPrintable(QStringLiteral("field %1").arg(k)));
        }
        // A hidden tooltip deletes itself: watched through a guarded pointer.
        const QPointer<QWidget> weg(tipp);
        QToolTip::hideText();
        QTRY_VERIFY(weg.isNull() || !weg->isVisible());
    }
}

// A window moved by the player opens there again, also after it was closed; a place off every
// screen now (a screen since unplugged) brings it back onto the screen.
void Bildschirm_Test::Ort_Bleibt_Und_Ist_Auf_Dem_Schirm() {
    auto haupt = Hauptfenster();
    QVERIFY(haupt);
    QWidget* w = Zeigen(*haupt, "mnu_Werbung");
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QPoint hin = schirm_.topLeft() + QPoint(7, 9);
    w->move(hin);
    QTRY_COMPARE(w->pos(), hin);
    QPointer<QWidget> alt = w;
    w->close();
    QTRY_VERIFY(alt.isNull());
    w = Zeigen(*haupt, "mnu_Werbung");
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->pos(), hin);
    // Kept in the game's own folder, beside the records and the saved game.
    QSettings gemerkt(einstellungen_.path() + QStringLiteral("/zarello/einstellungen.ini"),
                      QSettings::IniFormat);
    QCOMPARE(gemerkt.value(QStringLiteral("Fenster/") + w->objectName()).toPoint(), hin);

    w->move(schirm_.bottomRight() + QPoint(3000, 2000));
    alt = w;
    w->close();
    QTRY_VERIFY(alt.isNull());
    w = Zeigen(*haupt, "mnu_Werbung");
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(schirm_.contains(w->frameGeometry()));
}

QTEST_MAIN(Bildschirm_Test)
#include "bildschirm_test.moc"
