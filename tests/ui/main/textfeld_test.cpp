// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The board's text boxes look and answer exactly as the read-only line edits they stand for:
// every case is played on a Textfeld and on a read-only QLineEdit side by side, and the
// pixels, the caret, the selection, the clipboard and the context menu must agree.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyleHints>
#include <QTest>

#include "farb_knopf.h"
#include "farben.h"
#include "schrift.h"
#include "spiel.h"
#include "steuerelemente.h"
#include "textfeld.h"

using namespace zarello;

// The board's text boxes as they were: a read-only line edit with the board's focus mark.
class Zeile : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* e) override {
        QLineEdit::paintEvent(e);
        if (hasFocus()) {
            QPainter p(this);
            Fokus_Rahmen_Zeichnen(p, rect());
        }
    }
};

namespace {

// The box drawn on the window's background colour at a device pixel ratio.
QImage Bild(QWidget& w, qreal skala) {
    QImage bild(w.size() * skala, QImage::Format_RGB32);
    bild.setDevicePixelRatio(skala);
    bild.fill(QColor(0, 0, 64));
    w.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return bild;
}

QString Zustand(const QWidget& w) {
    QString text, auswahl;
    int caret = 0, anfang = 0;
    if (auto* z = qobject_cast<const QLineEdit*>(&w)) {
        text = z->text(), auswahl = z->selectedText(), caret = z->cursorPosition();
        anfang = z->selectionStart();
    } else {
        auto& t = static_cast<const Textfeld&>(w);
        text = t.text(), auswahl = t.selectedText(), caret = t.cursorPosition();
        anfang = t.selectionStart();
    }
    return QStringLiteral("text '%1' caret %2 selection %3 '%4'")
        .arg(text)
        .arg(caret)
        .arg(anfang)
        .arg(auswahl);
}

}  // namespace

class Textfeld_Test : public QObject {
    Q_OBJECT

    QWidget fenster;
    Textfeld* feld = nullptr;
    Zeile* zeile = nullptr;

    QList<QWidget*> Beide() const { return {feld, zeile}; }

    // Both boxes alike: place, font, colour, alignment and text.
    void Einrichten(QSize groesse, const QFont& schrift, Farbe farbe, Qt::Alignment ausrichtung,
                    const QString& text) {
        for (QWidget* w : Beide()) {
            w->resize(groesse);
            w->setFont(schrift);
            QPalette pal = w->palette();
            pal.setColor(QPalette::Base, Qt_Farbe(farbe));
            pal.setColor(QPalette::Text, Qt::black);
            w->setPalette(pal);
        }
        feld->setAlignment(ausrichtung | Qt::AlignVCenter);
        zeile->setAlignment(ausrichtung | Qt::AlignVCenter);
        feld->setText(text);
        zeile->setText(text);
        // Shown on screen, as a player sees them before a click: both align their text then.
        feld->repaint();
        zeile->repaint();
    }

    // Both boxes in one state: caret and selection.
    void Auswahl(int anfang, int laenge) {
        feld->setSelection(anfang, laenge);
        zeile->setSelection(anfang, laenge);
    }

private slots:
    void initTestCase() {
        QApplication::setFont(Schrift(8.25));
        // A short time for a triple click, so that the cases need not wait long between them.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(100);
        fenster.resize(400, 100);
        feld = new Textfeld(&fenster);
        zeile = new Zeile(&fenster);
        zeile->setReadOnly(true);
        zeile->setTextMargins(0, 0, 0, 0);
        zeile->move(200, 0);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
    }

