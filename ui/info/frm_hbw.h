// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>
#include <QAction>
#include <QStringList>
#include <QWidget>
#include <cstdint>

namespace zarello {

// The lines printed in the dice window: 1 German, otherwise English. An empty string is
// an empty line.
QStringList Hbw_Zeilen(int sprache);
// The paragraphs of those lines, as a screen reader reads them: the lines between two
// empty lines joined, runs of blanks made one.
QStringList Hbw_Absaetze(int sprache);
// The same lines as one text for screen readers, without the empty lines at either end.
QString Hbw_Text(int sprache);

// The dice information window: a menu bar to choose the language and, below it, the
// description of the dice printed line by line on the window's background.
class frm_hbw : public QWidget {
    Q_OBJECT
public:
    explicit frm_hbw(QWidget* parent = nullptr);

    // 1 German, 2 English; whenever the window is created, the program's language (German
    // unless the program runs in English).
    std::int16_t Sprache() const { return sprache_; }

    QAction* mnu_deutsch() const { return mnu_deutsch_; }
    QAction* mnu_englisch() const { return mnu_englisch_; }
    // The client area below the menu bar, on which the text is printed.
    QWidget* Druckbereich() const { return druckbereich_; }

private:
    void Sprache_Waehlen(std::int16_t sprache);

    std::int16_t sprache_ = 1;
    QAction* mnu_deutsch_;
    QAction* mnu_englisch_;
    QWidget* druckbereich_;
};

// The accessibility factory for the printed text of frm_hbw (registered by Zugang_Anmelden).
QAccessibleInterface* Hbw_Zugang_Erzeugen(const QString& klasse, QObject* objekt);

}  // namespace zarello
