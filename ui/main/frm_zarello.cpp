// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "frm_zarello.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include "ansage.h"
#include "bilanz_buch.h"
#include "feld_knopf.h"
#include "feld_tipp.h"
#include "fenster_lage.h"
#include "frm_hbw.h"
#include "hintergrund.h"
#include "info_hilfen.h"
#include "schrift.h"
#include "spiel.h"
#include "twips.h"
#include "zeichnungen.h"

namespace zarello {

void Zugang_Anmelden() {
    static bool angemeldet = false;
    if (angemeldet) return;
    angemeldet = true;
    QAccessible::installFactory(Ansage_Zugang);
    QAccessible::installFactory(Anzeige_Zugang_Erzeugen);
    QAccessible::installFactory(Feld_Zugang_Erzeugen);
    QAccessible::installFactory(Info_Zugang);
    QAccessible::installFactory(Hbw_Zugang_Erzeugen);
}

void Programm_Vorbereiten() {
    Programm_Generator_Saeen();
    Zugang_Anmelden();
}

frm_Zarello::frm_Zarello(QWidget* parent) : frm_Zarello(Spielumgebung{}, parent) {}

frm_Zarello::frm_Zarello(Spielumgebung umgebung, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      s_(umgebung.stand ? *umgebung.stand : eigener_stand_),
      eigene_uhr_(umgebung.uhr ? nullptr : std::make_unique<Echte_Uhr>()),
      zeichnung_(Groesse(Zeichenstreifen_Breite, Client_Hoehe), Fensterfarbe),
      hintergrund_(new Hintergrund(
          zeichnung_, [this] { infos_.Alle_Verbergen(); }, this)),
      st_(Steuerelemente_Anlegen(*hintergrund_)),
      anzeige_(st_, zeichnung_),
      wurf_(s_, anzeige_, st_, zeichnung_, umgebung.uhr ? *umgebung.uhr : *eigene_uhr_,
            // A caller that empties the dice source gets the program's, not a roll that fails.
            umgebung.wuerfel ? std::move(umgebung.wuerfel) : Programm_Wuerfel()),
      vorlesen_(s_, *st_.ansage) {
    setObjectName(QStringLiteral("frm_Zarello"));
    setWindowTitle(QStringLiteral("Zarello"));

    hintergrund_->setObjectName(QStringLiteral("Hintergrund"));
    hintergrund_->setFixedSize(Groesse(Client_Breite, Client_Hoehe));
    hintergrund_->setFont(Schrift(8.25));
    setCentralWidget(hintergrund_);
    zeichnung_.Bei_Aenderung([this](const QRectF& r) { hintergrund_->update(r.toAlignedRect()); });

    Menue_Anlegen();
    Verbinden();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Start-up: start a game, focus on the first field.
    Neues_Spiel(s_, anzeige_);
    st_.cmd_Feld[0]->setFocus();
}

frm_Zarello::~frm_Zarello() { wurf_.Beenden(); }

void frm_Zarello::Menue_Anlegen() {
    QMenuBar* leiste = menuBar();
    QMenu* spiel = leiste->addMenu(tr("&Spiel"));
    spiel->setObjectName(QStringLiteral("mnu_Spiel"));
    QAction* neu = spiel->addAction(tr("&neu"), this, &frm_Zarello::Neu_Klick);
    neu->setObjectName(QStringLiteral("mnu_neu"));
    neu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* ende = spiel->addAction(tr("&beenden"), this, &QWidget::close);
    ende->setObjectName(QStringLiteral("mnu_exit"));
    ende->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // A command on the bar itself shows no shortcut beside its caption; screen readers read
    // it from the action as its key binding.
    struct Eintrag {
        const char* name;
        QString text;
        void (Info_Fenster::*zeigen)();
        QKeySequence taste = {};
    };
    const Eintrag eintraege[] = {
        {"mnu_Regeln", tr("&Regeln"), &Info_Fenster::Regeln_Zeigen, QKeySequence(Qt::Key_F1)},
        {"mnu_HubrikWuerfel", tr("&Hubrik'sche Würfel"), &Info_Fenster::Hbw_Zeigen},
        {"mnu_Erwart", tr("&Erwartungswerte"), &Info_Fenster::Erwart_Zeigen},
        {"mnu_Bilanz", tr("&Bilanz"), &Info_Fenster::Bilanz_Zeigen},
        {"mnu_Werbung", QStringLiteral("&Zarello"), &Info_Fenster::Werbung_Zeigen},
    };
    for (const Eintrag& e : eintraege) {
        QAction* a = leiste->addAction(e.text);
        a->setObjectName(QString::fromLatin1(e.name));
        a->setShortcut(e.taste);
        connect(a, &QAction::triggered, this, [this, f = e.zeigen] { (infos_.*f)(); });
    }
}

void frm_Zarello::Verbinden() {
    connect(st_.cmd_Wuerfeln, &QPushButton::clicked, &wurf_, &Wurf_Ablauf::Wurf_Runde);
    connect(st_.cmd_Loesch, &QPushButton::clicked, this, &frm_Zarello::Loesch_Klick);
    // From "Würfeln" and "Löschen" an arrow key leads back to the board, to the field that
    // took the last chip, rather than along the Tab order.
    st_.cmd_Wuerfeln->installEventFilter(this);
    st_.cmd_Loesch->installEventFilter(this);
    gewinn_beschreibung_ = st_.txt_Gewinn->accessibleDescription();
    // Ctrl+G says the winning fields of the last roll; the win display describes them too.
    auto* gewinnfelder = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    gewinnfelder->setObjectName(QStringLiteral("Gewinnfelder_Taste"));
    connect(gewinnfelder, &QShortcut::activated, &vorlesen_, &Vorlesen::Gewinnfelder_Sagen);
    connect(&vorlesen_, &Vorlesen::gewinnfelderGeaendert, this, [this](const QString& text) {
        st_.txt_Gewinn->setAccessibleDescription(text.isEmpty() ? gewinn_beschreibung_
                                                                : gewinn_beschreibung_ +
                                                                      QStringLiteral(". ") + text);
    });
    for (Feldindex k = 0; k < Anzahl_Felder; ++k) {
        Feld_Knopf* knopf = st_.cmd_Feld[k];
        knopf->Tipp_Quelle([this](Feldindex i) { return Feld_Tipp(i, s_.Satz[i], s_.Jeton); });
        knopf->Tipp_Ort(st_.Shape1, &tipp_spur_);
        connect(knopf, &QPushButton::clicked, this, [this, k] { Feld_Klick(k); });
        connect(knopf, &Feld_Knopf::zuruecknehmenGewuenscht, this, [this, k] { Feld_Rechts(k); });
        connect(knopf, &Feld_Knopf::nachbarGewuenscht, this,
                [this](Feldindex n) { st_.cmd_Feld[n]->setFocus(Qt::OtherFocusReason); });
    }
    // The balance takes the roll first: a roll that breaks the bank belongs to the game it
    // ended, not to the new one that follows.
    connect(&wurf_, &Wurf_Ablauf::abgerechnet, &infos_.Buch(), &Bilanz_Buch::Wurf);
    connect(this, &frm_Zarello::neuesSpiel, &infos_.Buch(), &Bilanz_Buch::Neues_Spiel);
    connect(&wurf_, &Wurf_Ablauf::abgerechnet, this, [this](const Spielstand& vor, Ergebnis e) {
        vorlesen_.Wurf_Abgerechnet(vor, e);
        if (e == Ergebnis::Bank_Gesprengt) emit neuesSpiel();
    });
    anzeige_.Bei_Meldung(
        [this](const std::string& text) { vorlesen_.Meldung(text, wurf_.Laeuft()); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { wurf_.Beenden(); });
}

void frm_Zarello::Zentrieren() {
    const QScreen* bildschirm = screen();
    if (!bildschirm) return;
    layout()->activate();  // the fixed size, before the window is first shown
    zentriert_fuer_ = frameGeometry().size();
    move(Fenster_Lage(bildschirm->geometry(), bildschirm->availableGeometry(), zentriert_fuer_));
}

// ----- Handlers -----

// While a roll runs, no chip may be placed or taken back: the dice are already known.
void frm_Zarello::Feld_Klick(Feldindex k) {
    if (wurf_.Laeuft()) return;
    letztes_feld_ = k;
    const auto vorher = s_.Satz[k];
    Jeton_Setzen(s_, anzeige_, k);
    // The focus first: a screen reader says the button it lands on, then the announcement,
    // which a focus change would otherwise cut short.
    st_.cmd_Wuerfeln->setFocus();
    vorlesen_.Jeton_Gesetzt(k, s_.Satz[k] != vorher);
}

void frm_Zarello::Feld_Rechts(Feldindex k) {
    if (wurf_.Laeuft()) return;
    letztes_feld_ = k;
    const auto vorher = s_.Satz[k];
    const bool leer = Jeton_Entfernen(s_, anzeige_, k);
    if (leer) st_.cmd_Wuerfeln->setFocus();
    // An empty field takes nothing back and says nothing: nothing changed.
    if (s_.Satz[k] != vorher) vorlesen_.Jeton_Zurueck(k);
}

void frm_Zarello::Loesch_Klick() {
    if (wurf_.Laeuft()) return;
    Einsatz_Loeschen(s_, anzeige_);
    st_.cmd_Wuerfeln->setFocus();
    vorlesen_.Geloescht();
}

void frm_Zarello::Neu_Klick() {
    wurf_.Abbrechen();
    Neues_Spiel(s_, anzeige_);
    vorlesen_.Neues_Spiel_Begonnen();
    emit neuesSpiel();
}

void frm_Zarello::closeEvent(QCloseEvent* event) {
    wurf_.Beenden();
    infos_.Alle_Schliessen();
    event->accept();
}

void frm_Zarello::showEvent(QShowEvent* event) {
    if (QWindow* fenster = windowHandle(); fenster && !expose_beobachtet_) {
        fenster->installEventFilter(this);
        expose_beobachtet_ = true;
    }
    QMainWindow::showEvent(event);
}

// The window system shows the window anew (first shown, uncovered, restored): prompt and
// emblem. Repaints that the program's own updates cause come as paint events, not here.
// The fields' tooltip is no window that covers the main window: what only its closing or
// moving uncovers keeps the message it shows.
bool frm_Zarello::eventFilter(QObject* objekt, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (objekt == st_.cmd_Wuerfeln || objekt == st_.cmd_Loesch)) {
        auto* taste = static_cast<QKeyEvent*>(event);
        const bool pfeil = taste->key() == Qt::Key_Left || taste->key() == Qt::Key_Right ||
                           taste->key() == Qt::Key_Up || taste->key() == Qt::Key_Down;
        if (pfeil && (taste->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == 0) {
            st_.cmd_Feld[letztes_feld_]->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    if (event->type() == QEvent::Expose && objekt == windowHandle() &&
        windowHandle()->isExposed()) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        // The exposed region, in the window's own logical coordinates.
        const QRegion bereich = static_cast<QExposeEvent*>(event)->region();
        QT_WARNING_POP
        Neu_Gezeigt(
            !tipp_spur_.Nur_Tipp(bereich.translated(windowHandle()->mapToGlobal(QPoint(0, 0)))));
    }
    return QMainWindow::eventFilter(objekt, event);
}

void frm_Zarello::Neu_Gezeigt(bool aufforderung) {
    // Some window systems tell the frame's size only once the window is on screen.
    if (zentriert_fuer_.isValid() && frameGeometry().size() != zentriert_fuer_) Zentrieren();
    zeichnung_.Pixelverhaeltnis_Setzen(devicePixelRatioF());
    if (aufforderung) anzeige_.Meldung(Text_Aufforderung);
    Emblem_Zeichnen(zeichnung_, 700, 750, 200, 255, 0, 0);
}

}  // namespace zarello