    void looks_like_a_read_only_line_edit_data() {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<double>("punkte");
        QTest::addColumn<Farbe>("farbe");
        QTest::addColumn<int>("ausrichtung");
        QTest::addColumn<QString>("text");
        const auto h = int(Qt::AlignHCenter), r = int(Qt::AlignRight);
        const Farbe weiss = RGB(255, 255, 255), grau = RGB(128, 128, 128), neu = Farbe_Verlauf_Neu;
        // History boxes, the game number and the money boxes, with what they show; and a
        // figure wider than its box, which scrolls to keep the caret in view.
        QTest::newRow("history, empty") << QSize(25, 19) << 8.25 << weiss << h << QString();
        QTest::newRow("history, 7") << QSize(25, 19) << 8.25 << weiss << h << QStringLiteral("7");
        QTest::newRow("history, 12, newest")
            << QSize(25, 19) << 8.25 << neu << h << QStringLiteral("12");
        QTest::newRow("game number")
            << QSize(89, 19) << 8.25 << weiss << r << QStringLiteral("345");
        QTest::newRow("credit") << QSize(105, 23) << 12.0 << grau << r << QStringLiteral("50005");
        QTest::newRow("stake, empty") << QSize(105, 22) << 12.0 << grau << r << QString();
        QTest::newRow("too wide") << QSize(25, 19) << 8.25 << weiss << r
                                  << QStringLiteral("1234567890");
    }
    void looks_like_a_read_only_line_edit() {
        QFETCH(QSize, groesse);
        QFETCH(double, punkte);
        QFETCH(Farbe, farbe);
        QFETCH(int, ausrichtung);
        QFETCH(QString, text);
        Einrichten(groesse, Schrift(punkte), farbe, Qt::Alignment(ausrichtung), text);
        const int n = int(text.size());
        // Without and with the focus (the line edit's own frame and the board's mark), with
        // the caret at either end, all selected, and part selected from either end.
        const QList<std::pair<int, int>> auswahl = {{n, 0}, {0, 0}, {0, n}, {n, -1}, {0, 1}};
        for (bool fokus : {false, true}) {
            (fokus ? static_cast<QWidget*>(feld) : &fenster)->setFocus();
            zeile->setAttribute(Qt::WA_UnderMouse, false);
            for (auto [anfang, laenge] : auswahl) {
                if (anfang + laenge < 0 || anfang + laenge > n) continue;
                for (qreal skala : {1.0, 1.5, 2.0}) {
                    // The line edit takes the focus as well, in turn, to be drawn with it.
                    if (fokus) feld->setFocus();
                    Auswahl(anfang, laenge);
                    const QImage unser = Bild(*feld, skala);
                    if (fokus) zeile->setFocus();
                    Auswahl(anfang, laenge);
                    const QImage vorbild = Bild(*zeile, skala);
                    QVERIFY2(unser == vorbild, qPrintable(QStringLiteral("focus %1, %2, scale %3")
                                                              .arg(fokus)
                                                              .arg(Zustand(*feld))
                                                              .arg(skala)));
                }
            }
        }
    }

