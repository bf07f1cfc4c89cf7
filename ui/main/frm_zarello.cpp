#include "frm_zarello.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "brett.h"
#include "farb_knopf.h"
#include "feld_knopf.h"
#include "schrift.h"
#include "spiel.h"
#include "twips.h"
#include "zeichnungen.h"

namespace zarello {

namespace {

constexpr Farbe Fensterfarbe = RGB(0, 0, 64);
constexpr int Client_Breite = 9480;
constexpr int Client_Hoehe = 7365;
// The figures (emblem, chart, dice) all lie left of this line; only that strip of the
// client area needs an image of its own.
constexpr int Zeichen_Breite = 1620;
constexpr Farbe Blinkfarbe_1 = RGB(200, 0, 200);
constexpr Farbe Blinkfarbe_2 = RGB(255, 255, 0);
constexpr Farbe Wuerfelfarbe[4] = {0, RGB(0, 0, 255), RGB(255, 0, 0), RGB(149, 149, 149)};
const QString Text_Aufforderung = QStringLiteral("Machen Sie Ihr Spiel!");
const QString Text_Titel = QStringLiteral("Zarello");

// A label takes its own clicks, so that they do not count as clicks on the background.
class Etikett : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
};

// The solid black square behind the board; clicks on it go to the background.
class Flaeche_Schwarz : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

void Farben_Setzen(QWidget* w, Farbe hintergrund, Farbe text) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, Qt_Farbe(text));
    w->setPalette(pal);
    Hintergrund_Setzen(*w, Qt_Farbe(hintergrund));
}

void Textfeld_Farbe(QLineEdit* t, Farbe hintergrund) {
    QPalette pal = t->palette();
    if (pal.color(QPalette::Base) == Qt_Farbe(hintergrund)) return;
    pal.setColor(QPalette::Base, Qt_Farbe(hintergrund));
    pal.setColor(QPalette::Text, Qt::black);
    t->setPalette(pal);
}

const char* Bereich_Name(Bereich b) {
    switch (b) {
    case Bereich::Diagonale: return "rotes Feld der Diagonale";
    case Bereich::Blau: return "blaues Feld";
    case Bereich::Uebrige: break;
    }
    return "übriges Feld";
}

QString Feld_Name(Feldindex k, int satz) {
    return QStringLiteral("Spalte %1, Reihe %2: %3").arg(Spalte(k)).arg(Reihe(k)).arg(satz);
}

}  // namespace

