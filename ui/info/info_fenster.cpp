// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "info_fenster.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <type_traits>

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
    if (event->type() == QEvent::Close) {
        if (objekt == regeln_) regeln_ = nullptr;
        if (objekt == hbw_) hbw_ = nullptr;
        if (objekt == erwart_) erwart_ = nullptr;
        if (objekt == werbung_) werbung_ = nullptr;
        if (objekt == bilanz_) bilanz_ = nullptr;
    }
    return QObject::eventFilter(objekt, event);
}

// Shows the window beside the others and brings it to the front, also when it is visible.
// Some window managers offer to minimise even a window that asks for no such button; a
// minimised window is restored.
template <class Fenster>
void Info_Fenster::Zeigen(QPointer<Fenster>& zeiger) {
    Fenster* fenster = Laden(zeiger);
    fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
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