    // Every key a line edit acts on or keeps from the window's shortcuts, from a caret in
    // the middle and from selections made from either end.
    void keys_act_as_in_a_read_only_line_edit() {
        Einrichten(QSize(105, 23), Schrift(12), RGB(128, 128, 128), Qt::AlignRight,
                   QStringLiteral("12 345"));
        const Qt::KeyboardModifiers ohne, s = Qt::ShiftModifier, c = Qt::ControlModifier,
                                          a = Qt::AltModifier, k = Qt::KeypadModifier;
        const QList<std::pair<int, Qt::KeyboardModifiers>> tasten = {
            {Qt::Key_Left, ohne},   {Qt::Key_Right, ohne},  {Qt::Key_Home, ohne},
            {Qt::Key_End, ohne},    {Qt::Key_Up, ohne},     {Qt::Key_Down, ohne},
            {Qt::Key_PageUp, ohne}, {Qt::Key_Left, s},      {Qt::Key_Right, s},
            {Qt::Key_Home, s},      {Qt::Key_End, s},       {Qt::Key_Left, c},
            {Qt::Key_Right, c},     {Qt::Key_Left, c | s},  {Qt::Key_Right, c | s},
            {Qt::Key_Home, c},      {Qt::Key_End, c},       {Qt::Key_Home, c | s},
            {Qt::Key_A, c},         {Qt::Key_C, c},         {Qt::Key_Insert, c},
            {Qt::Key_X, c},         {Qt::Key_V, c},         {Qt::Key_Insert, s},
            {Qt::Key_Delete, s},    {Qt::Key_Delete, ohne}, {Qt::Key_Backspace, ohne},
            {Qt::Key_Backspace, s}, {Qt::Key_Backspace, c}, {Qt::Key_Delete, c},
            {Qt::Key_Z, c},         {Qt::Key_Y, c},         {Qt::Key_Z, c | s},
            {Qt::Key_K, c},         {Qt::Key_E, c},         {Qt::Key_U, c},
            {Qt::Key_N, c},         {Qt::Key_Q, c},         {Qt::Key_G, c},
            {Qt::Key_F1, ohne},     {Qt::Key_Escape, ohne}, {Qt::Key_Return, ohne},
            {Qt::Key_Enter, k},     {Qt::Key_Space, ohne},  {Qt::Key_A, ohne},
            {Qt::Key_5, ohne},      {Qt::Key_4, k},         {Qt::Key_Left, k},
            {Qt::Key_Home, k},      {Qt::Key_Left, a},      {Qt::Key_Menu, ohne},
            {Qt::Key_F10, s},       {Qt::Key_Insert, ohne}, {Qt::Key_Left, Qt::MetaModifier},
        };
        const QList<std::pair<int, int>> anfaenge = {{3, 0}, {2, 3}, {5, -3}, {0, 6}};
        for (auto [taste, umschalter] : tasten) {
            for (auto [anfang, laenge] : anfaenge) {
                QString ergebnis[2];
                int i = 0;
                for (QWidget* w : Beide()) {
                    Auswahl(anfang, laenge);
                    if (laenge == 0) {
                        feld->setCursorPosition(anfang);
                        zeile->setCursorPosition(anfang);
                    }
                    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
                    QKeyEvent vorrang(QEvent::ShortcutOverride, taste, umschalter);
                    vorrang.ignore();
                    QCoreApplication::sendEvent(w, &vorrang);
                    QKeyEvent druck(QEvent::KeyPress, taste, umschalter);
                    druck.ignore();
                    QCoreApplication::sendEvent(w, &druck);
                    ergebnis[i++] =
                        QStringLiteral("kept from shortcuts %1, taken %2, %3, clipboard '%4'")
                            .arg(vorrang.isAccepted())
                            .arg(druck.isAccepted())
                            .arg(Zustand(*w), QGuiApplication::clipboard()->text());
                }
                QVERIFY2(ergebnis[0] == ergebnis[1],
                         qPrintable(QKeySequence(taste | umschalter).toString() +
                                    QStringLiteral(" from %1,%2: %3 / line edit: %4")
                                        .arg(anfang)
                                        .arg(laenge)
                                        .arg(ergebnis[0], ergebnis[1])));
            }
        }
    }

    // Clicks, drags, double and triple clicks and shift-clicks select as in a line edit.
    void the_mouse_selects_as_in_a_line_edit() {
        Einrichten(QSize(105, 23), Schrift(12), RGB(128, 128, 128), Qt::AlignRight,
                   QStringLiteral("12 345"));
        const int y = 11;
        using Zug = std::function<void(QWidget*)>;
        const QList<std::pair<const char*, Zug>> zuege = {
            {"click",
             [&](QWidget* w) {
                 QTest::mouseClick(w, Qt::LeftButton, {}, {60, y});
             }},
            {"click left of the text",
             [&](QWidget* w) {
                 QTest::mouseClick(w, Qt::LeftButton, {}, {3, y});
             }},
            {"drag",
             [&](QWidget* w) {
                 QTest::mousePress(w, Qt::LeftButton, {}, {100, y});
                 QMouseEvent ziehen(QEvent::MouseMove, QPointF(70, y),
                                    w->mapToGlobal(QPointF(70, y)), Qt::NoButton, Qt::LeftButton,
                                    Qt::NoModifier);
                 QCoreApplication::sendEvent(w, &ziehen);
                 QTest::mouseRelease(w, Qt::LeftButton, {}, {70, y});
             }},
            {"shift-click",
             [&](QWidget* w) {
                 QTest::mouseClick(w, Qt::LeftButton, {}, {100, y});
                 QTest::mouseClick(w, Qt::LeftButton, Qt::ShiftModifier, {75, y});
             }},
            {"double click",
             [&](QWidget* w) {
                 QTest::mouseDClick(w, Qt::LeftButton, {}, {90, y});
             }},
            {"triple click",
             [&](QWidget* w) {
                 QTest::mouseDClick(w, Qt::LeftButton, {}, {90, y});
                 QTest::mouseClick(w, Qt::LeftButton, {}, {91, y});
             }},
            {"right click",
             [&](QWidget* w) {
                 QTest::mouseClick(w, Qt::LeftButton, {}, {100, y});
                 QTest::mouseClick(w, Qt::RightButton, {}, {70, y});
             }},
        };
        for (const auto& [name, zug] : zuege) {
            QString ergebnis[2];
            int i = 0;
            for (QWidget* w : Beide()) {
                Auswahl(6, 0);
                zug(w);
                ergebnis[i++] = Zustand(*w);
                // Let the triple-click time run out before the next case.
                QTest::qWait(QApplication::doubleClickInterval() + 20);
            }
            QVERIFY2(ergebnis[0] == ergebnis[1],
                     qPrintable(QStringLiteral("%1: %2 / line edit: %3")
                                    .arg(QLatin1String(name), ergebnis[0], ergebnis[1])));
        }
    }

