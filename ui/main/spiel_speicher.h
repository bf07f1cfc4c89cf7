// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "spiel_datei.h"
#include "sprache.h"

namespace zarello {

// The player's choices and the kept game, in the game's folder of the user's configuration
// ("zarello" in XDG_CONFIG_HOME): "einstellungen.ini" and "spielstand.txt".
//
// Only one copy of the program keeps the game at a time: the first to take it holds a lock
// ("spielstand.lock") until it ends; a second copy starts a new game that is not kept.
// A lock left by a killed copy is taken over. Every write goes to a new file that then
// replaces the old one, so a kill at any moment leaves the last complete game.
// A damaged or foreign game file, or anything else in its place, is renamed aside
// ("spielstand.txt.defekt") and never read or written over.
class Spiel_Speicher {
    Q_DECLARE_TR_FUNCTIONS(Spiel_Speicher)
public:
    static QString Standard_Ordner();

    explicit Spiel_Speicher(QString ordner = Standard_Ordner());
    ~Spiel_Speicher();

    // The choices, read when made and written at once when changed. The language is empty
    // until the player chose one.
    bool Merken() const { return merken_; }
    void Merken_Setzen(bool an);
    bool Schnell() const { return schnell_; }
    void Schnell_Setzen(bool an);
    std::optional<Sprache> Sprache_Wahl() const { return sprache_; }
    void Sprache_Setzen(Sprache sprache);

    // Takes the kept game for this copy and reads it: nothing when there is none, when it
    // was damaged, or when another copy keeps it (Hinweis_Nehmen() then says so). Removes
    // what interrupted writes left behind.
    std::optional<Gemerktes_Spiel> Laden();
    // Writes the game, replacing the kept one; false when it could not be kept. The first
    // failure of a run leaves a note for the player, later ones do not repeat it.
    bool Schreiben(const Gemerktes_Spiel& spiel);
    // The player no longer wants the game kept: the file is removed and the game let go.
    void Vergessen();

    // A sentence for the player about the kept game, once; empty when there is nothing new.
    QString Hinweis_Nehmen();

    QString Ordner() const { return ordner_; }
    QString Pfad() const;

private:
    bool Nehmen();
    void Reste_Entfernen() const;
    bool Beiseitelegen();

    QString ordner_;
    bool merken_ = false;
    bool schnell_ = false;
    std::optional<Sprache> sprache_;
    std::unique_ptr<QLockFile> sperre_;
    bool gesperrt_ = false;  // this copy keeps the game
    bool schreiben_ = true;  // false: another copy keeps it, or a damaged file stays
    bool fehler_gemeldet_ = false;
    QString beiseite_;
    QString hinweis_;
    // The lines of the curve's points written last, how many, and the last point.
    std::string kurve_text_;
    std::size_t kurve_punkte_ = 0;
    std::pair<double, double> kurve_letzter_;
};

}  // namespace zarello
