// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "info_fenster.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <type_traits>
#include <vector>

#include "fenster_lage.h"
#include "info_hilfen.h"
#include "konfig_ordner.h"

#include "bilanz_buch.h"
#include "frm_bilanz.h"
#include "frm_erwart.h"
#include "frm_hbw.h"
#include "frm_regeln.h"
#include "frm_werbung.h"

namespace zarello {

// The window behind `zeiger`, created (hidden) on its first use or after it was closed.
// A window closed with its close box deletes itself a moment later; it is forgotten at
// once, so that a use in between creates a new one instead of showing the dying one.
template <class Fenster>
Fenster* Info_Fenster::Laden(QPointer<Fenster>& zeiger) {
    if (!zeiger) {
        if constexpr (std::is_same_v<Fenster, frm_Bilanz>)
            zeiger = new frm_Bilanz(buch_);
        else
            zeiger = new Fenster();
        zeiger->installEventFilter(this);
    }
    return zeiger;
}

bool Info_Fenster::eventFilter(QObject* objekt, QEvent* event) {
    // A window the program hides keeps its place: the window system is told that the
    // place is the program's, so that it shows the window there again instead of placing
    // it anew.
    if (event->type() == QEvent::Hide && !event->spontaneous() && objekt->isWidgetType()) {
        auto* fenster = static_cast<QWidget*>(objekt);
        if (fenster->isWindow() && !fenster->isMinimized() && fenster->windowHandle())
            fenster->windowHandle()->setFramePosition(fenster->pos());
    }
    if (event->type() == QEvent::Hide || event->type() == QEvent::Close) {
        if (objekt->isWidgetType()) Ort_Merken(*static_cast<QWidget*>(objekt));
    }
    if (event->type() == QEvent::Close) {
        Fokus_Zurueck();
        if (objekt == regeln_) regeln_ = nullptr;
        if (objekt == hbw_) hbw_ = nullptr;
        if (objekt == erwart_) erwart_ = nullptr;
        if (objekt == werbung_) werbung_ = nullptr;
        if (objekt == bilanz_) bilanz_ = nullptr;
    }
    return QObject::eventFilter(objekt, event);
}

namespace {

// Set on a window once it has been given its place.
constexpr const char* Platziert = "zarello_platziert";

QString Schluessel(const QWidget& fenster) {
    return QStringLiteral("Fenster/") + fenster.objectName();
}

// The program's main window, if it is shown.
QMainWindow* Hauptfenster() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* haupt = qobject_cast<QMainWindow*>(w); haupt && haupt->isVisible()) return haupt;
    }
    return nullptr;
}

QRect Auf_Bildschirm(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

}  // namespace

// Where the player left the window, for the next time it opens, also in a later run.
void Info_Fenster::Ort_Merken(QWidget& fenster) {
    if (!fenster.property(Platziert).toBool()) return;
    const QString datei = Einstellungen_Datei();
    if (datei.isEmpty()) return;
    QDir().mkpath(Konfig_Ordner());
    QSettings(datei, QSettings::IniFormat).setValue(Schluessel(fenster), fenster.pos());
}

// The first showing of a window: as large as the screen allows (its contents scroll where
// the screen is smaller), and where the player left it last time, on the screen the player
// has now; the first time ever, beside the main window, off its menu bar and board.
void Info_Fenster::Platzieren(QWidget& fenster) {
    fenster.setProperty(Platziert, true);
    const QMainWindow* haupt = Hauptfenster();
    const QScreen* bildschirm = haupt ? haupt->screen() : fenster.screen();
    if (!bildschirm) return;
    // The frame the window manager will draw around it: as around the main window.
    QMargins rahmen;
    if (haupt) {
        const QRect aussen = haupt->frameGeometry();
        const QRect innen = haupt->geometry();
        rahmen = QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(),
                          aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
    }
    const auto begrenzen = [&fenster, &rahmen](const QScreen& s) {
        if (auto* rollen = fenster.findChild<Rollbereich*>(QString(), Qt::FindDirectChildrenOnly))
            rollen->Begrenzen(s.availableGeometry().marginsRemoved(rahmen).size());
        if (fenster.layout()) fenster.layout()->activate();
    };
    begrenzen(*bildschirm);

    const QString datei = Einstellungen_Datei();
    const QVariant gemerkt =
        datei.isEmpty() ? QVariant()
                        : QSettings(datei, QSettings::IniFormat).value(Schluessel(fenster));
    if (gemerkt.canConvert<QPoint>() && gemerkt.isValid()) {
        const QPoint ort = gemerkt.toPoint();
        const QScreen* dort = QGuiApplication::screenAt(ort + QPoint(rahmen.left(), rahmen.top()));
        if (!dort) dort = bildschirm;
        if (dort != bildschirm) begrenzen(*dort);
        const QSize aussen = fenster.size().grownBy(rahmen);
        fenster.move(Eingepasst(QRect(ort, aussen), dort->availableGeometry()).topLeft());
        return;
    }
    if (!haupt) return;  // no main window: the window system places it
    std::vector<QRect> frei;
    if (haupt->menuWidget()) frei.push_back(Auf_Bildschirm(*haupt->menuWidget()));
    if (const auto* brett = haupt->findChild<QWidget*>(QStringLiteral("Shape1")))
        frei.push_back(Auf_Bildschirm(*brett));
    std::vector<QRect> andere;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != &fenster && w != haupt && w->isVisible() && !(w->windowType() == Qt::ToolTip))
            andere.push_back(w->frameGeometry());
    }
    fenster.move(Info_Lage(bildschirm->availableGeometry(), haupt->frameGeometry(), frei, andere,
                           fenster.size().grownBy(rahmen)));
}