    // Reached with Tab the box selects its figure; a click does not; leaving it deselects.
    void focus_selects_as_in_a_line_edit() {
        Einrichten(QSize(25, 19), Schrift(8.25), RGB(255, 255, 255), Qt::AlignHCenter,
                   QStringLiteral("12"));
        for (Qt::FocusReason grund : {Qt::TabFocusReason, Qt::BacktabFocusReason,
                                      Qt::MouseFocusReason, Qt::OtherFocusReason}) {
            QString ergebnis[2];
            int i = 0;
            for (QWidget* w : Beide()) {
                fenster.setFocus();
                Auswahl(2, 0);
                w->setFocus(grund);
                ergebnis[i] = Zustand(*w);
                fenster.setFocus(Qt::TabFocusReason);
                ergebnis[i++] += QStringLiteral(", then ") + Zustand(*w);
            }
            QVERIFY2(ergebnis[0] == ergebnis[1], qPrintable(ergebnis[0] + " / " + ergebnis[1]));
        }
        QCOMPARE(Zustand(*feld), QStringLiteral("text '12' caret 2 selection -1 ''"));
    }

    // The context menu offers what a read-only line edit offers, enabled alike, and acts.
    void the_context_menu_is_a_line_edit_menu() {
        Einrichten(QSize(105, 23), Schrift(12), RGB(128, 128, 128), Qt::AlignRight,
                   QStringLiteral("50005"));
        const auto eintraege = [](QMenu* m) {
            QStringList liste;
            for (QAction* a : m->actions())
                liste << (a->isSeparator() ? QStringLiteral("-")
                                           : a->text() + (a->isEnabled() ? "" : " (off)"));
            return liste.join(u'|');
        };
        const auto menue = [&](QWidget* w) -> QMenu* {
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5),
                                w->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(w, &e);
            auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return m;
        };
        for (auto [anfang, laenge] : QList<std::pair<int, int>>{{5, 0}, {1, 2}, {0, 5}}) {
            Auswahl(anfang, laenge);
            std::unique_ptr<QMenu> vorbild(zeile->createStandardContextMenu());
            QMenu* unser = menue(feld);
            QVERIFY(unser);
            QCOMPARE(unser->objectName(), vorbild->objectName());
            QCOMPARE(eintraege(unser), eintraege(vorbild.get()));
            QVERIFY(unser->testAttribute(Qt::WA_DeleteOnClose));
            unser->close();
        }
        // "Copy" copies the selection, "Select All" selects the figure.
        Auswahl(1, 2);
        QMenu* m = menue(feld);
        QVERIFY(m);
        m->actions().constFirst()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("00"));
        m->actions().constLast()->trigger();
        m->close();
        QCOMPARE(feld->selectedText(), QStringLiteral("50005"));
    }
};

QTEST_MAIN(Textfeld_Test)
#include "textfeld_test.moc"
