// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace zarello {

class Bilanz;
class Bilanz_Buch;
class Bestenliste;

// The line chart of the current game: the credit after each roll and the expected credit,
// from the start credit to the last roll. However long the game, the whole of it fits the
// width; the lines are drawn smoothed, so that they look like lines at every scale, and a
// game longer than the chart is wide is drawn through the range of each pixel column, so
// that drawing takes time in proportion to the width rather than to the number of rolls.
class Bilanz_Diagramm : public QWidget {
    Q_OBJECT
public:
    explicit Bilanz_Diagramm(const Bilanz& bilanz, QWidget* parent = nullptr);
    QSize sizeHint() const override;

    // Colours of the two lines.
    static QColor Kreditfarbe();
    static QColor Erwartungsfarbe();

    // The plot area inside the axes, in logical pixels, for the current game.
    QRect Flaeche() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Masstab {
        double tief, hoch, y_schritt;  // value range and step of the credit scale
        int x_ende;                    // rolls at the right end
        double x_schritt;              // step of the roll scale
        QRect flaeche;                 // plot area
    };
    Masstab Masstab_Berechnen() const;

    const Bilanz& bilanz_;
};

// The balance window: the player's own game against the odds, and the all-time records.
// Shows the current state when it is created and follows every change of the book.
class frm_Bilanz : public QWidget {
    Q_OBJECT
public:
    explicit frm_Bilanz(Bilanz_Buch& buch, QWidget* parent = nullptr);

    Bilanz_Diagramm* Diagramm() const { return diagramm_; }

public slots:
    void Aktualisieren();

private:
    static void Etikett_Merken(QLabel& wert, const QString& etikett);
    void Werte_Benennen();

    Bilanz_Buch& buch_;
    Bilanz_Diagramm* diagramm_;
    // Return per chip: diagonal and other fields; staked, actual, expected.
    std::array<std::array<QLabel*, 3>, 2> ertrag_{};
    std::array<QLabel*, 5> zaehlung_{};
    std::array<QLabel*, 10> gefallen_{};  // 1 to 9
    std::array<QLabel*, 10> erwartet_{};  // 1 to 9
    std::array<QLabel*, 5> rekorde_{};
    Bestenliste* bestenliste_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QLabel* wuerfe_name_ = nullptr;
};

}  // namespace zarello
