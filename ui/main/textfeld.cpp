// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "textfeld.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "farb_knopf.h"

namespace zarello {

namespace {

// The space between the text and the inside of the frame, as a line edit keeps it.
constexpr int Rand_Waagrecht = 2;
// Used only for top or bottom alignment; centred text ignores it.
constexpr int Rand_Senkrecht = 1;

// The same option serves both the frame drawing and the contents rectangle, so the text area
// always matches the frame the style draws. The state is marked sunken and read-only.
QStyleOptionFrame Rahmen_Option(const QWidget& w) {
    QStyleOptionFrame o;
    o.initFrom(&w);
    o.rect = w.contentsRect();
    o.lineWidth = w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &w);
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    o.features = QStyleOptionFrame::None;
    return o;
}

// The background and frame of a box as the style draws them, kept as a picture for each
// size, scale, state and set of colours. The style draws the rounded, smoothed frame afresh
// each time, which cost more than all the rest of a box; the forty boxes come in a few kinds.
// Drawn on a transparent picture and laid over the window as the style would draw it there,
// the smoothed edges blend the same to the last bit.
class Rahmen_Vorrat {
public:
    void Zeichnen(QPainter& p, const QStyleOptionFrame& o, const QWidget& w) {
        // A picture matches the style's drawing only where it lands on whole device pixels
        // at its own scale; turned, or at a fractional scale, the style draws the frame.
        const QTransform t = p.deviceTransform();
        // Example: at scale 1.5, a box 101 pixels wide would be 151.5 device pixels wide, which is
        // not whole, so the style draws that frame directly.
        const qreal skala = t.m11();
        const QPointF ort = t.map(QPointF(o.rect.topLeft()));
        const QSizeF groesse = QSizeF(o.rect.size()) * skala;
        const auto ganz = [](qreal v) { return v == std::round(v); };
        // Rotation, shear or perspective raise the type above TxScale, and unequal x and y scales
        // fail the m22 check. Either sends the drawing back to the style.
        if (t.type() > QTransform::TxScale || skala <= 0 || t.m22() != skala || !ganz(ort.x()) ||
            !ganz(ort.y()) || !ganz(groesse.width()) || !ganz(groesse.height())) {
            w.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &o, &p, &w);
            return;
        }
        // The key holds everything that can change the frame's look: style, size, scale, state,
        // direction, line width and every colour of the current colour group. Any difference gives
        // a new picture.
        Schluessel s;
        s.stil = w.style();
        s.groesse = o.rect.size();
        s.skala = skala;
        s.zustand = int(o.state);
        s.richtung = int(o.direction);
        s.linie = o.lineWidth;
        const QPalette::ColorGroup gruppe = o.palette.currentColorGroup();
        for (int rolle = 0; rolle < QPalette::NColorRoles; ++rolle)
            s.farben[std::size_t(rolle)] =
                o.palette.color(gruppe, QPalette::ColorRole(rolle)).rgba();
        auto treffer = std::find_if(bilder_.begin(), bilder_.end(),
                                    [&s](const auto& e) { return e.first == s; });
        // A linear search is enough, since at most 32 pictures are kept.
        if (treffer == bilder_.end()) {
            // The picture has device pixels: a 80×20 box at scale 2 gives 160×40. The pixel ratio
            // lets the style draw in logical coordinates on it.
            QPixmap bild(groesse.toSize());
            bild.setDevicePixelRatio(s.skala);
            bild.fill(Qt::transparent);
            QPainter maler(&bild);
            QStyleOptionFrame hier = o;
            hier.rect = QRect(QPoint(0, 0), s.groesse);
            w.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &hier, &maler, &w);
            maler.end();
            // A handful of kinds in a game; a change of theme or scale brings new ones.
            if (bilder_.size() >= 32) bilder_.erase(bilder_.begin());
            bilder_.emplace_back(s, bild);
            treffer = std::prev(bilder_.end());
        }
        p.drawPixmap(o.rect.topLeft(), treffer->second);
    }
    // Called on a style change, because pictures keyed by the old style pointer would not match
    // again anyway.
    void Leeren() { bilder_.clear(); }

