// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace zarello {

class frm_Regeln;
class frm_hbw;
class frm_Erwart;
class frm_Werbung;
class frm_Bilanz;
class Bilanz_Buch;

// The information windows of the game: dice information, rules, expected values, about and
// the balance. Each is created on first use and afterwards shown and hidden; closing one
// with its close box destroys it, and its next use creates it afresh. A window opens where
// the player left it last time (kept in the program's settings), on the screen the player
// has now; the first time beside the main window, off its menu bar and board. A window
// larger than the screen scrolls.
class Info_Fenster : public QObject {
    Q_OBJECT
public:
    // The windows over the balance `buch`, which the game keeps and which outlives them.
    explicit Info_Fenster(Bilanz_Buch& buch, QObject* parent = nullptr);
    // The windows on their own, over a balance of their own.
    explicit Info_Fenster(QObject* parent = nullptr);
    ~Info_Fenster() override;  // closes and destroys every window

    // Show one window (modeless); a visible one is brought to the front.
    void Regeln_Zeigen();
    void Hbw_Zeigen();
    void Erwart_Zeigen();
    void Werbung_Zeigen();
    void Bilanz_Zeigen();

    // Hides the dice information, rules, expected values and about windows, in that order.
    // A window that does not exist yet is created hidden. Then hides the balance window,
    // if it exists.
    void Alle_Verbergen();

    // Closes and destroys every window, the balance window too.
    void Alle_Schliessen();

    // The windows as they exist now (null when not created or closed).
    frm_Regeln* Regeln() const;
    frm_hbw* Hbw() const;
    frm_Erwart* Erwart() const;
    frm_Werbung* Werbung() const;
    frm_Bilanz* Bilanz_Fenster() const;

    // The balance the balance window shows.
    Bilanz_Buch& Buch() const { return buch_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    bool Ist_Info_Fenster(const QWidget* w) const;
    void Fokus_Zurueck();

    template <class Fenster>
    Fenster* Laden(QPointer<Fenster>& zeiger);
    template <class Fenster>
    void Zeigen(QPointer<Fenster>& zeiger);
    void Platzieren(QWidget& fenster);
    static void Ort_Merken(QWidget& fenster);

    QPointer<frm_Regeln> regeln_;
    QPointer<frm_hbw> hbw_;
    QPointer<frm_Erwart> erwart_;
    QPointer<frm_Werbung> werbung_;
    QPointer<frm_Bilanz> bilanz_;
    std::unique_ptr<Bilanz_Buch> eigenes_buch_;
    Bilanz_Buch& buch_;
    QPointer<QWidget> zurueck_;  // where the focus was before an information window opened
};

}  // namespace zarello
