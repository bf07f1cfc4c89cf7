#include "farb_knopf.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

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
    if (event->button() == Qt::LeftButton && isEnabled() && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    Eingabe_Knopf::mousePressEvent(event);
}

}  // namespace zarello
