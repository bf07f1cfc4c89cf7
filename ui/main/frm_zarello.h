// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <memory>
#include <vector>

#include "bilanz_buch.h"
#include "feld_knopf.h"
#include "fenster_anzeige.h"
#include "info_fenster.h"
#include "spiel_speicher.h"
#include "spielstand.h"
#include "steuerelemente.h"
#include "uhr.h"
#include "vorlesen.h"
#include "wuerfel.h"
#include "wurf_ablauf.h"
#include "zeichenflaeche.h"

namespace zarello {

class Hintergrund;

// What the main window works with and what a caller may put in its place: the game state,
// the animations' clock, the dice source, and the folder of the player's choices and the
// kept game. Left empty, the window uses its own state, the real clock and the game's folder
// in the user's configuration; the dice are the program's unless the caller passes others.
struct Spielumgebung {
    Spielstand* stand = nullptr;
    Uhr* uhr = nullptr;
    Gleichverteilung wuerfel = Programm_Wuerfel();
    QString ordner = {};
};

// Once at the program's start, before the first window: seeds the program's dice from the
// clock. A window seeds nothing, so dice a caller passes in stay untouched.
void Programm_Vorbereiten();

// Registers how the game's own widgets reach screen readers: the announcement, the
// information windows and the dice pictures. Part of Programm_Vorbereiten; calling it again
// does nothing.
void Zugang_Anmelden();

// The game's main window: the board, the displays, the menus, and the wiring of the roll.
class frm_Zarello : public QMainWindow {
    Q_OBJECT
public:
    explicit frm_Zarello(QWidget* parent = nullptr);
    explicit frm_Zarello(Spielumgebung umgebung, QWidget* parent = nullptr);
    ~frm_Zarello() override;

    const Spielstand& Stand() const { return s_; }
    Anzeige& Anzeigen() { return anzeige_; }
    const Zeichenflaeche& Zeichnung() const { return zeichnung_; }
    Info_Fenster& Infos() { return infos_; }
    // The balance of the current game and the records; the game keeps it, the balance
    // window shows it.
    Bilanz_Buch& Buch() { return buch_; }
    Spiel_Speicher& Speicher() { return speicher_; }
    bool Wurf_Laeuft() const { return wurf_.Laeuft(); }

    // Centres the window on its screen by its outer size, but never past the top-left
    // corner of the screen's available area; again once the window is on screen if its
    // frame turns out to differ.
    void Zentrieren();
    // Makes the native window without showing it, as showing it would.
    void Nativ_Anlegen() { create(); }

signals:
    // A new game has begun (from the menu, or after the bank was broken).
    void neuesSpiel();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void Menue_Anlegen();
    void Verbinden();

    void Feld_Klick(Feldindex k);
    void Feld_Rechts(Feldindex k);
    void Loesch_Klick();
    void Neu_Klick();
    // Takes back the last change to the stakes since the last roll.
    void Rueckgaengig();
    void Schritt_Merken(const std::array<std::int16_t, 81>& satz, double einsatz,
                        Einsatz_Aenderung art, Feldindex k);
    void Rueck_Anzeigen();

    // The kept game: taken up at start, written after every change when the player wants it
    // kept. During a roll the last settled state stays in the file, unless `auch_im_wurf`.
    void Fortsetzen();
    void Merken(bool auch_im_wurf = false);
    void Merken_Umschalten(bool an);
    // Shows the kept game's note for the player, if there is one.
    void Hinweis_Zeigen();
    // The window was shown anew; the prompt comes back unless only the tooltip uncovered it.
    void Neu_Gezeigt(bool aufforderung);

    // One change to the stakes, as it can be taken back: the stakes before it.
    struct Einsatz_Schritt {
        std::array<std::int16_t, 81> satz;
        double einsatz;
        Einsatz_Aenderung art;
        Feldindex k;
    };

    Spielstand eigener_stand_;
    Spielstand& s_;
    std::unique_ptr<Uhr> eigene_uhr_;
    Zeichenflaeche zeichnung_;
    Hintergrund* hintergrund_ = nullptr;
    Steuerelemente st_;
    Fenster_Anzeige anzeige_;
    Wurf_Ablauf wurf_;
    Vorlesen vorlesen_;
    Spiel_Speicher speicher_;
    Bilanz_Buch buch_;
    Info_Fenster infos_;
    std::vector<Einsatz_Schritt> schritte_;
    QAction* mnu_rueck_ = nullptr;
    Tipp_Spur tipp_spur_;

    Feldindex letztes_feld_ = 0;   // the field that took or gave the last chip
    QString gewinn_beschreibung_;  // the win display's own description

    bool expose_beobachtet_ = false;
    QSize zentriert_fuer_;  // outer size the window was centred for
};

}  // namespace zarello