// Shows the window beside the others and brings it to the front, also when it is visible.
// Some window managers offer to minimise even a window that asks for no such button; a
// minimised window is restored.
template <class Fenster>
void Info_Fenster::Zeigen(QPointer<Fenster>& zeiger) {
    Fenster* fenster = Laden(zeiger);
    if (!fenster->property(Platziert).toBool()) Platzieren(*fenster);
    fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    // Where the focus was outside the information windows: Escape brings it back there.
    if (QWidget* fokus = QApplication::focusWidget(); fokus && !Ist_Info_Fenster(fokus->window()))
        zurueck_ = fokus;
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    // The focus goes into the window: to its first control that takes the focus, else to
    // the window itself, so that a screen reader reads it at once.
    QWidget* ziel = fenster;
    for (QWidget* w = fenster->nextInFocusChain(); w != fenster; w = w->nextInFocusChain()) {
        if (w->isVisibleTo(fenster) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            ziel = w;
            break;
        }
    }
    if (ziel == fenster && fenster->focusPolicy() == Qt::NoFocus)
        fenster->setFocusPolicy(Qt::StrongFocus);
    ziel->setFocus(Qt::ActiveWindowFocusReason);
}

bool Info_Fenster::Ist_Info_Fenster(const QWidget* w) const {
    return w && (w == regeln_ || w == hbw_ || w == erwart_ || w == werbung_ || w == bilanz_);
}

// A window closed (Escape or its close box) hands the focus back to where it was before the
// window opened, once the window is gone.
void Info_Fenster::Fokus_Zurueck() {
    QTimer::singleShot(0, this, [this] {
        if (!zurueck_ || !zurueck_->isVisible()) return;
        QWidget* aktiv = QApplication::activeWindow();
        if (aktiv && aktiv != zurueck_->window() && Ist_Info_Fenster(aktiv)) return;
        zurueck_->window()->activateWindow();
        zurueck_->setFocus(Qt::OtherFocusReason);
    });
}

Info_Fenster::Info_Fenster(Bilanz_Buch& buch, QObject* parent) : QObject(parent), buch_(buch) {}
Info_Fenster::Info_Fenster(QObject* parent)
    : QObject(parent),
      eigenes_buch_(std::make_unique<Bilanz_Buch>(Rekorde::Standard_Pfad())),
      buch_(*eigenes_buch_) {}
Info_Fenster::~Info_Fenster() { Alle_Schliessen(); }

void Info_Fenster::Regeln_Zeigen() { Zeigen(regeln_); }
void Info_Fenster::Hbw_Zeigen() { Zeigen(hbw_); }
void Info_Fenster::Erwart_Zeigen() { Zeigen(erwart_); }
void Info_Fenster::Werbung_Zeigen() { Zeigen(werbung_); }
void Info_Fenster::Bilanz_Zeigen() { Zeigen(bilanz_); }

void Info_Fenster::Alle_Verbergen() {
    Laden(hbw_)->hide();
    Laden(regeln_)->hide();
    Laden(erwart_)->hide();
    Laden(werbung_)->hide();
    // The balance window is only hidden when it exists: while it was never opened it costs
    // nothing.
    if (bilanz_) bilanz_->hide();
}

void Info_Fenster::Alle_Schliessen() {
    for (QWidget* w : std::initializer_list<QWidget*>{hbw_, regeln_, erwart_, werbung_, bilanz_}) {
        if (w) Ort_Merken(*w);
    }
    delete hbw_;
    delete regeln_;
    delete erwart_;
    delete werbung_;
    delete bilanz_;
}

frm_Regeln* Info_Fenster::Regeln() const { return regeln_; }
frm_hbw* Info_Fenster::Hbw() const { return hbw_; }
frm_Erwart* Info_Fenster::Erwart() const { return erwart_; }
frm_Werbung* Info_Fenster::Werbung() const { return werbung_; }
frm_Bilanz* Info_Fenster::Bilanz_Fenster() const { return bilanz_; }

}  // namespace zarello

#include "moc_info_fenster.cpp"
