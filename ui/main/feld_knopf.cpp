#include "feld_knopf.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include "brett.h"

namespace zarello {

Feld_Knopf::Feld_Knopf(Feldindex k, QWidget* parent) : Farb_Knopf(parent), k_(k) {
    connect(this, &Farb_Knopf::rechtsGedrueckt, this, &Feld_Knopf::zuruecknehmenGewuenscht);
    Beschreibung_Erneuern();
}

void Feld_Knopf::Tipp_Quelle(std::function<QString(Feldindex)> quelle) {
    tipp_ = std::move(quelle);
    Beschreibung_Erneuern();
}

void Feld_Knopf::Beschreibung_Erneuern() {
    QString text = tipp_ ? tipp_(k_) + QLatin1Char('\n') : QString();
    text +=
        tr("Leertaste oder linke Maustaste setzt einen Jeton, Rücktaste, Entfernen, Minus "
           "oder rechte Maustaste nimmt einen zurück, Strg+F1 zeigt die möglichen Gewinne");
    if (text != accessibleDescription()) setAccessibleDescription(text);
}

void Feld_Knopf::Tipp_Zeigen() {
    if (!tipp_) return;
    QToolTip::showText(mapToGlobal(QPoint(0, height())), tipp_(k_), this, rect());
}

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
    const Qt::KeyboardModifiers mod = event->modifiers() & ~Qt::KeypadModifier;
    int c = Spalte(k_);
    int r = Reihe(k_);
    switch (event->key()) {
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_Up: ++r; break;  // rows count upwards from the bottom
    case Qt::Key_Down: --r; break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Minus:
        if (mod != Qt::NoModifier) break;
        event->accept();
        emit zuruecknehmenGewuenscht();
        return;
    case Qt::Key_F1:
        // Ctrl+F1 shows a tooltip for the focused control, as in other desktop programs;
        // screen readers read a tooltip shown after F1. It shows when the key is let go,
        // since a tooltip closes on any key event but a modifier's.
        if (mod != Qt::ControlModifier) break;
        event->accept();
        tipp_gewuenscht_ = true;
        return;
    default: break;
    }
    if (c == Spalte(k_) && r == Reihe(k_)) {
        Farb_Knopf::keyPressEvent(event);
        return;
    }
    event->accept();
    if (c >= 1 && c <= 9 && r >= 1 && r <= 9) emit nachbarGewuenscht(Feld(c, r));
}

void Feld_Knopf::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && tipp_gewuenscht_) {
        event->accept();
        if (!event->isAutoRepeat()) {
            tipp_gewuenscht_ = false;
            Tipp_Zeigen();
        }
        return;
    }
    Farb_Knopf::keyReleaseEvent(event);
}

}  // namespace zarello
