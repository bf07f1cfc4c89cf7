// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "frm_hbw.h"

#include <QAccessibleWidget>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "info_hilfen.h"
#include "schrift.h"
#include "sprache.h"
#include "twips.h"

namespace zarello {

namespace {

constexpr Farbe Hbw_Hintergrund = RGB(128, 255, 128);
constexpr Farbe Hbw_Schriftfarbe = RGB(0, 0, 0);

// The average width of a letter. Measured rather than read from the font's own table,
// which some bitmap faces fill with nonsense.
int Mittlere_Breite(const QFontMetrics& metrik) {
    static const QString buchstaben =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return qRound(qreal(metrik.horizontalAdvance(buchstaben)) / buchstaben.size());
}

// The client area: clears itself and prints the lines of the window's language.
// Each line starts five average letter widths in from the left edge; what does not fit is
// cut off at the right edge.
class Hbw_Druckbereich : public QWidget {
public:
    explicit Hbw_Druckbereich(frm_hbw& fenster) : QWidget(&fenster), fenster_(fenster) {
        setFont(Schrift(8.25));
        setAttribute(Qt::WA_OpaquePaintEvent);  // every repaint clears the whole area itself
        // The text takes the focus when the window opens, so a screen reader reads it.
        setFocusPolicy(Qt::StrongFocus);
    }

    const frm_hbw& Fenster() const { return fenster_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.fillRect(rect(), Qt_Farbe(Hbw_Hintergrund));
        // The background is fixed, and so is the text: black, whatever the system's theme.
        maler.setPen(Qt_Farbe(Hbw_Schriftfarbe));
        const QFontMetrics metrik = fontMetrics();
        const int einzug = 5 * Mittlere_Breite(metrik);
        int oben = 0;
        for (const QString& zeile : Hbw_Zeilen(fenster_.Sprache())) {
            if (!zeile.isEmpty()) maler.drawText(einzug, oben + metrik.ascent(), zeile);
            oben += metrik.lineSpacing();
        }
    }

private:
    const frm_hbw& fenster_;
};

// The printed text reaches screen readers as a document named by the window's caption
// whose children are its paragraphs, one label each in the window's language, so that it
// can be read piece by piece. The paragraphs are asked for whenever they are read.
class Hbw_Zugang;

class Hbw_Absatz : public QAccessibleInterface {
public:
    Hbw_Absatz(Hbw_Zugang* eltern, int nummer) : eltern_(eltern), nummer_(nummer) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text art) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State zustand;
        zustand.readOnly = true;
        return zustand;
    }

private:
    Hbw_Zugang* eltern_;
    int nummer_;
};

class Hbw_Zugang : public QAccessibleWidget {
public:
    Hbw_Zugang(QWidget* bereich, const frm_hbw& fenster)
        : QAccessibleWidget(bereich, QAccessible::Document), fenster_(fenster) {}
    ~Hbw_Zugang() override {
        for (QAccessible::Id id : kinder_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name) return fenster_.windowTitle();
        return QAccessibleWidget::text(art);
    }
    int childCount() const override { return int(Hbw_Absaetze(fenster_.Sprache()).size()); }
    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount()) return nullptr;
        while (int(kinder_.size()) <= i) {
            auto* absatz = new Hbw_Absatz(const_cast<Hbw_Zugang*>(this), int(kinder_.size()));
            kinder_.push_back(QAccessible::registerAccessibleInterface(absatz));
        }
        return QAccessible::accessibleInterface(kinder_[i]);
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        for (int i = 0; i < int(kinder_.size()); ++i) {
            if (QAccessible::accessibleInterface(kinder_[i]) == kind) return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString Absatz(int i) const {
        const QStringList absaetze = Hbw_Absaetze(fenster_.Sprache());
        return i < absaetze.size() ? absaetze[i] : QString();
    }

private:
    const frm_hbw& fenster_;
    mutable std::vector<QAccessible::Id> kinder_;
};

bool Hbw_Absatz::isValid() const { return eltern_->isValid() && nummer_ < eltern_->childCount(); }
QWindow* Hbw_Absatz::window() const { return eltern_->window(); }
QAccessibleInterface* Hbw_Absatz::parent() const { return eltern_; }
QString Hbw_Absatz::text(QAccessible::Text art) const {
    return art == QAccessible::Name ? eltern_->Absatz(nummer_) : QString();
}
QRect Hbw_Absatz::rect() const { return eltern_->rect(); }

}  // namespace

