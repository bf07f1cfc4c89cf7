// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "frm_zarello.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include "ansage.h"
#include "bilanz_buch.h"
#include "brett.h"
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
      anzeige_(Fuer_Anzeige(st_), zeichnung_),
      wurf_(s_, anzeige_, Fuer_Wurf(st_), zeichnung_, umgebung.uhr ? *umgebung.uhr : *eigene_uhr_,
            // A caller that empties the dice source gets the program's, not a roll that fails.
            umgebung.wuerfel ? std::move(umgebung.wuerfel) : Programm_Wuerfel()),
      vorlesen_(s_, *st_.ansage),
      speicher_(umgebung.ordner.isEmpty() ? Spiel_Speicher::Standard_Ordner() : umgebung.ordner),
      buch_(Rekorde::Standard_Pfad()),
      infos_(buch_) {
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
    wurf_.Schnell_Setzen(speicher_.Schnell());
    if (speicher_.Merken()) Fortsetzen();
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
    mnu_rueck_ = spiel->addAction(tr("&Rückgängig"), this, &frm_Zarello::Rueckgaengig);
    mnu_rueck_->setObjectName(QStringLiteral("mnu_Rueckgaengig"));
    mnu_rueck_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnu_rueck_->setEnabled(false);
    spiel->addSeparator();
    QAction* merken = spiel->addAction(tr("Spiel &merken"));
    merken->setObjectName(QStringLiteral("mnu_Merken"));
    merken->setCheckable(true);
    merken->setChecked(speicher_.Merken());
    connect(merken, &QAction::toggled, this, &frm_Zarello::Merken_Umschalten);
    QAction* schnell = spiel->addAction(tr("&Schnelle Würfe"));
    schnell->setObjectName(QStringLiteral("mnu_Schnell"));
    schnell->setCheckable(true);
    schnell->setChecked(speicher_.Schnell());
    connect(schnell, &QAction::toggled, this, [this](bool an) {
        speicher_.Schnell_Setzen(an);
        wurf_.Schnell_Setzen(an);
    });
    // The language changes with the next start: the windows are made in their language.
    QMenu* sprache = spiel->addMenu(tr("S&prache (ab dem nächsten Start)"));
    sprache->setObjectName(QStringLiteral("mnu_Sprache"));
    auto* gruppe = new QActionGroup(sprache);
    const std::optional<Sprache> gewaehlt = speicher_.Sprache_Wahl();
    // Each language also by its own name, so that a reader of the other finds it.
    for (const auto& [name, text, wert] :
         {std::tuple{"mnu_Deutsch", tr("&Deutsch"), Sprache::Deutsch},
          std::tuple{"mnu_English", tr("&Englisch (English)"), Sprache::Englisch}}) {
        QAction* a = sprache->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        a->setChecked(gewaehlt.value_or(Aktuelle_Sprache()) == wert);
        gruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, w = wert] { speicher_.Sprache_Setzen(w); });
    }
    spiel->addSeparator();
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
    connect(&wurf_, &Wurf_Ablauf::abgerechnet, &buch_, &Bilanz_Buch::Wurf);
    connect(this, &frm_Zarello::neuesSpiel, &buch_, &Bilanz_Buch::Neues_Spiel);
    connect(&wurf_, &Wurf_Ablauf::abgerechnet, this, [this](const Spielstand& vor, Ergebnis e) {
        vorlesen_.Wurf_Abgerechnet(vor, e);
        if (e == Ergebnis::Bank_Gesprengt) emit neuesSpiel();
        // A roll cannot be taken back, nor the stakes before it.
        schritte_.clear();
        Rueck_Anzeigen();
        // Settled: the roll's state is complete, though the roll has yet to return.
        Merken(true);
    });
    anzeige_.Bei_Meldung(
        [this](const std::string& text) { vorlesen_.Meldung(text, wurf_.Laeuft()); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        Merken();
        wurf_.Beenden();
    });
    // Logging out: the session asks the program to keep what it holds.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, [this] { Merken(); });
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
    const auto satz = s_.Satz;
    const double einsatz = s_.Einsatz;
    Jeton_Setzen(s_, anzeige_, k);
    Schritt_Merken(satz, einsatz, Einsatz_Aenderung::Gesetzt, k);
    // The focus first: a screen reader says the button it lands on, then the announcement,
    // which a focus change would otherwise cut short.
    st_.cmd_Wuerfeln->setFocus();
    vorlesen_.Jeton_Gesetzt(k, s_.Satz[k] != satz[k]);
}

void frm_Zarello::Feld_Rechts(Feldindex k) {
    if (wurf_.Laeuft()) return;
    letztes_feld_ = k;
    const auto satz = s_.Satz;
    const double einsatz = s_.Einsatz;
    const bool leer = Jeton_Entfernen(s_, anzeige_, k);
    Schritt_Merken(satz, einsatz, Einsatz_Aenderung::Zurueckgenommen, k);
    if (leer) st_.cmd_Wuerfeln->setFocus();
    // An empty field takes nothing back and says nothing: nothing changed.
    if (s_.Satz[k] != satz[k]) vorlesen_.Jeton_Zurueck(k);
}

