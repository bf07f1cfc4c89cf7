// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "feld_knopf.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <vector>

#include "brett.h"
#include "fenster_lage.h"
#include "steuerelemente.h"

namespace zarello {

namespace {

// A field as a screen reader sees it: a push button like any other, whose description is
// built when the reader asks for it. So it always tells the stake lying on the field and the
// chip's value now, and start-up builds none of the 81 odds texts.
class Feld_Zugang : public QAccessibleWidget {
public:
    explicit Feld_Zugang(Feld_Knopf* knopf) : QAccessibleWidget(knopf, QAccessible::Button) {}

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Description) return Knopf()->Beschreibung();
        if (art == QAccessible::Name && Knopf()->accessibleName().isEmpty()) return Knopf()->Name();
        return QAccessibleWidget::text(art);
    }
    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        if (Knopf()->isDown()) zustand.pressed = true;
        return zustand;
    }
    QStringList actionNames() const override {
        QStringList namen;
        if (Knopf()->isEnabled()) namen << pressAction();
        return namen + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            if (Knopf()->isEnabled()) Knopf()->animateClick();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    Feld_Knopf* Knopf() const { return static_cast<Feld_Knopf*>(widget()); }
};

}  // namespace

QAccessibleInterface* Feld_Zugang_Erzeugen(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String("zarello::Feld_Knopf") || !objekt || !objekt->isWidgetType())
        return nullptr;
    return new Feld_Zugang(static_cast<Feld_Knopf*>(objekt));
}

Feld_Knopf::Feld_Knopf(Feldindex k, QWidget* parent) : Farb_Knopf(parent), k_(k) {
    connect(this, &Farb_Knopf::rechtsGedrueckt, this, &Feld_Knopf::zuruecknehmenGewuenscht);
}

void Feld_Knopf::Tipp_Quelle(std::function<QString(Feldindex)> quelle) {
    tipp_ = std::move(quelle);
    Beschreibung_Erneuern();
}

QString Feld_Knopf::Name() const {
    // A field without chips has no caption and a stake of 0.
    return Feld_Name(k_, text().isEmpty() ? QStringLiteral("0") : text());
}

void Feld_Knopf::Name_Erneuern() {
    QAccessibleEvent ereignis(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ereignis);
}

QString Feld_Knopf::Beschreibung() const {
    QString text = tipp_ ? tipp_(k_) + QLatin1Char('\n') : QString();
    text +=
        tr("Leertaste oder linke Maustaste setzt einen Jeton, Rücktaste, Entfernen, Minus "
           "oder rechte Maustaste nimmt einen zurück, Strg+F1 zeigt die möglichen Gewinne");
    return text;
}

void Feld_Knopf::Beschreibung_Erneuern() {
    // Screen readers that keep the description ask anew; nothing is built unless one listens.
    QAccessibleEvent ereignis(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&ereignis);
}

void Feld_Knopf::Tipp_Zeigen() {
    if (tipp_) Tipp_Anzeigen(mapToGlobal(QPoint(0, height())));
}

namespace {

// The tooltip window on screen, if one is shown.
QWidget* Gezeigter_Tipp() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowType() == Qt::ToolTip && w->isVisible()) return w;
    }
    return nullptr;
}

// Exposed areas come in whole device pixels: at fractional scales they may reach a pixel
// beyond the tooltip's own logical rectangle.
constexpr int Rundung = 2;
// How long after the tooltip left a place an uncovering there still counts as its own.
constexpr qint64 Nachlauf_ms = 1000;

}  // namespace

Tipp_Spur::Tipp_Spur() { uhr_.start(); }

void Tipp_Spur::Belegt(QWidget* tipp, const QRect& ort) {
    if (tipp != beobachtet_) {
        if (beobachtet_) beobachtet_->removeEventFilter(this);
        beobachtet_ = tipp;
        tipp->installEventFilter(this);
    }
    Verlassen();
    orte_.push_back({ort, Belegt_Jetzt});
}

void Tipp_Spur::Verlassen() {
    for (Ort& o : orte_) {
        if (o.verlassen == Belegt_Jetzt) o.verlassen = uhr_.elapsed();
    }
}

bool Tipp_Spur::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == beobachtet_ && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
        Verlassen();
    return QObject::eventFilter(objekt, event);
}

bool Tipp_Spur::Nur_Tipp(const QRegion& bereich) {
    const qint64 jetzt = uhr_.elapsed();
    std::erase_if(orte_, [jetzt](const Ort& o) {
        return o.verlassen != Belegt_Jetzt && jetzt - o.verlassen > Nachlauf_ms;
    });
    if (bereich.isEmpty() || orte_.empty()) return false;
    QRegion tipp;
    for (const Ort& o : orte_) tipp += o.rect.adjusted(-Rundung, -Rundung, Rundung, Rundung);
    return bereich.subtracted(tipp).isEmpty();
}

bool Feld_Knopf::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && tipp_) {
        Tipp_Anzeigen(static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }
    return Farb_Knopf::event(event);
}

void Feld_Knopf::Tipp_Anzeigen(const QPoint& wo) {
    // Built when asked, so it always shows the stake lying on the field now.
    QToolTip::showText(wo, tipp_(k_), this, rect());
    // Qt puts the tooltip by the pointer, over the neighbouring fields; it is moved off
    // the board. Both places are noted: the window system uncovers each in turn.
    if (QWidget* tipp = Gezeigter_Tipp()) {
        if (spur_) spur_->Belegt(tipp, tipp->geometry());
        tipp->move(Tipp_Platz(tipp->frameGeometry().size()).topLeft());
        if (spur_) spur_->Belegt(tipp, tipp->geometry());
    }
}

QRect Feld_Knopf::Tipp_Platz(const QSize& groesse) const {
    constexpr int abstand = 4;
    const auto auf_schirm = [](const QWidget& w) {
        return QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
    };
    const QRect feld = auf_schirm(*this);
    const QRect brett = brett_ ? auf_schirm(*brett_) : feld;
    const QRect fenster = window()->frameGeometry();
    // What the player reads while choosing a field stays uncovered: the board, the message,
    // the game number, the money displays and the two buttons.
    std::vector<QRect> frei{brett};
    for (const char* name :
         {"lbl_oben", "txt_Spiel_Nr", "lbl_Einsatz", "lbl_Gewinn", "lbl_Kredit", "txt_Einsatz",
          "txt_Gewinn", "txt_Kredit", "cmd_Wuerfeln", "cmd_Loesch"}) {
        if (const auto* w = window()->findChild<QWidget*>(QLatin1String(name)))
            frei.push_back(auf_schirm(*w));
    }
    // Beside the board at the field's height, else beside the window, else below or above it.
    const std::vector<QRect> plaetze{
        {{brett.right() + 1 + abstand, feld.top()}, groesse},
        {{brett.left() - abstand - groesse.width(), feld.top()}, groesse},
        {{fenster.right() + 1 + abstand, feld.top()}, groesse},
        {{fenster.left() - abstand - groesse.width(), feld.top()}, groesse},
        {{feld.left(), fenster.bottom() + 1 + abstand}, groesse},
        {{feld.left(), fenster.top() - abstand - groesse.height()}, groesse},
    };
    return Freier_Platz(plaetze, screen()->availableGeometry(), frei);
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

#include "moc_feld_knopf.cpp"