private:
    struct Schluessel {
        const QStyle* stil = nullptr;
        QSize groesse;
        qreal skala = 1;
        int zustand = 0;
        int richtung = 0;
        int linie = 0;
        std::array<QRgb, QPalette::NColorRoles> farben{};
        bool operator==(const Schluessel&) const = default;
    };
    std::vector<std::pair<Schluessel, QPixmap>> bilder_;
};

// One cache shared by all boxes, created on first use.
Rahmen_Vorrat& Rahmen() {
    static Rahmen_Vorrat vorrat;
    return vorrat;
}

// A line edit shows line and paragraph separators and object marks as blanks.
QString Angezeigt(QString text) {
    // Each character is replaced one for one, so indices into the laid-out text still match the
    // caret and selection indices in text_.
    for (QChar& c : text) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            c == QChar::ObjectReplacementCharacter)
            c = QChar(u' ');
    }
    return text;
}

// An entry of the context menu as a line edit words it: Qt's own text, so Qt's own
// translation, with the key after a tab where the platform shows keys in context menus.
QAction* Menue_Eintrag(QMenu& menu, const char* text, QKeySequence::StandardKey taste,
                       const QString& symbol) {
    // The "QLineEdit" context picks up Qt's own translation of the same entry.
    QString beschriftung = QCoreApplication::translate("QLineEdit", text);
    if (!QCoreApplication::testAttribute(Qt::AA_DontShowIconsInMenus) &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus())
        beschriftung += QLatin1Char('\t') + QKeySequence(taste).toString(QKeySequence::NativeText);
    QAction* a = menu.addAction(beschriftung);
    // The icon is set only when the theme has one; otherwise the entry has no icon.
    if (const QIcon bild = QIcon::fromTheme(symbol); !bild.isNull()) a->setIcon(bild);
    return a;
}

}  // namespace

Textfeld::Textfeld(QWidget* eltern) : QWidget(eltern) {
    // Focus comes by Tab, click or wheel.
    setFocusPolicy(Qt::WheelFocus);
    setBackgroundRole(QPalette::Base);
    setAttribute(Qt::WA_KeyCompression);
}

Textfeld::~Textfeld() = default;

void Textfeld::setText(const QString& text) {
    // The layout is dropped only on a real change, so it is rebuilt from the new text on the next
    // paint.
    const QString alt = std::exchange(text_, text);
    if (text_ != alt) {
        zeile_.reset();
        update();
    }
    // As in a line edit, the selection goes and the caret moves to the end.
    const int ende = int(text_.size());
    // Done before the events below, so they report the caret at the end. This runs even when the
    // text is unchanged, clearing any selection.
    Auswahl_Setzen(ende, ende, ende);
    if (text_ == alt) return;
    const auto melden = [this](QAccessibleTextCursorEvent& ereignis) {
        ereignis.setCursorPosition(cursor_);
        QAccessible::updateAccessibility(&ereignis);
    };
    // Old text empty is reported as an insertion, new text empty as a removal, anything else as an
    // update; an unchanged text sends no text event.
    if (alt.isEmpty()) {
        QAccessibleTextInsertEvent ereignis(this, 0, text_);
        melden(ereignis);
    } else if (text_.isEmpty()) {
        QAccessibleTextRemoveEvent ereignis(this, 0, alt);
        melden(ereignis);
    } else {
        QAccessibleTextUpdateEvent ereignis(this, 0, alt, text_);
        melden(ereignis);
    }
}

void Textfeld::setAlignment(Qt::Alignment ausrichtung) {
    ausrichtung_ = ausrichtung;
    update();
}

void Textfeld::setCursorPosition(int stelle) {
    // Out-of-range positions are ignored. A valid one clears the selection.
    if (stelle >= 0 && stelle <= text_.size()) Caret_Setzen(stelle, false);
}

QString Textfeld::selectedText() const {
    return hasSelectedText() ? text_.mid(auswahl_anfang_, auswahl_ende_ - auswahl_anfang_)
                             : QString();
}

