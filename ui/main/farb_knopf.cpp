#include "farb_knopf.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zarello {

Eingabe_Knopf::Eingabe_Knopf(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

void Eingabe_Knopf::keyPressEvent(QKeyEvent* event) {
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

    if (hasFocus()) {
        QPen punkte(Qt::black, 1, Qt::DotLine);
        p.setPen(punkte);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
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