QAccessibleInterface* Hbw_Zugang_Erzeugen(const QString& klasse, QObject* objekt) {
    // The print area declares no class of its own to Qt: it is asked for as a QWidget, and
    // only widgets that reach that level need the cast.
    if (klasse != QLatin1String("QWidget")) return nullptr;
    auto* bereich = dynamic_cast<Hbw_Druckbereich*>(objekt);
    if (!bereich) return nullptr;
    return new Hbw_Zugang(bereich, bereich->Fenster());
}

QStringList Hbw_Absaetze(int sprache) {
    QStringList absaetze;
    QStringList zeilen;
    const QStringList alle = Hbw_Zeilen(sprache);
    for (int i = 0; i <= alle.size(); ++i) {
        if (i < alle.size() && !alle[i].isEmpty()) {
            zeilen << alle[i];
        } else if (!zeilen.isEmpty()) {
            absaetze << zeilen.join(QLatin1Char(' ')).simplified();
            zeilen.clear();
        }
    }
    return absaetze;
}

QString Hbw_Text(int sprache) {
    QStringList zeilen = Hbw_Zeilen(sprache);
    while (!zeilen.isEmpty() && zeilen.front().isEmpty()) zeilen.pop_front();
    while (!zeilen.isEmpty() && zeilen.back().isEmpty()) zeilen.pop_back();
    return zeilen.join(QLatin1Char('\n'));
}

QStringList Hbw_Zeilen(int sprache) {
    if (sprache == 1) {
        return {
            QString(),
            QStringLiteral("Die Hubrik'schen Würfel:                                         "
                           "     25.9.1998"),
            QString(),
            QStringLiteral("Die Hubrik'schen Würfel bestehen aus einem Satz dreier "
                           "unterschiedlicher Würfel,"),
            QStringLiteral("sie enthalten jede Zahl von 1 - 9 zweimal."),
            QStringLiteral("Die Summe der Augenzahlen jedes einzelnen beträgt 30, der Mittelwert "
                           "ist 5."),
            QStringLiteral("Gegenüberliegende Augenzahlen ergeben in Summe entweder 9 oder 10 "
                           "oder 11."),
            QString(),
            QStringLiteral("Die drei Hubrik'schen Würfel sind derart gestaltet, daß es nach Wahl "
                           "eines"),
            QStringLiteral("beliebigen Würfels immer einen anderen gibt, der mit einer "
                           "Wahrscheinlichkeit"),
            QStringLiteral("von 17:16 eine höhere Augenzahl würfelt. So gewinnt zyklisch Würfel "
                           "(III) gegen"),
            QStringLiteral("Würfel (IV), Würfel (IV) gegen Würfel (V) und Würfel (V) wiederum "
                           "gegen Würfel (III)."),
            QString(),
            QStringLiteral("Die Wahrscheinlichkeit eine bestimmte Zahl zu erhalten beträgt 11/36, "
                           "dh."),
            QStringLiteral("um 1/36 weniger als 1/3."),
            QStringLiteral("Die Wahrscheinlichkeit eine bestimmte Zahl doppelt zu erhalten "
                           "beträgt 1/36."),
            QString(),
            QStringLiteral("Es gibt über hundert Spiele mit den Hubrik'schen Würfeln"),
            QStringLiteral("Einfache Glücksspiele, bösartige Gesellschaftsspiele, Wortspiele und "
                           "beinharte"),
            QStringLiteral("Strategie-Spiele"),
            QString(),
            QStringLiteral("91 Spiele samt Hubrik'scher Würfel finden Sie in dem Buch:"),
            QStringLiteral("Auskunft gibt das Zarello Team: https://zarello.example.org, "
                           "zarello@example.org"),
            QStringLiteral("Würfel (III): 1 2 5 6 7 9,   Würfel (IV): 1 3 4 5 8 9,   "
                           "Würfel (V): 2 3 4 6 7 8"),
            QString(),
            QStringLiteral("Viel Vergnügen mit Zarello und den Hubrik'schen Würfeln!"),
            QString(),
        };
    }
    return {
        QString(),
        QStringLiteral("Hubrik'ian Dice"),
        QString(),
        QStringLiteral("The Hubrik'ian Dice are a set of 3 different dice."),
        QStringLiteral("The Hubrik'ian Dice contain all numbers from 1 to 9, each twice."),
        QStringLiteral("The sum of numbers of each die is 30, the mean value is 5."),
        QStringLiteral("The numbers in opposite have the sum 9 or 10 or 11."),
        QString(),
        QStringLiteral("The concept of the 3 Hubrik'ian Dice is that after choosing one die "
                       "there is always"),
        QStringLiteral("another die which wins with a chance of 17 to 16 to throw a higher "
                       "number. "),
        QStringLiteral("Therefore cyclical die (III) wins against die (IV), die (IV) against die "
                       "(V)"),
        QStringLiteral("and die (V) against die (III). The chance to get a special number thrown "
                       "is at 11/36,"),
        QStringLiteral("i.e. 1/36 less than 1/3. The chance to get a number twice is 1/36."),
        QString(),
        QStringLiteral("There are more than 100 games with the Hubrik'ian Dice."),
        QStringLiteral("Simple games of chance, nasty parlor games, word games and tricky "
                       "strategy games."),
        QString(),
        QStringLiteral("91 games including a set of Hubrik'ian Dice you get with the book "
                       "(german)"),
        QStringLiteral("Ask the Zarello Team: https://zarello.example.org, zarello@example.org"),
        QStringLiteral("Die (III): 1 2 5 6 7 9,   die (IV): 1 3 4 5 8 9,   die (V): 2 3 4 6 7 8"),
        QStringLiteral("Zarello is played with these three dice on a board of 9 × 9 fields."),
        QStringLiteral("Each field of the board stands for a pair of numbers."),
        QString(),
        QStringLiteral("Have a nice time!"),
        QString(),
        QStringLiteral("The Zarello Team, zarello@example.org"),
    };
}

