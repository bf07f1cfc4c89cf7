// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "spiel.h"
#include "spielstand.h"
#include "steuerelemente.h"

namespace zarello {

// What the main window tells a screen reader unasked, through its announcer: once after
// every settled roll its outcome, and every message of the game when it appears.
class Vorlesen : public QObject {
    Q_OBJECT
public:
    explicit Vorlesen(const Steuerelemente& st, QObject* parent = nullptr);

    // The message label now shows `text` (as the game words it). During a roll nothing is
    // announced: the title flash is no message, and the roll's outcome follows. The prompt
    // is announced only when it replaces another message, not again and again on every
    // repaint.
    void Meldung(const std::string& text, bool im_wurf);

    // A roll has been settled: the dice, the winning fields or none, the win, the credit
    // shown now, and the message if the roll ended the game's course.
    void Wurf_Abgerechnet(const Spielstand& vor_abrechnung, Ergebnis ergebnis);

    // A new game was started from the menu.
    void Neues_Spiel_Begonnen();

    // The outcome of a roll as it is announced; `kredit` is the credit shown after the
    // settlement, `meldung` empty or the message the roll ended with.
    static QString Wurf_Text(const Spielstand& vor_abrechnung, const QString& kredit,
                             const QString& meldung);

private:
    const Steuerelemente& st_;
    std::string letzte_;  // the last message shown, the empty one of the title flash aside
};

}  // namespace zarello