// The client area: shows the persistent drawing surface and takes clicks on the background.
class Hintergrund : public QWidget {
public:
    Hintergrund(const Zeichenflaeche& flaeche, std::function<void()> klick, QWidget* parent)
        : QWidget(parent), flaeche_(flaeche), klick_(std::move(klick)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        const QImage& bild = flaeche_.Bild();
        const QRect bild_rect(QPoint(0, 0), bild.deviceIndependentSize().toSize());
        for (const QRect& r : e->region()) {
            const QRect teil = r & bild_rect;
            if (!teil.isEmpty()) {
                const qreal dpr = bild.devicePixelRatio();
                p.drawImage(teil, bild,
                            QRectF(QPointF(teil.topLeft()) * dpr, QSizeF(teil.size()) * dpr));
            }
            for (const QRect& rest : QRegion(r).subtracted(bild_rect))
                p.fillRect(rest, Qt_Farbe(flaeche_.Hintergrundfarbe()));
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        gedrueckt_ = e->button() == Qt::LeftButton;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (gedrueckt_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            klick_();
        gedrueckt_ = false;
        e->accept();
    }

private:
    const Zeichenflaeche& flaeche_;
    std::function<void()> klick_;
    bool gedrueckt_ = false;
};

frm_Zarello::frm_Zarello(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      flaeche_(Groesse(Zeichen_Breite, Client_Hoehe), Fensterfarbe) {
    setObjectName(QStringLiteral("frm_Zarello"));
    setWindowTitle(QStringLiteral("Zarello"));

    hintergrund_ = new Hintergrund(
        flaeche_, [this] { Hintergrund_Klick(); }, this);
    hintergrund_->setObjectName(QStringLiteral("Hintergrund"));
    hintergrund_->setFixedSize(Groesse(Client_Breite, Client_Hoehe));
    hintergrund_->setFont(Schrift(8.25));
    setCentralWidget(hintergrund_);
    flaeche_.Bei_Aenderung([this](const QRectF& r) { hintergrund_->update(r.toAlignedRect()); });

    Menue_Anlegen();
    Steuerelemente_Anlegen();
    Tab_Reihenfolge();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        beendet_ = true;
        if (warteschleife_) warteschleife_->quit();
    });

    // Start-up: seed the dice, start a game, focus on the first field.
    Programm_Generator().Saeen(Uhr_Saat());
    Neues_Spiel(s_, *this);
    cmd_Feld_[0]->setFocus();
}

frm_Zarello::~frm_Zarello() {
    beendet_ = true;
    if (warteschleife_) warteschleife_->quit();
}

void frm_Zarello::Menue_Anlegen() {
    QMenuBar* leiste = menuBar();
    QMenu* spiel = leiste->addMenu(QStringLiteral("&Spiel"));
    spiel->setObjectName(QStringLiteral("mnu_Spiel"));
    QAction* neu = spiel->addAction(QStringLiteral("&neu"), this, &frm_Zarello::Neu_Klick);
    neu->setObjectName(QStringLiteral("mnu_neu"));
    QAction* ende = spiel->addAction(QStringLiteral("&beenden"), this, &QWidget::close);
    ende->setObjectName(QStringLiteral("mnu_exit"));

    struct Eintrag {
        const char* name;
        QString text;
        void (Info_Fenster::*zeigen)();
    };
    const Eintrag eintraege[] = {
        {"mnu_Regeln", QStringLiteral("&Regeln"), &Info_Fenster::Regeln_Zeigen},
        {"mnu_HubrikWuerfel", QStringLiteral("&Hubrik'sche Würfel"), &Info_Fenster::Hbw_Zeigen},
        {"mnu_Erwart", QStringLiteral("&Erwartungswerte"), &Info_Fenster::Erwart_Zeigen},
        {"mnu_Werbung", QStringLiteral("&Zarello"), &Info_Fenster::Werbung_Zeigen},
    };
    for (const Eintrag& e : eintraege) {
        QAction* a = leiste->addAction(e.text);
        a->setObjectName(QString::fromLatin1(e.name));
        connect(a, &QAction::triggered, this, [this, f = e.zeigen] { (infos_.*f)(); });
    }
}

void frm_Zarello::Steuerelemente_Anlegen() {
    QWidget* h = hintergrund_;
    auto etikett = [h](const char* name, QRect r, Farbe hinten, Farbe vorne,
                       Qt::Alignment ausrichtung) {
        auto* l = new Etikett(h);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r);
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(ausrichtung | Qt::AlignTop);
        Farben_Setzen(l, hinten, vorne);
        return l;
    };
    auto textfeld = [h](const char* name, QRect r, Farbe hinten, Qt::Alignment ausrichtung) {
        auto* t = new QLineEdit(h);
        t->setObjectName(QString::fromLatin1(name));
        t->setGeometry(r);
        t->setAlignment(ausrichtung | Qt::AlignVCenter);
        t->setTextMargins(0, 0, 0, 0);
        Textfeld_Farbe(t, hinten);
        return t;
    };

    auto* shape = new Flaeche_Schwarz(h);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setGeometry(Rechteck(2040, 360, 5415, 5415));
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape->setAttribute(Qt::WA_OpaquePaintEvent);

    lbl_oben_ = etikett("lbl_oben", Rechteck(7800, 360, 1335, 495), Fensterfarbe, RGB(255, 0, 0),
                        Qt::AlignLeft);
    txt_Spiel_Nr_ = textfeld("txt_Spiel_Nr", Rechteck(7800, 1050, 1335, 285), RGB(255, 255, 255),
                             Qt::AlignRight);
    txt_Spiel_Nr_->setAccessibleName(QStringLiteral("Spielnummer"));
    txt_Spiel_Nr_->setAccessibleDescription(QStringLiteral("Anzahl der gezählten Würfe"));

    cmd_Wuerfeln_ = new Eingabe_Knopf(h);
    cmd_Wuerfeln_->setText(QStringLiteral("Würfeln"));
    cmd_Wuerfeln_->setObjectName(QStringLiteral("cmd_Wuerfeln"));
    cmd_Wuerfeln_->setGeometry(Rechteck(7800, 5880, 1335, 615));
    cmd_Wuerfeln_->setFont(Schrift(12, true, true));
    connect(cmd_Wuerfeln_, &QPushButton::clicked, this, &frm_Zarello::Wurf_Runde);

