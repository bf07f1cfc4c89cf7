// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "frm_regeln.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>

#include "info_hilfen.h"
#include "schrift.h"
#include "twips.h"

namespace zarello {

namespace {

// One line of the rules text: the msgid that Regeln_Text looks up in the "zarello::frm_Regeln"
// context, and how many CR LF pairs follow it.
struct Regel_Zeile {
    const char* text;  // German, UTF-8; translated when the text is built
    int umbrueche;     // line breaks after the line; two leave an empty line
};

// Shared by the blue-field and other-field paragraphs, so the sentence has a single translation
// entry; QT_TRANSLATE_NOOP only marks it for extraction and leaves the German literal as the
// pointer's value.
constexpr const char* Einfacher_Gewinn = QT_TRANSLATE_NOOP(
    "zarello::frm_Regeln",
    "die der Reihe oder die der Spalte, so zahlt die Bank den 1,5 fachen Einsatz,");
constexpr const char* Doppelter_Gewinn = QT_TRANSLATE_NOOP(
    "zarello::frm_Regeln", "kommen beide Zahlen, erhält der Spieler den 3-fachen Einsatz.");

// Walked in order by Regeln_Text. The last entry ends with one break, and Regeln_Box_Text adds one
// more, so exactly one empty line separates the rules from the keys.
constexpr std::array<Regel_Zeile, 36> Regel_Zeilen{{
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "Zarello:"), 2},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "Spielablauf:"), 1},
    {QT_TRANSLATE_NOOP(
         "zarello::frm_Regeln",
         "Der Spieler setzt Jetons auf ein oder mehrere Felder indem er mit der linken Maus-"),
     1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "Taste das entsprechende Feld anklickt."), 2},
    {QT_TRANSLATE_NOOP(
         "zarello::frm_Regeln",
         "Der Einsatz auf diesem Feld wird um so höher, je öfter dieses Feld angeklickt wird."),
     1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                       "Der maximale Einsatz auf einem Feld beträgt 90 Euro."),
     2},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                       "Mit der rechten Maus-Taste können die Einsätze wieder reduziert werden."),
     2},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "Das Spiel wird durch die Würfel-Taste ausgelöst."),
     2},
    {QT_TRANSLATE_NOOP(
         "zarello::frm_Regeln",
         "Wenn Sie mit der Maus über die Felder fahren, werden die möglichen Gewinne angezeigt."),
     2},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "Es wird immer auf zwei Zahlen gesetzt:"), 1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "Die eine Zahl steht in der betreffenden Reihe und"),
     1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                       "die andere in der betreffenden Spalte des ausgewählten Feldes."),
     2},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "Das Spielbrett besteht aus drei Spielbereichen:"),
     2},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "1) rote Felder der Diagonale"), 1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "2) blaue Felder verstreut"), 1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "3) übrige Felder"), 2},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "rote Felder der Diagonale:"), 1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "Hier wird auf doppelte Zahlen (Pasch) gespielt."),
     1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                       "Sind beide Zahlen gleich und wurde auf das entsprechende Feld gesetzt,"),
     1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "erhält der Spieler den 30-fachen Einsatz."), 2},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "blaue Felder verstreut:"), 1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                       "Hier wird auf zwei Zahlen gespielt. Kommt nur eine der Zahlen,"),
     1},
    {Einfacher_Gewinn, 1},
    {Doppelter_Gewinn, 2},
    {QT_TRANSLATE_NOOP(
         "zarello::frm_Regeln",
         "Hier besteht eine etwas geringere Wahrscheinlichkeit für Doppelgewinne (= 3/54)"),
     1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                       "als für die übrigen Felder, dafür werden diese durch häufigere Gewinne"),
     1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "mit einer Zahl wieder ausgeglichen (54/108)."), 2},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "übrige Felder:"), 1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                       "Hier wird auch auf zwei Zahlen gespielt. Kommt nur eine der Zahlen,"),
     1},
    {Einfacher_Gewinn, 1},
    {Doppelter_Gewinn, 2},
    {QT_TRANSLATE_NOOP(
         "zarello::frm_Regeln",
         "Hier besteht eine etwas höhere Wahrscheinlichkeit für Doppelgewinne (= 4/54)"),
     1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                       "als für die blauen Felder, dafür werden diese durch weniger Gewinne"),
     1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "mit einer Zahl wieder ausgeglichen (50/108)."), 2},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                       "Bei einem Gewinn von einer Millionen haben Sie die Bank gesprengt!!!"),
     1},
    {QT_TRANSLATE_NOOP("zarello::frm_Regeln", "Zarello – ein Spiel mit den Hubrik'schen Würfeln."),
     1},
}};

