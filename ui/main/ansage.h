// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

#include <QLabel>

namespace zarello {

// A label that paints nothing: its text exists only for screen readers, which read a
// label's text as its name.
class Stummes_Etikett : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {}
};

// Tells a screen reader something it should say at once, without moving the focus: the
// outcome of a roll, a message of the game. Screen readers on AT-SPI read a notification
// (the label inside it) the moment it is shown; Qt before 6.8 has no announcement event of
// its own. The widget shows nothing on screen.
// The widget reaches screen readers as a notification through the accessibility factory
// Ansage_Zugang (registered by Zugang_Anmelden).
class Ansage : public QWidget {
    Q_OBJECT
public:
    explicit Ansage(QWidget* parent);

    void Sprechen(const QString& text);
    // The last text spoken.
    QString Text() const;

signals:
    void gesprochen(const QString& text);

private:
    QLabel* text_;
};

// The accessibility factory for Ansage.
QAccessibleInterface* Ansage_Zugang(const QString& klasse, QObject* objekt);
// The board's read-only displays as read-only text for screen readers (registered by
// Zugang_Anmelden).
QAccessibleInterface* Anzeige_Zugang_Erzeugen(const QString& klasse, QObject* objekt);

}  // namespace zarello