    cmd_Loesch_ = new Farb_Knopf(h);
    cmd_Loesch_->setObjectName(QStringLiteral("cmd_Loesch"));
    cmd_Loesch_->setText(QStringLiteral("Löschen"));
    cmd_Loesch_->setGeometry(Rechteck(7800, 6720, 1335, 375));
    cmd_Loesch_->setFont(Schrift(9.75));
    cmd_Loesch_->Hintergrund_Setzen(Qt_Farbe(RGB(0, 255, 0)));
    connect(cmd_Loesch_, &QPushButton::clicked, this, &frm_Zarello::Loesch_Klick);

    struct Geld {
        const char* etikett;
        const char* feld;
        QString text;
        QString beschreibung;
        int links;
        int hoehe;
        QLineEdit** ziel;
    };
    const Geld geld[] = {
        {"lbl_Einsatz", "txt_Einsatz", QStringLiteral("Einsatz"),
         QStringLiteral("Summe der Einsätze auf allen Feldern"), 2160, 330, &txt_Einsatz_},
        {"lbl_Gewinn", "txt_Gewinn", QStringLiteral("Gewinn"),
         QStringLiteral("Auszahlung des letzten Wurfs"), 3960, 345, &txt_Gewinn_},
        {"lbl_Kredit", "txt_Kredit", QStringLiteral("Kredit"), QStringLiteral("Ihr Guthaben"), 5760,
         345, &txt_Kredit_},
    };
    const QFont gross = Schrift(12);
    for (const Geld& g : geld) {
        QLabel* l = etikett(g.etikett, Rechteck(g.links, 6480, 1575, 255), Fensterfarbe,
                            RGB(128, 128, 128), Qt::AlignLeft);
        l->setText(g.text);
        QLineEdit* t = textfeld(g.feld, Rechteck(g.links, 6720, 1575, g.hoehe), RGB(128, 128, 128),
                                Qt::AlignRight);
        t->setFont(gross);
        t->setText(g.text);
        t->setAccessibleName(g.text);
        t->setAccessibleDescription(g.beschreibung);
        *g.ziel = t;
    }

    const QFont ziffern = Schrift(13.5, true);
    const Farbe wert_farbe[4] = {0, RGB(0, 0, 255), RGB(255, 0, 0), RGB(255, 0, 255)};
    for (int w = 1; w <= 3; ++w) {
        const QByteArray name = "lbl_w" + QByteArray::number(w);
        lbl_w_[w] = etikett(name.constData(), Rechteck(240 + 480 * (w - 1), 6120, 375, 375),
                            Fensterfarbe, wert_farbe[w], Qt::AlignHCenter);
        lbl_w_[w]->setFont(ziffern);
        lbl_w_[w]->setAccessibleName(QStringLiteral("Würfel %1").arg(w));
    }
    lbl_scala_ = etikett("lbl_scala", Rechteck(240, 5640, 1335, 255), Fensterfarbe,
                         RGB(255, 255, 0), Qt::AlignLeft);
    lbl_scala_->setAccessibleName(QStringLiteral("Skala"));

    for (Feldindex k = 0; k < Anzahl_Felder; ++k) {
        auto* knopf = new Feld_Knopf(k, h);
        knopf->setObjectName(QStringLiteral("cmd_Feld_%1").arg(k));
        knopf->setProperty("Index", k);
        knopf->setGeometry(
            Rechteck(2160 + 600 * (Spalte(k) - 1), 5280 - 600 * (Reihe(k) - 1), 375, 375));
        knopf->Hintergrund_Setzen(Qt_Farbe(Feld_Farbe(k)));
        knopf->setAccessibleName(Feld_Name(k, 0));
        knopf->setAccessibleDescription(
            QStringLiteral("Linke Maustaste setzt einen Jeton, rechte nimmt einen zurück"));
        knopf->Tipp_Quelle([this](Feldindex i) { return Feld_Tipp(i); });
        connect(knopf, &QPushButton::clicked, this, [this, k] { Feld_Klick(k); });
        connect(knopf, &Farb_Knopf::rechtsGedrueckt, this, [this, k] { Feld_Rechts(k); });
        connect(knopf, &Feld_Knopf::nachbarGewuenscht, this,
                [this](Feldindex n) { cmd_Feld_[n]->setFocus(Qt::OtherFocusReason); });
        cmd_Feld_[k] = knopf;
    }