// A negative length selects backwards with the caret at the start. Example: anfang 5 and laenge −3
// select 2..5 with the caret at 2. A length past the end is clipped: anfang 2 and laenge 10 on 6
// characters select 2..6.
void Textfeld::setSelection(int anfang, int laenge) {
    if (anfang < 0 || anfang > text_.size()) return;
    const int ende = std::clamp(anfang + laenge, 0, int(text_.size()));
    if (laenge > 0)
        Auswahl_Setzen(anfang, ende, ende);
    else if (laenge < 0)
        Auswahl_Setzen(ende, anfang, ende);
    else
        Auswahl_Setzen(anfang, anfang, anfang);
}

void Textfeld::selectAll() {
    // Zeroing first makes Caret_Setzen take 0 as the anchor, since no selection remains. The
    // result is 0..size with the caret at the end.
    auswahl_anfang_ = auswahl_ende_ = cursor_ = 0;
    Caret_Setzen(int(text_.size()), true);
}

void Textfeld::deselect() { Auswahl_Setzen(cursor_, cursor_, cursor_); }

void Textfeld::copy() const {
    if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText());
}

// The anchor is the selection end opposite the caret, or the caret itself when nothing is
// selected. Example: selection 2..5 with the caret at 5, moved to 4, gives 2..4. The caret at 2,
// moved to 7, gives 5..7.
void Textfeld::Caret_Setzen(int stelle, bool markieren) {
    if (!markieren) {
        Auswahl_Setzen(stelle, stelle, stelle);
        return;
    }
    int anker = cursor_;
    if (hasSelectedText() && cursor_ == auswahl_anfang_)
        anker = auswahl_ende_;
    else if (hasSelectedText() && cursor_ == auswahl_ende_)
        anker = auswahl_anfang_;
    Auswahl_Setzen(std::min(anker, stelle), std::max(anker, stelle), stelle);
}

void Textfeld::Auswahl_Setzen(int anfang, int ende, int caret) {
    const bool vorher = hasSelectedText();
    // The selection counts as changed only if there is or was one and a bound moved. Moving an
    // empty selection therefore sends only a cursor event.
    const bool auswahl_neu =
        (anfang < ende || vorher) && (anfang != auswahl_anfang_ || ende != auswahl_ende_);
    const bool caret_neu = caret != cursor_;
    auswahl_anfang_ = anfang;
    auswahl_ende_ = ende;
    cursor_ = caret;
    if (!auswahl_neu && !caret_neu) return;
    update();
    if (auswahl_neu) {
        QAccessibleTextSelectionEvent ereignis(this, selectionStart(),
                                               hasSelectedText() ? auswahl_ende_ : -1);
        ereignis.setCursorPosition(cursor_);
        QAccessible::updateAccessibility(&ereignis);
    }
    if (caret_neu) {
        QAccessibleTextCursorEvent ereignis(this, cursor_);
        QAccessible::updateAccessibility(&ereignis);
    }
}

