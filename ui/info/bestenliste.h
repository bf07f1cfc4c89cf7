// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "rekorde.h"

class QLabel;

namespace zarello {

// The ten best games of all runs as a small table: the day, the highest credit, and how many
// rolls a broken bank took. Every row is there from the start, so the table keeps its size
// as games are added; each cell tells a screen reader its column with its value.
class Bestenliste : public QWidget {
    Q_OBJECT
public:
    explicit Bestenliste(QWidget* parent = nullptr);
    void Zeigen(const std::vector<Rekorde::Bestes_Spiel>& beste);

private:
    struct Zeile {
        QLabel *platz, *tag, *kredit, *sprengung;
    };
    std::array<Zeile, Rekorde::Bestenplaetze> zeilen_{};
    QLabel* leer_ = nullptr;
};

}  // namespace zarello