    for (int i = 0; i < 9; ++i) {
        const QString zahl = QString::number(i + 1);
        QLabel* sp = etikett("lbl_Spalte", Rechteck(2160 + 600 * i, 5760, 255, 375), Fensterfarbe,
                             RGB(0, 255, 0), Qt::AlignRight);
        sp->setObjectName(QStringLiteral("lbl_Spalte_%1").arg(i));
        sp->setText(zahl);
        sp->setFont(ziffern);
        QLabel* re = etikett("lbl_Reihe", Rechteck(1680, 5280 - 600 * i, 255, 375), Fensterfarbe,
                             RGB(0, 255, 0), Qt::AlignRight);
        re->setObjectName(QStringLiteral("lbl_Reihe_%1").arg(i));
        re->setText(zahl);
        re->setFont(ziffern);
    }

    for (int r = 1; r <= 12; ++r) {
        for (int w = 1; w <= 3; ++w) {
            QLineEdit* t =
                textfeld("txt_Wurf", Rechteck(7800 + 480 * (w - 1), 1440 + 360 * (r - 1), 375, 285),
                         RGB(255, 255, 255), Qt::AlignHCenter);
            t->setObjectName(QStringLiteral("txt_Wurf_%1_%2").arg(r).arg(w));
            t->setAccessibleName(QStringLiteral("Verlauf Reihe %1, Würfel %2").arg(r).arg(w));
            txt_Wurf_[r][w] = t;
        }
    }
    lbl_oben_->setAccessibleName(QStringLiteral("Meldung"));
    lbl_oben_->setAccessibleDescription(QStringLiteral("Meldungen des Spiels"));
    cmd_Wuerfeln_->setAccessibleDescription(
        QStringLiteral("Würfelt mit den Einsätzen auf dem Brett"));
    cmd_Loesch_->setAccessibleDescription(QStringLiteral("Nimmt alle Einsätze vom Brett"));
}

void frm_Zarello::Tab_Reihenfolge() {
    std::vector<QWidget*> folge;
    for (Feldindex k = 0; k <= 17; ++k) folge.push_back(cmd_Feld_[k]);
    for (Feldindex k = 19; k <= 80; ++k) folge.push_back(cmd_Feld_[k]);
    folge.insert(folge.end(), {txt_Einsatz_, txt_Gewinn_, txt_Kredit_, cmd_Feld_[18], cmd_Loesch_,
                               cmd_Wuerfeln_});
    for (int r = 12; r >= 1; --r) {
        for (int w = 1; w <= 3; ++w) folge.push_back(txt_Wurf_[r][w]);
    }
    folge.push_back(txt_Spiel_Nr_);
    for (std::size_t i = 1; i < folge.size(); ++i) setTabOrder(folge[i - 1], folge[i]);
}

void frm_Zarello::Zentrieren() {
    const QScreen* bildschirm = screen();
    if (!bildschirm) return;
    layout()->activate();  // the fixed size, before the window is first shown
    const QRect flaeche = bildschirm->geometry();
    zentriert_fuer_ = frameGeometry().size();
    move(flaeche.x() + (flaeche.width() - zentriert_fuer_.width()) / 2,
         flaeche.y() + (flaeche.height() - zentriert_fuer_.height()) / 2);
}

void frm_Zarello::Zeit_Simulieren(std::function<void()> beim_warten) {
    zeit_simuliert_ = true;
    beim_warten_ = std::move(beim_warten);
}

// ----- Anzeige -----

void frm_Zarello::Kredit_Text(const std::string& t) {
    txt_Kredit_->setText(QString::fromStdString(t));
}
void frm_Zarello::Gewinn_Text(const std::string& t) {
    txt_Gewinn_->setText(QString::fromStdString(t));
}
void frm_Zarello::Einsatz_Text(const std::string& t) {
    txt_Einsatz_->setText(QString::fromStdString(t));
}
void frm_Zarello::Spiel_Nr_Text(const std::string& t) {
    txt_Spiel_Nr_->setText(QString::fromStdString(t));
}

void frm_Zarello::Feld_Text(Feldindex k, const std::string& t) {
    Feld_Knopf* knopf = cmd_Feld_[k];
    const QString text = QString::fromStdString(t);
    if (knopf->text() == text) return;
    knopf->setText(text);
    knopf->setAccessibleName(Feld_Name(k, s_.Satz[k]));
}

void frm_Zarello::Meldung(const std::string& t) {
    lbl_oben_->setText(QString::fromStdString(t));
    // Screen readers read the message when it changes.
    QAccessibleEvent ereignis(lbl_oben_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ereignis);
}

void frm_Zarello::Verlauf_Text(int reihe, int wuerfel, const std::string& t) {
    txt_Wurf_[reihe][wuerfel]->setText(QString::fromStdString(t));
}

