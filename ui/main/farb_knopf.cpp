// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "farb_knopf.h"

#include "farben.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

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
    // Enter on the number pad comes with the keypad modifier: it acts as Enter.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == 0) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

Farb_Knopf::Farb_Knopf(QWidget* parent) : Eingabe_Knopf(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window system would hand the focus to a button on any press, before the button
    // sees it; a right press must not move it. So the button takes the focus by Tab only
    // and on a left press it takes the focus itself.
    setFocusPolicy(Qt::TabFocus);
}

void Farb_Knopf::Hintergrund_Setzen(const QColor& farbe) {
    if (farbe == hintergrund_) return;
    hintergrund_ = farbe;
    update();
}

void Farb_Knopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();

    // Face and edges are filled rectangles whose sides lie on whole device pixels, so the
    // edge is equally thick on every side and no stripe of the face shows outside it at
    // any scale. The edge is one logical pixel, rounded to whole device pixels.
    const qreal dpr = p.device()->devicePixelRatioF();
    const QPointF ursprung = p.deviceTransform().map(QPointF(0, 0));
    const auto raster = [dpr](qreal logisch, qreal null) {
        return (std::round(logisch * dpr + null) - null) / dpr;
    };
    const qreal links = raster(0, ursprung.x());
    const qreal oben = raster(0, ursprung.y());
    const qreal rechts = raster(r.width(), ursprung.x());
    const qreal unten_rand = raster(r.height(), ursprung.y());
    const qreal kante = std::max<qreal>(1, std::round(dpr)) / dpr;
    p.fillRect(QRectF(QPointF(links, oben), QPointF(rechts, unten_rand)), hintergrund_);

    // A thin raised edge, sunken while the button is held down.
    const bool unten = isDown();
    const QColor hell = unten ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dunkel = unten ? QColor(255, 255, 255) : QColor(64, 64, 64);
    p.fillRect(QRectF(links, oben, rechts - links, kante), hell);
    p.fillRect(QRectF(links, oben, kante, unten_rand - oben), hell);
    p.fillRect(QRectF(links, unten_rand - kante, rechts - links, kante), dunkel);
    p.fillRect(QRectF(rechts - kante, oben, kante, unten_rand - oben), dunkel);

    QRect innen = r.adjusted(1, 1, -1, -1);
    if (unten) innen.translate(1, 1);
    // The caption in black or white, whichever reads better on the face's colour, drawn
    // without smoothing: small digits would otherwise show only blended pixels, paler than
    // their colour, and lose the contrast on the flash colours. A field without chips has no
    // caption, and an empty one would still be laid out.
    if (!text().isEmpty()) {
        p.setPen(Schrift_Auf(hintergrund_));
        QFont schrift = font();
        schrift.setStyleStrategy(QFont::NoAntialias);
        p.setFont(schrift);
        p.drawText(innen, Qt::AlignCenter | Qt::TextSingleLine, text());
    }

    if (hasFocus()) Fokus_Rahmen_Zeichnen(p, r.adjusted(2, 2, -2, -2));
}

void Farb_Knopf::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rechtsGedrueckt();
        return;
    }
    if (event->button() == Qt::LeftButton && isEnabled() && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    Eingabe_Knopf::mousePressEvent(event);
}

}  // namespace zarello

#include "moc_farb_knopf.cpp"
