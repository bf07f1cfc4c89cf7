// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace zarello {

// The all-time records of the player, kept in a settings file in the user's configuration
// folder. Every change is written at once, so a crash or a kill loses nothing. A missing,
// unreadable, unwritable or corrupt file never stops the game: the records are then kept
// for this run only, Hinweis() says so in plain words, and a corrupt file is renamed aside
// instead of being overwritten.
class Rekorde {
    Q_DECLARE_TR_FUNCTIONS(Rekorde)
public:
    struct Werte {
        qint64 spiele = 0;            // games with at least one roll
        qint64 wuerfe = 0;            // settled rolls
        qint64 gesprengt = 0;         // broken banks
        qint64 hoechster_kredit = 0;  // highest credit after a roll; 0 before the first roll
        qint64 wenigste_wuerfe = 0;   // fewest rolls to break the bank; 0 while never broken
    };

    // "zarello/rekorde.ini" in the user's configuration folder (XDG_CONFIG_HOME, by default
    // ~/.config).
    static QString Standard_Pfad();

    // Reads the records from `pfad`; never fails, see Hinweis().
    explicit Rekorde(QString pfad = Standard_Pfad());

    // One settled roll: the credit it left (before a broken bank starts the new game), whether
    // it broke the bank, and which roll of its game it was (1 for the first).
    void Wurf(qint64 kredit, bool bank_gesprengt, int wurf_im_spiel);

    const Werte& Stand() const { return werte_; }
    const QString& Pfad() const { return pfad_; }

    // Empty while reading and every saving worked; otherwise what went wrong, for the player.
    QString Hinweis() const;
    bool Gespeichert() const { return lesefehler_.isEmpty() && speicherfehler_.isEmpty(); }

private:
    enum class Datei { Fehlt, Gut, Unlesbar, Beschaedigt };
    Datei Lesen(Werte& werte) const;
    bool Beiseitelegen();
    void Aendern(const std::function<void(Werte&)>& aenderung);

    QString pfad_;
    QString beiseite_;  // where a corrupt file was put
    Werte werte_;
    QString lesefehler_;      // set once at start: the file could not be read or was corrupt
    QString speicherfehler_;  // the last attempt to save failed
    bool schreiben_ = true;   // false: an unreadable file is never written over
};

}  // namespace zarello
