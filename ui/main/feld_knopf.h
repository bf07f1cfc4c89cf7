// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <functional>
#include <vector>

#include "farb_knopf.h"
#include "typen.h"

class QAccessibleInterface;

namespace zarello {

// The board's fields for screen readers: a push button whose description (its odds and
// keys) is written when asked for (registered by Zugang_Anmelden).
QAccessibleInterface* Feld_Zugang_Erzeugen(const QString& klasse, QObject* objekt);

// Where the fields' tooltip has lain lately, on the screen. When the tooltip closes or moves,
// the window system uncovers the part of the main window it covered; the main window asks
// here whether an uncovered part was covered by nothing but the tooltip.
class Tipp_Spur : public QObject {
    Q_OBJECT
public:
    Tipp_Spur();

    // The tooltip window lies at `ort` now (screen coordinates); it is watched for hiding.
    void Belegt(QWidget* tipp, const QRect& ort);
    // Whether `bereich` (screen coordinates) lies wholly where the tooltip lies or lay
    // within the last moment.
    bool Nur_Tipp(const QRegion& bereich);

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void Verlassen();

    struct Ort {
        QRect rect;
        qint64 verlassen;  // ms on uhr_ when the tooltip left it; Belegt_Jetzt while it lies there
    };
    static constexpr qint64 Belegt_Jetzt = -1;
    std::vector<Ort> orte_;
    QElapsedTimer uhr_;
    QPointer<QWidget> beobachtet_;
};

// A field of the board. The arrow keys ask for the neighbouring field; Backspace, Delete
// and minus ask to take a chip back, as the right mouse button does. Pointing at the
// field, or Ctrl+F1 on the focused field, shows what its stake may win, in a tooltip placed
// off the board; the accessible description says the same.
class Feld_Knopf : public Farb_Knopf {
    Q_OBJECT
public:
    Feld_Knopf(Feldindex k, QWidget* parent);

    // The accessible name: column, row and stake ("Spalte 3, Reihe 5: 20"), built when a screen
    // reader asks; Name_Erneuern tells screen readers that it changed.
    QString Name() const;
    void Name_Erneuern();
    // The source of what the field may win; asked whenever it is shown.
    void Tipp_Quelle(std::function<QString(Feldindex)> quelle);
    // The accessible description: what the field may win now and how to play it. Screen
    // readers get it from the field's accessible interface, built each time they ask.
    QString Beschreibung() const;
    // Tells screen readers that the description changed; called whenever the stake on the
    // field changes.
    void Beschreibung_Erneuern();
    // Shows what the field may win beside the field, as pointing at it does.
    void Tipp_Zeigen();
    // The tooltip keeps off `brett` where the screen leaves room, and notes its places in
    // `spur`.
    void Tipp_Ort(const QWidget* brett, Tipp_Spur* spur) {
        brett_ = brett;
        spur_ = spur;
    }
    // Where a tooltip of size `groesse` goes: beside the board, beside the main window, or
    // below or above it; of these places on the screen the first that hides none of the board,
    // the message, the game number, the money displays and the buttons, else the one that
    // hides the least of them.
    QRect Tipp_Platz(const QSize& groesse) const;

signals:
    void nachbarGewuenscht(zarello::Feldindex k);
    // The right mouse button or a take-back key.
    void zuruecknehmenGewuenscht();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Tipp_Anzeigen(const QPoint& wo);

    Feldindex k_;
    std::function<QString(Feldindex)> tipp_;
    const QWidget* brett_ = nullptr;
    Tipp_Spur* spur_ = nullptr;
    bool tipp_gewuenscht_ = false;  // Ctrl+F1 pressed; the tip shows on its release
};

}  // namespace zarello