// Built lazily as a single line with no width limit, so the line takes the text's natural width.
// Trailing spaces count in that width. It is reset when the text, font or direction changes.
QTextLayout& Textfeld::Zeile() const {
    if (!zeile_) {
        zeile_ = std::make_unique<QTextLayout>(Angezeigt(text_), font());
        QTextOption option;
        option.setTextDirection(layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        zeile_->setTextOption(option);
        zeile_->setCacheEnabled(true);
        zeile_->beginLayout();
        zeile_->createLine();
        zeile_->endLayout();
    }
    return *zeile_;
}

QRect Textfeld::Inhalt() const {
    const QStyleOptionFrame o = Rahmen_Option(*this);
    return style()->subElementRect(QStyle::SE_LineEditContents, &o, this);
}

// Undoes the contents offset, the padding and the scroll shift of the last paint. Hit-testing
// therefore matches what is on screen only after a paint.
int Textfeld::Stelle_Bei(int x) const {
    if (text_.isEmpty()) return 0;
    const int innen = x - (Inhalt().x() - verschiebung_ + Rand_Waagrecht);
    return Zeile().lineAt(0).xToCursor(innen, QTextLine::CursorBetweenCharacters);
}

int Textfeld::Naechste(int stelle, QTextLayout::CursorMode art) const {
    // An empty text answers 0 without building a layout.
    return text_.isEmpty() ? 0 : Zeile().nextCursorPosition(stelle, art);
}

int Textfeld::Vorige(int stelle, QTextLayout::CursorMode art) const {
    return text_.isEmpty() ? 0 : Zeile().previousCursorPosition(stelle, art);
}

void Textfeld::paintEvent(QPaintEvent*) {
    {
        QPainter p(this);
        const QPalette& pal = palette();
        const QStyleOptionFrame rahmen = Rahmen_Option(*this);
        Rahmen().Zeichnen(p, rahmen, *this);
        if (!text_.isEmpty()) {
            const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &rahmen, this);
            p.setClipRect(r);
            const QFontMetrics fm = fontMetrics();
            // At least one full line high, even for text whose glyphs are shorter.
            const int hoehe = std::max(fm.boundingRect(text_).height(), fm.height());
            const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), ausrichtung_);
            // Centred by default. For example, a contents height of 20 and a text height of 16
            // give oben = r.y + 2.
            int oben = r.y() + (r.height() - hoehe + 1) / 2;
            if (a & Qt::AlignBottom)
                oben = r.y() + r.height() - hoehe - Rand_Senkrecht;
            else if (a & Qt::AlignTop)
                oben = r.y() + Rand_Senkrecht;
            const QRect zeile(r.x() + Rand_Waagrecht, oben, r.width() - 2 * Rand_Waagrecht, hoehe);

            // Where the text stands in the line: aligned where it fits, otherwise shifted
            // just so far that the caret stays in view.
            const QTextLine linie = Zeile().lineAt(0);
            const int caret_x = qRound(linie.cursorToX(cursor_));
            const int breite = qRound(linie.naturalTextWidth()) + 1;
            int& v = verschiebung_;
            // Fitting text is aligned. Example: text 40 wide gives breite 41; in a 100-wide line,
            // right alignment gives v = −58 and centring gives v = −29. Text that does not fit
            // keeps its last shift unless the caret or the text's end would leave the view.
            // Example: width 300, view 100, caret at 250 and v 0 give v = 151, placing the caret
            // at 99.
            if (breite <= zeile.width()) {
                if (a & Qt::AlignRight)
                    v = breite - zeile.width() + 1;
                else if (a & Qt::AlignHCenter)
                    v = (breite - zeile.width()) / 2;
                else
                    v = 0;
            } else if (caret_x - v >= zeile.width()) {
                v = caret_x - zeile.width() + 1;
            } else if (caret_x - v < 0 && v < breite) {
                v = caret_x;
            } else if (breite - v < zeile.width()) {
                v = breite - zeile.width() + 1;
            } else {
                v = std::max(0, v);
            }
            // The layout's baseline is moved onto the ascent of the font metrics that sized the
            // line.
            const QPoint links_oben =
                zeile.topLeft() - QPoint(v, qRound(linie.ascent()) - fm.ascent());

            p.setPen(pal.text().color());
            QList<QTextLayout::FormatRange> auswahl;
            // The selection is painted through a format range in highlight colours, using text_
            // indices, which match the displayed text.
            if (hasSelectedText()) {
                QTextLayout::FormatRange bereich;
                bereich.start = auswahl_anfang_;
                bereich.length = auswahl_ende_ - auswahl_anfang_;
                bereich.format.setBackground(pal.brush(QPalette::Highlight));
                bereich.format.setForeground(pal.brush(QPalette::HighlightedText));
                auswahl.append(bereich);
            }
            Zeile().draw(&p, links_oben, auswahl, r);
        }
    }
    if (hasFocus()) {
        QPainter p(this);
        // Drawn over the whole widget rectangle, outside the text clip.
        Fokus_Rahmen_Zeichnen(p, rect());
    }
}

