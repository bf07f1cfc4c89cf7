#include "frm_regeln.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QWindow>
#include <algorithm>
#include <array>

#include "info_hilfen.h"
#include "schrift.h"
#include "twips.h"

namespace zarello {

namespace {

struct Regel_Zeile {
    const char16_t* text;
    int umbrueche;  // line breaks after the line; two leave an empty line
};

constexpr const char16_t* Einfacher_Gewinn =
    u"die der Reihe oder die der Spalte, so zahlt die Bank den 1,5 fachen Einsatz,";
constexpr const char16_t* Doppelter_Gewinn =
    u"kommen beide Zahlen, erhält der Spieler den 3-fachen Einsatz.";

constexpr std::array<Regel_Zeile, 36> Regel_Zeilen{{
    {u"Zarello:", 2},
    {u"Spielablauf:", 1},
    {u"Der Spieler setzt Jetons auf ein oder mehrere Felder indem er mit der linken Maus-", 1},
    {u"Taste das entsprechende Feld anklickt.", 2},
    {u"Der Einsatz auf diesem Feld wird um so höher, je öfter dieses Feld angeklickt wird.", 1},
    {u"Der maximale Einsatz auf einem Feld beträgt 90 Euro.", 2},
    {u"Mit der rechten Maus-Taste können die Einsätze wieder reduziert werden.", 2},
    {u"Das Spiel wird durch die Würfel-Taste ausgelöst.", 2},
    {u"Wenn Sie mit der Maus über die Felder fahren, werden die möglichen Gewinne angezeigt.", 2},
    {u"Es wird immer auf zwei Zahlen gesetzt:", 1},
    {u"Die eine Zahl steht in der betreffenden Reihe und", 1},
    {u"die andere in der betreffenden Spalte des ausgewählten Feldes.", 2},
    {u"Das Spielbrett besteht aus drei Spielbereichen:", 2},
    {u"1) rote Felder der Diagonale", 1},
    {u"2) blaue Felder verstreut", 1},
    {u"3) übrige Felder", 2},
    {u"rote Felder der Diagonale:", 1},
    {u"Hier wird auf doppelte Zahlen (Pasch) gespielt.", 1},
    {u"Sind beide Zahlen gleich und wurde auf das entsprechende Feld gesetzt,", 1},
    {u"erhält der Spieler den 30-fachen Einsatz.", 2},
    {u"blaue Felder verstreut:", 1},
    {u"Hier wird auf zwei Zahlen gespielt. Kommt nur eine der Zahlen,", 1},
    {Einfacher_Gewinn, 1},
    {Doppelter_Gewinn, 2},
    {u"Hier besteht eine etwas geringere Wahrscheinlichkeit für Doppelgewinne (= 3/54)", 1},
    {u"als für die übrigen Felder, dafür werden diese durch häufigere Gewinne", 1},
    {u"mit einer Zahl wieder ausgeglichen (54/108).", 2},
    {u"übrige Felder:", 1},
    {u"Hier wird auch auf zwei Zahlen gespielt. Kommt nur eine der Zahlen,", 1},
    {Einfacher_Gewinn, 1},
    {Doppelter_Gewinn, 2},
    {u"Hier besteht eine etwas höhere Wahrscheinlichkeit für Doppelgewinne (= 4/54)", 1},
    {u"als für die blauen Felder, dafür werden diese durch weniger Gewinne", 1},
    {u"mit einer Zahl wieder ausgeglichen (50/108).", 2},
    {u"Bei einem Gewinn von einer Millionen haben Sie die Bank gesprengt!!!", 1},
    {u"Zarello – ein Spiel mit den Hubrik'schen Würfeln.", 1},
}};

// The rules box: locked against editing, yet the caret moves with the cursor keys.
// Every other key is swallowed, so nothing but the caret can change.
class Regeln_Box : public QPlainTextEdit {
public:
    explicit Regeln_Box(QWidget* parent) : QPlainTextEdit(parent) {
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override {
        switch (ereignis->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down: QPlainTextEdit::keyPressEvent(ereignis); break;
        case Qt::Key_Escape: ereignis->ignore(); break;  // the window closes
        default: ereignis->accept(); break;
        }
    }
};

}  // namespace

QString Regeln_Text() {
    QString text;
    for (const Regel_Zeile& zeile : Regel_Zeilen) {
        text += QString::fromUtf16(zeile.text);
        for (int i = 0; i < zeile.umbrueche; ++i) text += QStringLiteral("\r\n");
    }
    return text;
}

frm_Regeln::frm_Regeln(QWidget* parent) : QWidget(parent), txt_Regeln_(new Regeln_Box(this)) {
    Info_Fenster_Einrichten(*this, "frm_Regeln", QStringLiteral("Regeln"));
    setFixedSize(Groesse(6660, 4995));
    txt_Regeln_->setObjectName(QStringLiteral("txt_Regeln"));
    txt_Regeln_->setAccessibleName(tr("Spielregeln"));
    txt_Regeln_->setFont(Schrift(8.25));
    txt_Regeln_->setGeometry(Rechteck(120, 120, 6375, 4695));
}

// The box holds one paragraph per line, so the CR LF pairs become single breaks.
// The reader keeps his place: the caret, any selection and the scroll position are the
// same after the text was put in again.
void frm_Regeln::Text_Einsetzen() {
    const QTextCursor alt = txt_Regeln_->textCursor();
    const int anker = alt.anchor();
    const int stelle = alt.position();
    const int gerollt = txt_Regeln_->verticalScrollBar()->value();

    txt_Regeln_->setPlainText(Regeln_Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    QTextCursor neu(txt_Regeln_->document());
    const int ende = txt_Regeln_->document()->characterCount() - 1;
    neu.setPosition(std::clamp(anker, 0, ende));
    neu.setPosition(std::clamp(stelle, 0, ende), QTextCursor::KeepAnchor);
    txt_Regeln_->setTextCursor(neu);
    txt_Regeln_->verticalScrollBar()->setValue(gerollt);
}

void frm_Regeln::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    Text_Einsetzen();
    if (QWindow* fenster = windowHandle(); fenster && fenster != beobachtet_) {
        fenster->installEventFilter(this);
        beobachtet_ = fenster;
    }
}

// Whenever the window system uncovers the window, the whole text is put in again.
bool frm_Regeln::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == beobachtet_ && ereignis->type() == QEvent::Expose && beobachtet_->isExposed()) {
        Text_Einsetzen();
    }
    return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace zarello