// The keys of the game, a paragraph after the rules.
constexpr std::array<const char*, 11> Tasten_Zeilen{{
    QT_TRANSLATE_NOOP("zarello::frm_Regeln", "Tasten:"),
    QT_TRANSLATE_NOOP("zarello::frm_Regeln", "Pfeiltasten: von Feld zu Feld;"),
    QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                      "auf „Würfeln“ und „Löschen“ zurück zum Feld des letzten Jetons."),
    QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                      "Leertaste oder Eingabetaste: einen Jeton setzen, würfeln, löschen."),
    QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                      "Rücktaste, Entfernen oder Minus: einen Jeton zurücknehmen."),
    QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                      "Strg+F1: die möglichen Gewinne des Feldes. Strg+G: die Gewinnfelder des "
                      "letzten Wurfs."),
    QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                      "Tab, Umschalt+Tab: zum nächsten, zum vorigen Bedienelement."),
    QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                      "F1 oder Alt+R: Regeln, Alt+H: Hubrik'sche Würfel, Alt+E: Erwartungswerte,"),
    QT_TRANSLATE_NOOP("zarello::frm_Regeln", "Alt+B: Bilanz, Alt+Z: Zarello."),
    QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                      "Escape schließt ein Infofenster. Strg+N: neues Spiel, Strg+Q: beenden."),
    QT_TRANSLATE_NOOP("zarello::frm_Regeln",
                      "In diesem Text: Pfeiltasten, Bild auf, Bild ab, Pos1, Ende, Strg+Pos1, "
                      "Strg+Ende."),
}};

// The rules box: locked against editing, yet the caret moves with the cursor keys, Page
// Up/Down and Home/End (with Ctrl to the start or end of the text). Every other key is
// swallowed, so nothing but the caret can change.
class Regeln_Box : public QPlainTextEdit {
public:
    // Rules and keys are put in by frm_Regeln::Text_Einsetzen whenever the window is shown or
    // uncovered, not here.
    explicit Regeln_Box(QWidget* parent) : QPlainTextEdit(parent) {
        setReadOnly(true);
        // Read-only alone would hide the caret; the keyboard-selectable flag keeps a caret that
        // the navigation keys in keyPressEvent can move.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

protected:
    // Modifiers travel with the key, so the base class turns Ctrl+Home into a jump to the start
    // and Shift+arrows into a growing selection.
    void keyPressEvent(QKeyEvent* ereignis) override {
        switch (ereignis->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: QPlainTextEdit::keyPressEvent(ereignis); break;
        // An ignored key event is passed up to the parent widget instead of being consumed here.
        case Qt::Key_Escape: ereignis->ignore(); break;  // the window closes
        // Accepting without calling the base class drops every other key, so typing or clipboard
        // shortcuts reach neither the box nor its parents.
        default: ereignis->accept(); break;
        }
    }
};

}  // namespace

// Each line is translated at call time, so the result follows whatever translator is installed
// when the window is shown.
QString Regeln_Text() {
    QString text;
    for (const Regel_Zeile& zeile : Regel_Zeilen) {
        text += QCoreApplication::translate("zarello::frm_Regeln", zeile.text);
        // Example: an entry with umbrueche 2 appends "\r\n\r\n", which Text_Einsetzen turns into
        // "\n\n", one empty paragraph.
        for (int i = 0; i < zeile.umbrueche; ++i) text += QStringLiteral("\r\n");
    }
    return text;
}

// Every key line ends with one break, so the keys form one block with no empty lines inside it.
QString Tasten_Text() {
    QString text;
    for (const char* zeile : Tasten_Zeilen) {
        text += QCoreApplication::translate("zarello::frm_Regeln", zeile);
        text += QStringLiteral("\r\n");
    }
    return text;
}

QString Regeln_Box_Text() { return Regeln_Text() + QStringLiteral("\r\n") + Tasten_Text(); }