bool Textfeld::event(QEvent* e) {
    // Accepting ShortcutOverride makes Qt deliver these keys to the box as key presses instead of
    // triggering a window shortcut of the same keys.
    if (e->type() == QEvent::ShortcutOverride) {
        // The keys the box acts on are not shortcuts of the window while it has the focus.
        auto* k = static_cast<QKeyEvent*>(e);
        using T = QKeySequence;
        for (const T::StandardKey s :
             {T::Copy, T::SelectAll, T::MoveToNextWord, T::MoveToPreviousWord, T::SelectNextWord,
              T::SelectPreviousWord, T::MoveToStartOfLine, T::MoveToEndOfLine,
              T::MoveToStartOfBlock, T::MoveToEndOfBlock, T::MoveToStartOfDocument,
              T::MoveToEndOfDocument, T::SelectStartOfLine, T::SelectEndOfLine,
              T::SelectStartOfBlock, T::SelectEndOfBlock, T::SelectStartOfDocument,
              T::SelectEndOfDocument}) {
            if (k->matches(s)) {
                k->accept();
                return true;
            }
        }
        const Qt::KeyboardModifiers m = k->modifiers();
        // Plain Home, End and arrow keys, also with Shift or from the keypad, stay in the box as
        // well.
        if (m == Qt::NoModifier || m == Qt::ShiftModifier || m == Qt::KeypadModifier) {
            switch (k->key()) {
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_Left:
            case Qt::Key_Right: k->accept(); return true;
            default: break;
            }
        }
    }
    return QWidget::event(e);
}

void Textfeld::keyPressEvent(QKeyEvent* e) {
    using T = QKeySequence;
    // In a right-to-left layout the next-character key moves to the previous logical position, and
    // the reverse.
    const int vor = layoutDirection() == Qt::LeftToRight ? 1 : -1;
    // The caret a character or a word forwards (richtung 1) or backwards (-1).
    const auto schritt = [&](int richtung, QTextLayout::CursorMode art, bool markieren) {
        Caret_Setzen(richtung > 0 ? Naechste(cursor_, art) : Vorige(cursor_, art), markieren);
    };
    constexpr auto zeichen = QTextLayout::SkipCharacters;
    constexpr auto wort = QTextLayout::SkipWords;
    const int ende = int(text_.size());
    // Undo, cut, paste and delete keys do nothing here but are accepted, so they do not reach the
    // parent.
    if (e->matches(T::Undo) || e->matches(T::Redo)) {
        // Nothing to undo in a box that cannot be edited; the keys stay here all the same.
    } else if (e->matches(T::SelectAll)) {
        selectAll();
    } else if (e->matches(T::Copy)) {
        copy();
    } else if (e->matches(T::Cut) || e->matches(T::Paste)) {
    } else if (e->matches(T::MoveToStartOfLine) || e->matches(T::MoveToStartOfBlock)) {
        Caret_Setzen(0, false);
    } else if (e->matches(T::MoveToEndOfLine) || e->matches(T::MoveToEndOfBlock)) {
        Caret_Setzen(ende, false);
    } else if (e->matches(T::SelectStartOfLine) || e->matches(T::SelectStartOfBlock)) {
        Caret_Setzen(0, true);
    } else if (e->matches(T::SelectEndOfLine) || e->matches(T::SelectEndOfBlock)) {
        Caret_Setzen(ende, true);
    } else if (e->matches(T::MoveToNextChar)) {
        schritt(vor, zeichen, false);
    } else if (e->matches(T::SelectNextChar)) {
        schritt(vor, zeichen, true);
    } else if (e->matches(T::MoveToPreviousChar)) {
        schritt(-vor, zeichen, false);
    } else if (e->matches(T::SelectPreviousChar)) {
        schritt(-vor, zeichen, true);
    } else if (e->matches(T::MoveToNextWord)) {
        schritt(vor, wort, false);
    } else if (e->matches(T::MoveToPreviousWord)) {
        schritt(-vor, wort, false);
    } else if (e->matches(T::SelectNextWord)) {
        schritt(vor, wort, true);
    } else if (e->matches(T::SelectPreviousWord)) {
        schritt(-vor, wort, true);
    } else if (e->matches(T::Delete) || e->matches(T::DeleteEndOfWord) ||
               e->matches(T::DeleteStartOfWord) || e->matches(T::Backspace) ||
               (e->key() == Qt::Key_Backspace &&
                !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))) {
    } else {
        // Keys not handled here go on to the parent.
        e->ignore();
        return;
    }
    e->accept();
}