void frm_Zarello::Verlauf_Farbe(int reihe, int wuerfel, Farbe farbe) {
    Textfeld_Farbe(txt_Wurf_[reihe][wuerfel], farbe);
}

void frm_Zarello::Skala_Text(const std::string& t) {
    lbl_scala_->setText(QString::fromStdString(t));
}
void frm_Zarello::Achsen_Zeichnen() { zarello::Achsen_Zeichnen(flaeche_); }
void frm_Zarello::Balken_Zeichnen(int n, int h) { zarello::Balken_Zeichnen(flaeche_, n, h); }
void frm_Zarello::Balken_Loeschen(int n, int h) { zarello::Balken_Loeschen(flaeche_, n, h); }
void frm_Zarello::Alle_Balken_Loeschen() { zarello::Alle_Balken_Loeschen(flaeche_); }

// ----- Handlers -----

// While a roll runs, no chip may be placed or taken back and no other roll started:
// the dice are already known.
void frm_Zarello::Feld_Klick(Feldindex k) {
    if (wurf_laeuft_) return;
    Jeton_Setzen(s_, *this, k);
    cmd_Wuerfeln_->setFocus();
}

void frm_Zarello::Feld_Rechts(Feldindex k) {
    if (wurf_laeuft_) return;
    if (Jeton_Entfernen(s_, *this, k)) cmd_Wuerfeln_->setFocus();
}

void frm_Zarello::Loesch_Klick() {
    if (wurf_laeuft_) return;
    Einsatz_Loeschen(s_, *this);
    cmd_Wuerfeln_->setFocus();
}

// A new game during a roll abandons the roll: it is neither settled nor counted.
void frm_Zarello::Neu_Klick() {
    if (wurf_laeuft_) {
        abgebrochen_ = true;
        if (warteschleife_) warteschleife_->quit();
    }
    Neues_Spiel(s_, *this);
}

void frm_Zarello::Hintergrund_Klick() { infos_.Alle_Verbergen(); }

void frm_Zarello::closeEvent(QCloseEvent* event) {
    beendet_ = true;
    if (warteschleife_) warteschleife_->quit();
    infos_.Alle_Schliessen();
    event->accept();
}

void frm_Zarello::showEvent(QShowEvent* event) {
    if (QWindow* fenster = windowHandle(); fenster && !expose_beobachtet_) {
        fenster->installEventFilter(this);
        expose_beobachtet_ = true;
    }
    QMainWindow::showEvent(event);
}

// The window system shows the window anew (first shown, uncovered, restored): prompt and
// emblem. Repaints that the program's own updates cause come as paint events, not here.
bool frm_Zarello::eventFilter(QObject* objekt, QEvent* event) {
    if (event->type() == QEvent::Expose && objekt == windowHandle() && windowHandle()->isExposed())
        Neu_Gezeigt();
    return QMainWindow::eventFilter(objekt, event);
}

void frm_Zarello::Neu_Gezeigt() {
    // Some window systems tell the frame's size only once the window is on screen.
    if (zentriert_fuer_.isValid() && frameGeometry().size() != zentriert_fuer_) Zentrieren();
    flaeche_.Pixelverhaeltnis_Setzen(devicePixelRatioF());
    Aufforderung();
    Emblem_Zeichnen(flaeche_, 700, 750, 200, 255, 0, 0);
}

// ----- The roll -----

void frm_Zarello::Aufforderung() { Meldung(Text_Aufforderung.toStdString()); }