// The box is created in the initializer list, so it exists before anything below sizes or names
// it.
frm_Regeln::frm_Regeln(QWidget* parent) : QWidget(parent), txt_Regeln_(new Regeln_Box(this)) {
    Info_Fenster_Einrichten(*this, "frm_Regeln", tr("Regeln"));
    txt_Regeln_->setObjectName(QStringLiteral("txt_Regeln"));
    txt_Regeln_->setAccessibleName(tr("Spielregeln"));
    txt_Regeln_->setFont(Schrift(8.25));
    // The lines of the rules are broken where they belong; the box is made wide enough for
    // the longest of them, so that none wraps into a stray word on a line of its own.
    const QFontMetricsF metrik(txt_Regeln_->font());
    qreal laengste = 0;
    // Blank lines split out as empty strings and measure zero, so only real lines of the
    // translated rules set the width.
    for (const QString& zeile : Regeln_Text().split(QStringLiteral("\r\n")))
        laengste = std::max(laengste, metrik.horizontalAdvance(zeile));
    // frameWidth is per side and the document margin sits on both sides, hence the doubling.
    const int rahmen = 2 * txt_Regeln_->frameWidth();
    const int rand = static_cast<int>(std::ceil(2 * txt_Regeln_->document()->documentMargin()));
    // The vertical bar is always on, so its width is always taken from the text area.
    const int leiste = txt_Regeln_->verticalScrollBar()->sizeHint().width();
    const int noetig = static_cast<int>(std::ceil(laengste)) + rand + rahmen + leiste + 4;
    // The width can only grow past what Rechteck gives, never shrink below it; the height stays as
    // given.
    QRect box = Rechteck(120, 120, 6375, 4695);
    box.setWidth(std::max(box.width(), noetig));
    txt_Regeln_->setGeometry(box);
    // box.right() + 1 is the box's x plus its width, so the window's width follows the box after
    // it has been widened.
    setFixedSize(box.right() + 1 + Px(165), Px(4995));
}

// The box holds one paragraph per line, so the CR LF pairs become single breaks.
// The reader keeps his place: the caret, any selection and the scroll position are the
// same after the text was put in again.
void frm_Regeln::Text_Einsetzen() {
    // Read before setPlainText, which moves the caret to the start and scrolls back to the top.
    const QTextCursor alt = txt_Regeln_->textCursor();
    const int anker = alt.anchor();
    const int stelle = alt.position();
    const int gerollt = txt_Regeln_->verticalScrollBar()->value();

    // Each "\n" starts a new block, giving one paragraph per line as the box expects.
    txt_Regeln_->setPlainText(
        Regeln_Box_Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    QTextCursor neu(txt_Regeln_->document());
    // characterCount includes the closing paragraph separator, so the last position a cursor may
    // take is one less.
    const int ende = txt_Regeln_->document()->characterCount() - 1;
    // Clamping matters when the new text is shorter, for instance after a change of translation;
    // the anchor is set first so that KeepAnchor below restores the selection in its old
    // direction.
    neu.setPosition(std::clamp(anker, 0, ende));
    neu.setPosition(std::clamp(stelle, 0, ende), QTextCursor::KeepAnchor);
    txt_Regeln_->setTextCursor(neu);
    // The scroll value is set last because putting in the cursor may scroll the view to the caret.
    txt_Regeln_->verticalScrollBar()->setValue(gerollt);
}

// Every show rebuilds the text, so a translation switched while the window was hidden appears when
// it is shown again.
void frm_Regeln::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    Text_Einsetzen();
    // The native window exists only once the widget is shown; beobachtet_ keeps a filter from
    // being installed twice on the same window, while a newly created window gets its own.
    if (QWindow* fenster = windowHandle(); fenster && fenster != beobachtet_) {
        fenster->installEventFilter(this);
        beobachtet_ = fenster;
    }
}

// Whenever the window system uncovers the window, the whole text is put in again.
bool frm_Regeln::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Expose also arrives when the window becomes hidden, so only events that leave it exposed
    // rebuild the text.
    if (objekt == beobachtet_ && ereignis->type() == QEvent::Expose && beobachtet_->isExposed()) {
        Text_Einsetzen();
    }
    // The event is never swallowed: delivery to the window continues as usual.
    return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace zarello

#include "moc_frm_regeln.cpp"
