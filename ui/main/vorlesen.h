// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "spiel.h"
#include "spielstand.h"

namespace zarello {

class Ansage;

// A change of the stakes that undo can take back.
enum class Einsatz_Aenderung { Gesetzt, Zurueckgenommen, Geloescht };

// What the main window tells a screen reader unasked, through its announcer: every change
// of the stakes, once after every settled roll a short sum of its outcome, and every
// message of the game when it appears. It listens to the game's state and the settled
// roll, never to what the controls show.
class Vorlesen : public QObject {
    Q_OBJECT
public:
    Vorlesen(const Spielstand& s, Ansage& ansage, QObject* parent = nullptr);

    // The message label now shows `text` (as the game words it). During a roll nothing is
    // announced: the title flash is no message, and the roll's outcome follows. The prompt
    // is announced only when it replaces another message, not again and again on every
    // repaint.
    void Meldung(const std::string& text, bool im_wurf);

    // A chip was asked for on field k: `gesetzt` when it lies there now, otherwise it was
    // refused because the field holds the most a field may hold.
    void Jeton_Gesetzt(Feldindex k, bool gesetzt);
    // A chip was taken back from field k.
    void Jeton_Zurueck(Feldindex k);
    // Every stake was cleared from the board.
    void Geloescht();
    // A change of the stakes (on field k, unless all were cleared) was undone.
    void Rueckgaengig(Einsatz_Aenderung art, Feldindex k);

    // A roll has been settled: one short sentence of its outcome. The winning fields are
    // kept for Gewinnfelder().
    void Wurf_Abgerechnet(const Spielstand& vor_abrechnung, Ergebnis ergebnis);

    // A new game was started from the menu.
    void Neues_Spiel_Begonnen();

    // The winning fields of the last settled roll with what each paid, or that there was
    // none; empty before the first roll of a game.
    QString Gewinnfelder() const { return gewinnfelder_; }
    // Says the winning fields of the last roll, on the player's request.
    void Gewinnfelder_Sagen();

    // The outcome of a roll as it is announced, at most Hoechstlaenge characters: a broken
    // bank or everything lost first, then the dice, how many fields won, the win and the
    // credit shown after the settlement (`kredit`).
    static QString Wurf_Text(const Spielstand& vor_abrechnung, Ergebnis ergebnis, double kredit);
    // Every winning field of the roll with its payout.
    static QString Gewinnfelder_Text(const Spielstand& vor_abrechnung);

    static constexpr int Hoechstlaenge = 160;

signals:
    // The list of the last roll's winning fields has changed.
    void gewinnfelderGeaendert(const QString& text);

private:
    QString Stand_Text(Feldindex k) const;

    const Spielstand& s_;
    Ansage& ansage_;
    std::string letzte_;  // the last message shown, the empty one of the title flash aside
    QString gewinnfelder_;
};

}  // namespace zarello
