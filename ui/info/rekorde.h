// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace zarello {

// The all-time records of the player, kept in a small INI file in the user's configuration
// folder. Every change is written at once, so a crash or a kill loses nothing. A missing,
// unreadable, unwritable or corrupt file never stops the game: the records are then kept
// for this run, Hinweis() says so in plain words, and a corrupt file is renamed aside
// instead of being overwritten.
//
// The file is read, changed and replaced under one lock (flock on "<file>.lock"), so that
// copies of the game running at the same time all count. Counts that could not be written
// are kept and written with the next change that succeeds. The last line of the file is a
// checksum of everything before it, so a cut or altered file is told from a good one; lines
// that are not the game's are kept byte for byte.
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

    // One of the best games: the highest credit it reached, how many rolls it took to break
    // the bank (0 while unbroken), and the day of its last roll.
    struct Bestes_Spiel {
        quint64 kennung = 0;  // tells the games apart, so a running game keeps its one line
        qint64 hoechster_kredit = 0;
        qint64 wuerfe_bis_sprengung = 0;
        QDate datum;
        bool operator==(const Bestes_Spiel&) const = default;
    };
    // The best games, best first: broken banks before the others, a faster break before a
    // slower one; then the higher credit, then the earlier day.
    static constexpr int Bestenplaetze = 10;
    static bool Besser(const Bestes_Spiel& a, const Bestes_Spiel& b);

    // A file larger than this is not a records file: it is set aside as damaged.
    static constexpr qint64 Groesste_Datei = 256 * 1024;
    // How long a change waits for another copy of the game holding the lock.
    static constexpr int Sperre_Warten_ms = 1000;

    // "zarello/rekorde.ini" in the user's configuration folder: XDG_CONFIG_HOME when it is an
    // absolute path, else HOME's (or, without HOME, the account's home folder's) ".config".
    // Empty when there is no such folder.
    static QString Standard_Pfad();

    // Reads the records from `pfad` (an empty path keeps them for this run only); never fails,
    // see Hinweis(). Temporary files left beside it by an interrupted write are removed.
    explicit Rekorde(QString pfad = Standard_Pfad());

    // One settled roll: the credit it left (before a broken bank starts the new game), whether
    // it broke the bank, and which roll of its game it was (1 for the first).
    void Wurf(qint64 kredit, bool bank_gesprengt, int wurf_im_spiel);

    const Werte& Stand() const { return werte_; }
    const std::vector<Bestes_Spiel>& Beste_Spiele() const { return beste_; }
    const QString& Pfad() const { return pfad_; }

    // Empty while reading and every saving worked; otherwise what went wrong, for the player.
    QString Hinweis() const;
    bool Gespeichert() const {
        return lesefehler_.isEmpty() && speicherfehler_.isEmpty() && beschaedigt_.isEmpty();
    }

private:
    void Speichern();
    bool Beiseitelegen(QString& beiseite);

    QString pfad_;
    Werte gelesen_;  // what the file held when it was last read or written
    Werte offen_;    // changes of this run not yet in the file
    Werte werte_;    // gelesen_ and offen_ together: what the player sees
    std::vector<Bestes_Spiel> beste_gelesen_;  // the best games as last read or written
    std::vector<Bestes_Spiel> beste_offen_;    // games of this run not yet in the file
    std::vector<Bestes_Spiel> beste_;          // both together, best first
    Bestes_Spiel spiel_;                       // the game being played
    QString lesefehler_;      // set once at start: the file could not be read or was corrupt
    QString beschaedigt_;     // the file was found corrupt during play and set aside
    QString speicherfehler_;  // the last attempt to save failed
    bool schreiben_ = true;   // false: an unreadable file is never written over
};

}  // namespace zarello
