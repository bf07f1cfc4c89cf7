// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>

#include "zeichenflaeche.h"

namespace zarello {

// The main window's client area: shows the persistent drawing surface and reports clicks on
// the background (anywhere no control takes the click).
class Hintergrund : public QWidget {
public:
    Hintergrund(const Zeichenflaeche& zeichnung, std::function<void()> klick, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    const Zeichenflaeche& zeichnung_;
    std::function<void()> klick_;
    bool gedrueckt_ = false;
};

// A label takes its own clicks, so that they do not count as clicks on the background.
class Etikett : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// The solid black square behind the board; clicks on it go to the background.
class Schwarzes_Quadrat : public QWidget {
public:
    explicit Schwarzes_Quadrat(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace zarello
