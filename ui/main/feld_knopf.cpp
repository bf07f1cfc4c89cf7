#include "feld_knopf.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include "brett.h"

namespace zarello {

Feld_Knopf::Feld_Knopf(Feldindex k, QWidget* parent) : Farb_Knopf(parent), k_(k) {}

bool Feld_Knopf::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && tipp_) {
        // Built when asked, so it always shows the stake lying on the field now.
        auto* hilfe = static_cast<QHelpEvent*>(event);
        QToolTip::showText(hilfe->globalPos(), tipp_(k_), this, rect());
        return true;
    }
    return Farb_Knopf::event(event);
}

void Feld_Knopf::keyPressEvent(QKeyEvent* event) {
    int c = Spalte(k_);
    int r = Reihe(k_);
    switch (event->key()) {
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_Up: ++r; break;  // rows count upwards from the bottom
    case Qt::Key_Down: --r; break;
    default: Farb_Knopf::keyPressEvent(event); return;
    }
    event->accept();
    if (c >= 1 && c <= 9 && r >= 1 && r <= 9) emit nachbarGewuenscht(Feld(c, r));
}

}  // namespace zarello
