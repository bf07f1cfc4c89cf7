// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "hintergrund.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "farben.h"

namespace zarello {

Hintergrund::Hintergrund(const Zeichenflaeche& zeichnung, std::function<void()> klick,
                         QWidget* parent)
    : QWidget(parent), zeichnung_(zeichnung), klick_(std::move(klick)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Hintergrund::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QImage& bild = zeichnung_.Bild();
    const QRect bild_rect(QPoint(0, 0), bild.deviceIndependentSize().toSize());
    const QColor farbe = Qt_Farbe(zeichnung_.Hintergrundfarbe());
    const qreal dpr = bild.devicePixelRatio();
    // The painter is clipped to the region to paint already: one image and two fills over
    // its bounding rectangle paint it all, however many pieces the controls leave of it.
    const QRect r = e->rect();
    const QRect teil = r & bild_rect;
    if (teil.isEmpty()) {
        p.fillRect(r, farbe);
        return;
    }
    p.drawImage(teil, bild, QRectF(QPointF(teil.topLeft()) * dpr, QSizeF(teil.size()) * dpr));
    // The image lies in the top left corner: what of r it leaves is the strip to its right
    // and the strip below it.
    if (r.right() > teil.right())
        p.fillRect(QRect(QPoint(teil.right() + 1, r.top()), r.bottomRight()), farbe);
    if (r.bottom() > teil.bottom())
        p.fillRect(QRect(QPoint(r.left(), teil.bottom() + 1), QPoint(teil.right(), r.bottom())),
                   farbe);
}

void Hintergrund::mousePressEvent(QMouseEvent* e) {
    gedrueckt_ = e->button() == Qt::LeftButton;
    e->accept();
}

void Hintergrund::mouseReleaseEvent(QMouseEvent* e) {
    if (gedrueckt_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        klick_();
    gedrueckt_ = false;
    e->accept();
}

void Etikett::mousePressEvent(QMouseEvent* e) { e->accept(); }
void Etikett::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void Etikett::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

Schwarzes_Quadrat::Schwarzes_Quadrat(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Schwarzes_Quadrat::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Qt::black); }

}  // namespace zarello