void Textfeld::mousePressEvent(QMouseEvent* e) {
    // The right button is left to the context menu, so the caret and selection stay as they are.
    if (e->button() == Qt::RightButton) return;
    const QPoint ort = e->position().toPoint();
    // A press while the triple-click timer runs, near the double-click point, selects everything
    // instead of placing the caret.
    if (dreifachklick_.isActive() &&
        (ort - dreifachklick_ort_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    // Shift extends the selection from its anchor.
    Caret_Setzen(Stelle_Bei(ort.x()), e->modifiers() & Qt::ShiftModifier);
}

void Textfeld::mouseMoveEvent(QMouseEvent* e) {
    // Dragging with the left button extends the selection from where the press set the anchor.
    if (e->buttons() & Qt::LeftButton) Caret_Setzen(Stelle_Bei(e->position().toPoint().x()), true);
}

void Textfeld::mouseReleaseEvent(QMouseEvent* e) {
    // On X11 a selection made with the mouse becomes the primary selection.
    QClipboard* ablage = QGuiApplication::clipboard();
    if (e->button() == Qt::LeftButton && ablage->supportsSelection() && hasSelectedText())
        ablage->setText(selectedText(), QClipboard::Selection);
}

void Textfeld::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint ort = e->position().toPoint();
    // The word under the pointer; a third click soon after selects the whole line.
    const int stelle = Stelle_Bei(ort.x());
    // Example on "12 345" with a click at 1: Vorige(2) gives 0. If the word step from 0 ends at 3,
    // past the blank, the loop trims it to 2, so "12" is selected. Trimming never goes back past
    // the clicked position.
    const int naechste = std::min(stelle + 1, int(text_.size()));
    const int anfang = Vorige(naechste, QTextLayout::SkipWords);
    Caret_Setzen(anfang, false);
    int ende = Naechste(anfang, QTextLayout::SkipWords);
    while (ende > stelle && text_[ende - 1].isSpace()) --ende;
    Caret_Setzen(ende, true);
    // While this timer runs, the next nearby press counts as a triple click.
    dreifachklick_.start(QApplication::doubleClickInterval(), this);
    dreifachklick_ort_ = ort;
}

void Textfeld::contextMenuEvent(QContextMenuEvent* e) {
    auto* menu = new QMenu(this);
    // Carries the same object name as Qt's own edit menus.
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    QAction* kopieren =
        Menue_Eintrag(*menu, "&Copy", QKeySequence::Copy, QStringLiteral("edit-copy"));
    kopieren->setEnabled(hasSelectedText());
    connect(kopieren, &QAction::triggered, this, &Textfeld::copy);
    menu->addSeparator();
    QAction* alle = Menue_Eintrag(*menu, "Select All", QKeySequence::SelectAll,
                                  QStringLiteral("edit-select-all"));
    // Disabled when the box is empty or its whole text is already selected.
    alle->setEnabled(!text_.isEmpty() && selectedText().size() != text_.size());
    connect(alle, &QAction::triggered, this, &Textfeld::selectAll);
    // The menu deletes itself when closed; popup does not block.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void Textfeld::focusInEvent(QFocusEvent* e) {
    // Reached with the keyboard, the box selects its text, as a line edit does.
    const Qt::FocusReason grund = e->reason();
    // Only a keyboard arrival selects, and an existing selection is kept.
    if ((grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason ||
         grund == Qt::ShortcutFocusReason) &&
        !hasSelectedText())
        selectAll();
    QWidget::focusInEvent(e);
}

void Textfeld::focusOutEvent(QFocusEvent* e) {
    const Qt::FocusReason grund = e->reason();
    // The selection survives the window losing activation or a popup taking focus, such as this
    // box's own context menu, so its Copy entry still has text.
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) deselect();
    QWidget::focusOutEvent(e);
}

void Textfeld::changeEvent(QEvent* e) {
    switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        zeile_.reset();
        update();
        break;
    // The cache is shared, so a style change empties it for every box.
    case QEvent::StyleChange: Rahmen().Leeren(); break;
    case QEvent::ActivationChange:
        // A repaint is needed only when active and inactive colours differ; the cache key then
        // differs too.
        if (!palette().isEqual(QPalette::Active, QPalette::Inactive)) update();
        break;
    default: break;
    }
    QWidget::changeEvent(e);
}

void Textfeld::timerEvent(QTimerEvent* e) {
    // The timer only ends the triple-click window; when it fires, nothing else happens.
    if (e->timerId() == dreifachklick_.timerId())
        dreifachklick_.stop();
    else
        QWidget::timerEvent(e);
}

}  // namespace zarello

#include "moc_textfeld.cpp"
