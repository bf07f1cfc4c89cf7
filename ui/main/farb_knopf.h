// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPushButton>

class QPainter;

namespace zarello {

// The focus mark of the board window's buttons: a black ring with a white ring inside it,
// both one pixel wide, along the inside of `r`.
void Fokus_Rahmen_Zeichnen(QPainter& p, const QRect& r);

// A push button that Enter clicks as well as Space, as on the game's original platform:
// with the focus on a field, Space or Enter places a chip at once. Space with a modifier
// does nothing. The focus is marked however it came to the button.
class Eingabe_Knopf : public QPushButton {
    Q_OBJECT
public:
    explicit Eingabe_Knopf(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A push button that paints its own face in a flat background colour, so the colour
// shows exactly in every widget style. It reports a press of the right mouse button,
// which a push button otherwise ignores.
class Farb_Knopf : public Eingabe_Knopf {
    Q_OBJECT
public:
    explicit Farb_Knopf(QWidget* parent = nullptr);

    QColor Hintergrund() const { return hintergrund_; }
    void Hintergrund_Setzen(const QColor& farbe);

signals:
    void rechtsGedrueckt();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor hintergrund_{Qt::lightGray};
};

}  // namespace zarello
