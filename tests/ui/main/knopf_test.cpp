// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The coloured buttons and the keyboard focus: a press of the right mouse button leaves the
// focus where it was, wherever that was; a left press takes it, as a push button does.
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "farb_knopf.h"

using namespace zarello;

class Knopf_Test : public QObject {
    Q_OBJECT
private slots:
    void right_press_leaves_the_focus_left_press_takes_it() {
        QWidget fenster;
        auto* anordnung = new QVBoxLayout(&fenster);
        auto* text = new QLineEdit(&fenster);
        auto* knopf = new Farb_Knopf(&fenster);
        auto* anderer = new Farb_Knopf(&fenster);
        anordnung->addWidget(text);
        anordnung->addWidget(knopf);
        anordnung->addWidget(anderer);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QSignalSpy rechts(knopf, &Farb_Knopf::rechtsGedrueckt);

        // Wherever the focus is (a text box, another button), a right press leaves it there.
        for (QWidget* vorher : {static_cast<QWidget*>(text), static_cast<QWidget*>(anderer)}) {
            vorher->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), vorher);
            QTest::mousePress(knopf, Qt::RightButton);
            QTest::mouseRelease(knopf, Qt::RightButton);
            QCOMPARE(QApplication::focusWidget(), vorher);
        }
        QCOMPARE(rechts.count(), 2);

        // The middle button neither; the left one takes the focus, and Tab still reaches it.
        QTest::mouseClick(knopf, Qt::MiddleButton);
        QCOMPARE(QApplication::focusWidget(), anderer);
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), knopf);
        text->setFocus();
        QTest::keyClick(text, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), knopf);
    }
};

QTEST_MAIN(Knopf_Test)
#include "knopf_test.moc"
