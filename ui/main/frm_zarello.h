#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include "anzeige.h"
#include "info_fenster.h"
#include "spielstand.h"
#include "wuerfel.h"
#include "zeichenflaeche.h"

class QAction;
class QEventLoop;

namespace zarello {

class Farb_Knopf;
class Feld_Knopf;
class Hintergrund;

// The game's main window: the board, the displays, the menus and the roll.
class frm_Zarello : public QMainWindow, public Anzeige {
    Q_OBJECT
public:
    explicit frm_Zarello(QWidget* parent = nullptr);
    ~frm_Zarello() override;

    const Spielstand& Stand() const { return s_; }
    // For tests that need a game state no few clicks reach (a credit near the bank's limit).
    Spielstand& Stand_Aendern() { return s_; }
    const Zeichenflaeche& Flaeche() const { return flaeche_; }
    Info_Fenster& Infos() { return infos_; }
    bool Wurf_Laeuft() const { return wurf_laeuft_; }

    // Centres the window on its screen by its outer size; again once the window is on
    // screen if its frame turns out to differ.
    void Zentrieren();

    // For tests: the source of the dice draws, and a simulated clock. With the clock
    // simulated, every wait handles pending events once, calls beim_warten and then
    // lets the time pass at once.
    void Wuerfel_Quelle(Gleichverteilung quelle) { quelle_ = std::move(quelle); }
    void Zeit_Simulieren(std::function<void()> beim_warten);

    // Anzeige
    void Kredit_Text(const std::string& text) override;
    void Gewinn_Text(const std::string& text) override;
    void Einsatz_Text(const std::string& text) override;
    void Spiel_Nr_Text(const std::string& text) override;
    void Feld_Text(Feldindex k, const std::string& text) override;
    void Meldung(const std::string& text) override;
    void Verlauf_Text(int reihe, int wuerfel, const std::string& text) override;
    void Verlauf_Farbe(int reihe, int wuerfel, Farbe farbe) override;
    void Skala_Text(const std::string& text) override;
    void Achsen_Zeichnen() override;
    void Balken_Zeichnen(int zahl, int hoehe) override;
    void Balken_Loeschen(int zahl, int hoehe) override;
    void Alle_Balken_Loeschen() override;

    // What pointing at field k shows: its numbers, area, stake, and what the stake may
    // win with the probability of each outcome.
    QString Feld_Tipp(Feldindex k) const;

    // The roll behind "Würfeln".
    void Wurf_Runde();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    using Zeitpunkt = double;  // seconds on a monotonic clock

    void Steuerelemente_Anlegen();
    void Menue_Anlegen();
    void Tab_Reihenfolge();

    // Handlers.
    void Feld_Klick(Feldindex k);
    void Feld_Rechts(Feldindex k);
    void Loesch_Klick();
    void Neu_Klick();
    void Hintergrund_Klick();
    void Neu_Gezeigt();

    void Aufforderung();
    Zeitpunkt Jetzt() const;
    // Waits until more than grenze seconds have passed since t0, handling window events
    // meanwhile. False when the roll was abandoned or the program is ending: the caller
    // then returns at once.
    bool Warten(Zeitpunkt t0, double grenze);
    bool Feld_Blinken(Feldindex k);
    bool Titel_Blinken();

    Spielstand s_;
    Zeichenflaeche flaeche_;
    Info_Fenster infos_;
    Gleichverteilung quelle_ = [] { return Programm_Generator()(); };

    Hintergrund* hintergrund_ = nullptr;
    QLabel* lbl_oben_ = nullptr;
    QLineEdit* txt_Spiel_Nr_ = nullptr;
    QPushButton* cmd_Wuerfeln_ = nullptr;
    Farb_Knopf* cmd_Loesch_ = nullptr;
    QLineEdit* txt_Einsatz_ = nullptr;
    QLineEdit* txt_Gewinn_ = nullptr;
    QLineEdit* txt_Kredit_ = nullptr;
    std::array<QLabel*, 4> lbl_w_{};  // 1 to 3
    QLabel* lbl_scala_ = nullptr;
    std::array<Feld_Knopf*, 81> cmd_Feld_{};
    std::array<std::array<QLineEdit*, 4>, 13> txt_Wurf_{};  // [1..12][1..3]

    bool wurf_laeuft_ = false;
    bool abgebrochen_ = false;
    bool beendet_ = false;
    bool expose_beobachtet_ = false;
    QSize zentriert_fuer_;  // outer size the window was centred for
    QEventLoop* warteschleife_ = nullptr;

    bool zeit_simuliert_ = false;
    std::function<void()> beim_warten_;
    double simulierte_zeit_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace zarello
