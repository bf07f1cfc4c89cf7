// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>

#include "textfeld.h"
#include "typen.h"

namespace zarello {

class Ansage;
class Farb_Knopf;
class Feld_Knopf;

// The controls of the main window's client area, by their names in the game.
struct Steuerelemente {
    QWidget* Shape1 = nullptr;  // the black square behind the board
    QLabel* lbl_oben = nullptr;
    Textfeld* txt_Spiel_Nr = nullptr;
    QPushButton* cmd_Wuerfeln = nullptr;
    Farb_Knopf* cmd_Loesch = nullptr;
    Textfeld* txt_Einsatz = nullptr;
    Textfeld* txt_Gewinn = nullptr;
    Textfeld* txt_Kredit = nullptr;
    std::array<QLabel*, 4> lbl_w{};  // 1 to 3
    QLabel* lbl_scala = nullptr;
    std::array<Feld_Knopf*, 81> cmd_Feld{};
    std::array<std::array<Textfeld*, 4>, 13> txt_Wurf{};  // [1..12][1..3]
    // For screen readers only, nothing on screen: what they announce, and the chart as text.
    Ansage* ansage = nullptr;
    QLabel* diagramm_text = nullptr;
};

// Places every control of the board window on `flaeche` (the client area), at its place,
// size, colours and font, and sets the order of the Tab key.
Steuerelemente Steuerelemente_Anlegen(QWidget& flaeche);

// The controls the display adapter writes to: the money and game number displays, the
// fields' captions, the message, the history, the chart's scale and its text for screen
// readers.
struct Anzeige_Steuerelemente {
    QLabel* lbl_oben = nullptr;
    Textfeld* txt_Spiel_Nr = nullptr;
    Textfeld* txt_Einsatz = nullptr;
    Textfeld* txt_Gewinn = nullptr;
    Textfeld* txt_Kredit = nullptr;
    QLabel* lbl_scala = nullptr;
    std::array<Feld_Knopf*, 81> cmd_Feld{};
    std::array<std::array<Textfeld*, 4>, 13> txt_Wurf{};
    QLabel* diagramm_text = nullptr;
};
Anzeige_Steuerelemente Fuer_Anzeige(const Steuerelemente& st);

// The controls the roll touches: the fields it flashes, the dice's value labels, and the
// client area, whose pointer shows that a roll runs.
struct Wurf_Steuerelemente {
    QWidget* flaeche = nullptr;
    std::array<Feld_Knopf*, 81> cmd_Feld{};
    std::array<QLabel*, 4> lbl_w{};  // 1 to 3
};
Wurf_Steuerelemente Fuer_Wurf(const Steuerelemente& st);

// The text of a label and its accessible name: what the label is for, then its text, so
// that a screen reader reads both ("Würfel 1: 5").
void Etikett_Text(QLabel& l, const QString& wofuer, const QString& text);

// What the message label, the scale label and the value label of die w are for.
QString Name_Meldung();
QString Name_Skala();
QString Name_Wuerfel(int w);

// What a screen reader calls field k: its column and row and the stake on it.
QString Feld_Name(Feldindex k, const QString& satz);

// Text and background colour of a label.
void Etikett_Farben(QLabel& l, Farbe hintergrund, Farbe text);

// Background of a text box, with black text on it.
void Textfeld_Farbe(Textfeld& t, Farbe hintergrund);

// Colours of the window, the dice and the value labels.
inline constexpr Farbe Fensterfarbe = RGB(0, 0, 64);
inline constexpr Farbe Wuerfelfarbe[4] = {0, RGB(0, 0, 255), RGB(255, 0, 0), RGB(149, 149, 149)};

// The client area in twips, and the strip at its left that holds every drawn figure
// (emblem, chart, dice): only that strip needs an image of its own.
inline constexpr int Client_Breite = 9480;
inline constexpr int Client_Hoehe = 7365;
inline constexpr int Zeichenstreifen_Breite = 1620;

}  // namespace zarello