frm_Zarello::Zeitpunkt frm_Zarello::Jetzt() const {
    if (zeit_simuliert_) return simulierte_zeit_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

bool frm_Zarello::Warten(Zeitpunkt t0, double grenze) {
    const auto beenden = [this] { return beendet_ || abgebrochen_; };
    if (zeit_simuliert_) {
        QCoreApplication::processEvents();
        if (beim_warten_ && !beenden()) beim_warten_();
        if (beenden()) return false;
        simulierte_zeit_ = std::max(simulierte_zeit_, t0 + grenze) + 1e-9;
        return true;
    }
    // A nested event loop ended by a precise timer: events are handled while waiting,
    // and waiting itself costs nothing.
    QEventLoop schleife;
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.setTimerType(Qt::PreciseTimer);
    connect(&wecker, &QTimer::timeout, &schleife, &QEventLoop::quit);
    QEventLoop* aussen = warteschleife_;
    warteschleife_ = &schleife;
    bool einmal = false;
    for (;;) {
        const double rest = grenze - (Jetzt() - t0);
        if (rest < 0 && einmal) break;
        if (rest < 0) {
            QCoreApplication::processEvents();
        } else {
            wecker.start(static_cast<int>(std::ceil(rest * 1000.0)) + (rest == 0 ? 1 : 0));
            schleife.exec();
        }
        einmal = true;
        if (beenden()) break;
    }
    warteschleife_ = aussen;
    return !beenden();
}

bool frm_Zarello::Feld_Blinken(Feldindex k) {
    Feld_Knopf* knopf = cmd_Feld_[k];
    const QColor vorher = knopf->Hintergrund();
    const Zeitpunkt t0 = Jetzt();
    knopf->Hintergrund_Setzen(Qt_Farbe(Blinkfarbe_1));
    bool weiter = Warten(t0, 0.1);
    if (weiter) {
        knopf->Hintergrund_Setzen(Qt_Farbe(Blinkfarbe_2));
        weiter = Warten(t0, 0.2);
    }
    if (beendet_) return false;
    knopf->Hintergrund_Setzen(vorher);
    return weiter;
}

bool frm_Zarello::Titel_Blinken() {
    for (int i = 0; i < 3; ++i) {
        const Zeitpunkt t0 = Jetzt();
        Meldung(Text_Titel.toStdString());
        if (!Warten(t0, 0.1)) return false;
        Meldung("");
        if (!Warten(t0, 0.2)) return false;
    }
    return true;
}

void frm_Zarello::Wurf_Runde() {
    if (wurf_laeuft_ || beendet_) return;
    if (!Einsatz_Pruefen(s_, *this)) return;
    wurf_laeuft_ = true;
    abgebrochen_ = false;

    Wuerfel_Werfen(s_, quelle_);

    for (int w = 1; w <= 3; ++w)
        Wuerfel_Zeichnen(flaeche_, s_.Wurf_Alt[w], Wuerfel_X[w], Wuerfel_Y,
                         flaeche_.Hintergrundfarbe());
    for (int w = 1; w <= 3; ++w)
        Wuerfel_Zeichnen(flaeche_, s_.Wurf[w], Wuerfel_X[w], Wuerfel_Y, Wuerfelfarbe[w]);
    for (int w = 1; w <= 3; ++w) {
        Farben_Setzen(lbl_w_[w], Fensterfarbe, Wuerfelfarbe[w]);
        lbl_w_[w]->setText(QString::number(s_.Wurf[w]));
    }
    s_.Wurf_Alt = s_.Wurf;

    const bool fertig =
        Auswerten(s_, [this](Feldindex k) { return Feld_Blinken(k); }) && Titel_Blinken();
    if (beendet_) return;
    // Also after a roll abandoned by a new game: the table is open for bets again.
    Aufforderung();
    if (fertig && Abrechnen(s_, *this) == Ergebnis::Weiter) Statistik(s_, *this);
    wurf_laeuft_ = false;
    abgebrochen_ = false;
}

QString frm_Zarello::Feld_Tipp(Feldindex k) const {
    const int satz = s_.Satz[k];
    const Chancen c = Feld_Chancen(k);
    const auto anteil = [](int n) { return QStringLiteral("%1/%2").arg(n).arg(Anzahl_Wuerfe); };
    const auto betrag = [satz](double faktor) {
        return QString::fromStdString(Zahl_Text(faktor * satz));
    };
    QStringList zeilen;
    zeilen << QStringLiteral("Zahlen %1 und %2, %3")
                  .arg(Spalte(k))
                  .arg(Reihe(k))
                  .arg(QString::fromUtf8(Bereich_Name(Feld_Bereich(k))));
    zeilen << QStringLiteral("Einsatz: %1").arg(satz);
    if (Feld_Bereich(k) == Bereich::Diagonale) {
        zeilen << QStringLiteral("Pasch: %1 (30-fach), Wahrscheinlichkeit %2")
                      .arg(betrag(30), anteil(c.pasch));
    } else {
        zeilen << QStringLiteral("eine Zahl: %1 (1,5-fach), Wahrscheinlichkeit %2")
                      .arg(betrag(1.5), anteil(c.eine_zahl));
        zeilen << QStringLiteral("beide Zahlen: %1 (3-fach), Wahrscheinlichkeit %2")
                      .arg(betrag(3), anteil(c.beide_zahlen));
    }
    zeilen << QStringLiteral("kein Gewinn: Wahrscheinlichkeit %1").arg(anteil(c.keiner));
    return zeilen.join(QLatin1Char('\n'));
}

}  // namespace zarello
