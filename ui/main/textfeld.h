// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QBasicTimer>
#include <QTextLayout>
#include <QWidget>
#include <memory>

namespace zarello {

// A text box of the board window. The boxes only display figures, so each is a read-only
// line of text that looks and answers exactly like a read-only QLineEdit of the style: the
// same frame, colours and place of the text; the caret moves and selects with the mouse and
// the keys a line edit knows, Ctrl+C copies, the context menu offers "Copy" and "Select All",
// and the keys a line edit takes are kept from the window's shortcuts. A QLineEdit with its
// editing machinery costs about six times as much to create and draw, and the window shows
// forty of them at start. Read-only, the box shows no blinking caret, which would wake the idle
// program several times a second while one of them has the focus. A box with the focus
// carries the board's focus mark along its edge, since the style's own focus frame hardly
// shows on the grey money boxes.
class Textfeld : public QWidget {
    Q_OBJECT

public:
    explicit Textfeld(QWidget* eltern = nullptr);
    ~Textfeld() override;

    QString text() const { return text_; }
    // Like QLineEdit::setText: the selection goes and the caret moves to the end.
    void setText(const QString& text);
    Qt::Alignment alignment() const { return ausrichtung_; }
    void setAlignment(Qt::Alignment ausrichtung);

    int cursorPosition() const { return cursor_; }
    void setCursorPosition(int stelle);
    bool hasSelectedText() const { return auswahl_ende_ > auswahl_anfang_; }
    QString selectedText() const;
    // The first selected character, or -1 without a selection.
    int selectionStart() const { return hasSelectedText() ? auswahl_anfang_ : -1; }
    void setSelection(int anfang, int laenge);
    void selectAll();
    void deselect();
    // The selection to the clipboard; nothing without a selection.
    void copy() const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    // Moves the caret to `stelle`; with `markieren` the selection runs from its other end
    // (or the old caret) to there, otherwise it goes.
    void Caret_Setzen(int stelle, bool markieren);
    void Auswahl_Setzen(int anfang, int ende, int caret);
    QTextLayout& Zeile() const;
    QRect Inhalt() const;
    int Stelle_Bei(int x) const;
    int Naechste(int stelle, QTextLayout::CursorMode art) const;
    int Vorige(int stelle, QTextLayout::CursorMode art) const;

    QString text_;
    Qt::Alignment ausrichtung_ = Qt::AlignLeft | Qt::AlignVCenter;
    int cursor_ = 0;
    int auswahl_anfang_ = 0;
    int auswahl_ende_ = 0;
    // How far the text is shifted left in its line: it aligns the text in the box, and
    // keeps the caret in view where the text is wider than the box.
    int verschiebung_ = 0;
    // The laid-out line, made when first needed and again after a change of text or font.
    mutable std::unique_ptr<QTextLayout> zeile_;
    QBasicTimer dreifachklick_;
    QPoint dreifachklick_ort_;
};

}  // namespace zarello