frm_hbw::frm_hbw(QWidget* parent) : QWidget(parent) {
    Info_Fenster_Einrichten(*this, "frm_hbw", tr("Hubrik'sche Würfel"));
    // The window opens in the program's language: German, or English in the English program.
    sprache_ = Aktuelle_Sprache() == zarello::Sprache::Englisch ? 2 : 1;

    auto* menue = new QMenuBar(this);
    menue->setNativeMenuBar(false);  // the client area lies below a bar inside the window
    mnu_deutsch_ = menue->addAction(tr("&Deutsch"));
    mnu_deutsch_->setObjectName(QStringLiteral("mnu_deutsch"));
    mnu_englisch_ = menue->addAction(tr("&Englisch"));
    mnu_englisch_->setObjectName(QStringLiteral("mnu_englisch"));
    connect(mnu_deutsch_, &QAction::triggered, this, [this] { Sprache_Waehlen(1); });
    connect(mnu_englisch_, &QAction::triggered, this, [this] { Sprache_Waehlen(2); });

    druckbereich_ = new Hbw_Druckbereich(*this);
    druckbereich_->setObjectName(QStringLiteral("Druckbereich"));
    // The client area is as wide as the longest line of either language needs, and at least
    // as wide as the dice window always was, so that no line loses its end at the edge.
    const QFontMetricsF metrik(druckbereich_->font());
    qreal laengste = 0;
    for (int sprache : {1, 2}) {
        for (const QString& zeile : Hbw_Zeilen(sprache))
            laengste = std::max(laengste, metrik.horizontalAdvance(zeile));
    }
    const int noetig = 5 * Mittlere_Breite(QFontMetrics(druckbereich_->font())) +
                       static_cast<int>(std::ceil(laengste + metrik.averageCharWidth()));
    druckbereich_->setFixedSize(std::max(Px(6600), noetig), Px(5400));

    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->setMenuBar(menue);
    anordnung->addWidget(druckbereich_);
    anordnung->setSizeConstraint(QLayout::SetFixedSize);
}

// The new language shows at once: the whole client area is printed again.
void frm_hbw::Sprache_Waehlen(std::int16_t sprache) {
    sprache_ = sprache;
    druckbereich_->update();
    // The paragraphs are new: the document's children are read again.
    QAccessibleEvent ereignis(druckbereich_, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&ereignis);
}

}  // namespace zarello

#include "moc_frm_hbw.cpp"
