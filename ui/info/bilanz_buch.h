// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "bilanz.h"
#include "rekorde.h"
#include "spiel.h"

namespace zarello {

// Keeps the balance of the current game and the all-time records for the whole run, also
// while the balance window is closed or was never opened. The records file is read only
// when the first roll is settled or the window first asks for it, so that a program whose
// player never looks costs nothing at start-up.
class Bilanz_Buch : public QObject {
    Q_OBJECT
public:
    explicit Bilanz_Buch(QString rekorde_pfad = Rekorde::Standard_Pfad(),
                         QObject* parent = nullptr);
    ~Bilanz_Buch() override;

    const Bilanz& Spiel() const { return bilanz_; }
    const Rekorde& Bestwerte();
    // Rolls of this game after everything was lost: the balance counts them, the main
    // window's game number does not.
    int Ohne_Spielnummer() const { return ohne_spielnummer_; }

public slots:
    // One settled roll: the state after the evaluation and before the settlement.
    void Wurf(const zarello::Spielstand& vor_abrechnung, zarello::Ergebnis ergebnis);
    // A new game has started.
    void Neues_Spiel();

public:
    // A kept game was taken up again: its balance as it was.
    void Spiel_Herstellen(const Bilanz_Daten& daten);

signals:
    void geaendert();

private:
    Rekorde& Laden();

    QString rekorde_pfad_;
    std::unique_ptr<Rekorde> rekorde_;
    Bilanz bilanz_;
    int ohne_spielnummer_ = 0;
};

}  // namespace zarello
