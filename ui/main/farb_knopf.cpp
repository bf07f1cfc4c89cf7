#include "farb_knopf.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zarello {

void Fokus_Rahmen_Zeichnen(QPainter& p, const QRect& r) {
    // Two rings, black outside and white inside: every colour contrasts at least 4.5:1 with
    // one of them, so the mark shows on every field colour and on the flashing colours.
    // Filled strips rather than lines, so the rings stay whole at fractional scales.
    const auto ring = [&p](const QRect& a, const QColor& farbe) {
        p.fillRect(QRect(a.left(), a.top(), a.width(), 1), farbe);
        p.fillRect(QRect(a.left(), a.bottom(), a.width(), 1), farbe);
        p.fillRect(QRect(a.left(), a.top() + 1, 1, a.height() - 2), farbe);
        p.fillRect(QRect(a.right(), a.top() + 1, 1, a.height() - 2), farbe);
    };
    ring(r, Qt::black);
    ring(r.adjusted(1, 1, -1, -1), Qt::white);
}

Eingabe_Knopf::Eingabe_Knopf(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

void Eingabe_Knopf::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // The style marks the focus only after keyboard navigation; the focus also moves here
    // after a click on a field, so it is marked whenever the button has it.
    if (hasFocus()) {
        QPainter p(this);
        Fokus_Rahmen_Zeichnen(p, rect().adjusted(4, 4, -4, -4));
    }
}

void Eingabe_Knopf::keyPressEvent(QKeyEvent* event) {
    // Space with Shift, Ctrl, Alt or Meta is not a click: a player holding a modifier
    // for something else must not place a chip by accident.
    if (event->key() == Qt::Key_Space &&
        (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))) {
        event->ignore();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

Farb_Knopf::Farb_Knopf(QWidget* parent) : Eingabe_Knopf(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Farb_Knopf::Hintergrund_Setzen(const QColor& farbe) {
    if (farbe == hintergrund_) return;
    hintergrund_ = farbe;
    update();
}

void Farb_Knopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, hintergrund_);

    // A thin raised edge, sunken while the button is held down.
    const bool unten = isDown();
    const QColor hell = unten ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dunkel = unten ? QColor(255, 255, 255) : QColor(64, 64, 64);
    p.setPen(hell);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dunkel);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    QRect innen = r.adjusted(1, 1, -1, -1);
    if (unten) innen.translate(1, 1);
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(innen, Qt::AlignCenter | Qt::TextSingleLine, text());

    if (hasFocus()) Fokus_Rahmen_Zeichnen(p, r.adjusted(2, 2, -2, -2));
}

void Farb_Knopf::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rechtsGedrueckt();
        return;
    }
    Eingabe_Knopf::mousePressEvent(event);
}

}  // namespace zarello
