// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

namespace zarello {

class frm_Regeln;
class frm_hbw;
class frm_Erwart;
class frm_Werbung;
class frm_Bilanz;
class Bilanz_Buch;

// The information windows of the game: dice information, rules, expected values, about and
// the balance. Each is created on first use and afterwards shown and hidden; closing one
// with its close box destroys it, and its next use creates it afresh.
class Info_Fenster : public QObject {
    Q_OBJECT
public:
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

    // The balance of the current game and the records, kept also while the balance window
    // is closed or was never opened.
    Bilanz_Buch& Buch() const { return *buch_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    template <class Fenster>
    Fenster* Laden(QPointer<Fenster>& zeiger);
    template <class Fenster>
    void Zeigen(QPointer<Fenster>& zeiger);

    QPointer<frm_Regeln> regeln_;
    QPointer<frm_hbw> hbw_;
    QPointer<frm_Erwart> erwart_;
    QPointer<frm_Werbung> werbung_;
    QPointer<frm_Bilanz> bilanz_;
    Bilanz_Buch* buch_;
};

}  // namespace zarello