void frm_Zarello::Loesch_Klick() {
    if (wurf_.Laeuft()) return;
    const auto satz = s_.Satz;
    const double einsatz = s_.Einsatz;
    Einsatz_Loeschen(s_, anzeige_);
    Schritt_Merken(satz, einsatz, Einsatz_Aenderung::Geloescht, 0);
    st_.cmd_Wuerfeln->setFocus();
    vorlesen_.Geloescht();
}

void frm_Zarello::Neu_Klick() {
    wurf_.Abbrechen();
    Neues_Spiel(s_, anzeige_);
    vorlesen_.Neues_Spiel_Begonnen();
    emit neuesSpiel();
    schritte_.clear();
    Rueck_Anzeigen();
    Merken(true);
}

// A change that left the stakes as they were is no step.
void frm_Zarello::Schritt_Merken(const std::array<std::int16_t, 81>& satz, double einsatz,
                                 Einsatz_Aenderung art, Feldindex k) {
    if (satz == s_.Satz) return;
    schritte_.push_back({satz, einsatz, art, k});
    Rueck_Anzeigen();
    Merken();
}

void frm_Zarello::Rueck_Anzeigen() { mnu_rueck_->setEnabled(!schritte_.empty()); }

void frm_Zarello::Rueckgaengig() {
    if (wurf_.Laeuft() || schritte_.empty()) return;
    const Einsatz_Schritt schritt = schritte_.back();
    schritte_.pop_back();
    for (Feldindex k = 0; k < Anzahl_Felder; ++k) {
        if (s_.Satz[k] == schritt.satz[k]) continue;
        s_.Satz[k] = schritt.satz[k];
        anzeige_.Feld_Text(k, s_.Satz[k] ? Zahl_Text(s_.Satz[k]) : std::string());
    }
    s_.Einsatz = schritt.einsatz;
    anzeige_.Einsatz_Text(Zahl_Text(s_.Einsatz));
    vorlesen_.Rueckgaengig(schritt.art, schritt.k);
    Rueck_Anzeigen();
    Merken();
}

// ----- The kept game -----

void frm_Zarello::Fortsetzen() {
    const std::optional<Gemerktes_Spiel> spiel = speicher_.Laden();
    if (spiel) {
        s_ = spiel->stand;
        buch_.Spiel_Herstellen(spiel->bilanz);
        // Everything the window shows of the game, as the game's own steps left it.
        for (Feldindex k = 0; k < Anzahl_Felder; ++k)
            anzeige_.Feld_Text(k, s_.Satz[k] ? Zahl_Text(s_.Satz[k]) : std::string());
        anzeige_.Einsatz_Text(Zahl_Text(s_.Einsatz));
        anzeige_.Kredit_Text(Zahl_Text(s_.Kredit));
        anzeige_.Gewinn_Text(spiel->gewinn_text);
        anzeige_.Spiel_Nr_Text(s_.Spiel_Nr > 0 ? Zahl_Text(s_.Spiel_Nr) : std::string());
        const int n = s_.Spiel_Nr;
        for (int reihe = 13 - std::min(n, 12); reihe <= 12 && n > 0; ++reihe) {
            for (int w = 1; w <= 3; ++w) {
                anzeige_.Verlauf_Text(reihe, w, Zahl_Text(s_.Verlauf[13 - reihe][w]));
                if (reihe == 13 - std::min(n, 12))
                    anzeige_.Verlauf_Farbe(reihe, w, Farbe_Verlauf_Neu);
            }
        }
        // Each roll draws the axes over the bars and then the bars of its own numbers: the
        // bars of the last roll stand on top, the others lie under the grid.
        const auto& letzter = s_.Wurf_Alt;
        const auto im_letzten = [&](int z) {
            return n > 0 && (letzter[1] == z || letzter[2] == z || letzter[3] == z);
        };
        for (int z = 1; z <= 9; ++z)
            if (s_.Haeufigkeit[z] > 0 && !im_letzten(z))
                anzeige_.Balken_Zeichnen(z, s_.Haeufigkeit[z]);
        if (letzter[1] != 0) {
            anzeige_.Skala_Text(Text_Skala);
            anzeige_.Achsen_Zeichnen();
        }
        for (int z = 1; z <= 9; ++z)
            if (s_.Haeufigkeit[z] > 0 && im_letzten(z))
                anzeige_.Balken_Zeichnen(z, s_.Haeufigkeit[z]);
        if (s_.Wurf_Alt[1] != 0) wurf_.Wuerfel_Zeigen();
    }
    QTimer::singleShot(0, this, &frm_Zarello::Hinweis_Zeigen);
}

void frm_Zarello::Merken(bool auch_im_wurf) {
    if (!speicher_.Merken() || (wurf_.Laeuft() && !auch_im_wurf)) return;
    speicher_.Schreiben({s_, st_.txt_Gewinn->text().toStdString(), buch_.Spiel().Daten()});
    Hinweis_Zeigen();
}

void frm_Zarello::Merken_Umschalten(bool an) {
    speicher_.Merken_Setzen(an);
    if (an) {
        Merken();
    } else {
        speicher_.Vergessen();
    }
    Hinweis_Zeigen();
}

// A note that does not stop the game: the window stays usable while it is open.
void frm_Zarello::Hinweis_Zeigen() {
    const QString text = speicher_.Hinweis_Nehmen();
    if (text.isEmpty()) return;
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Zarello"), text,
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("Hinweis_Spiel"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void frm_Zarello::closeEvent(QCloseEvent* event) {
    Merken();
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

#include "moc_frm_zarello.cpp"
