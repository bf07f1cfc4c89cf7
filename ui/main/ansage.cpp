// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "textfeld.h"

namespace zarello {

QAccessibleInterface* Ansage_Zugang(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String("zarello::Ansage") || !objekt || !objekt->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Notification);
}

namespace {

// A display of the board window: a read-only text box that shows a figure. It is exposed
// as read-only text, not as an editable box, which screen readers would announce as such
// although nothing can be typed: its name, its figure as text, the caret.
class Anzeige_Zugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit Anzeige_Zugang(Textfeld* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }
    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = true;
        zustand.editable = false;
        return zustand;
    }
    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Value) return Box()->text();
        return QAccessibleWidget::text(art);
    }

    // QAccessibleTextInterface: the figure, with the caret and no selection.
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int stelle) override { Box()->setCursorPosition(stelle); }
    QString text(int anfang, int ende) const override {
        return Box()->text().mid(anfang, ende - anfang);
    }
    int characterCount() const override { return int(Box()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int stelle, int* anfang, int* ende) const override {
        *anfang = *ende = stelle;
        return {};
    }

private:
    Textfeld* Box() const { return static_cast<Textfeld*>(widget()); }
};

}  // namespace

QAccessibleInterface* Anzeige_Zugang_Erzeugen(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String("zarello::Textfeld")) return nullptr;
    auto* box = qobject_cast<Textfeld*>(objekt);
    return box ? new Anzeige_Zugang(box) : nullptr;
}

Ansage::Ansage(QWidget* parent) : QWidget(parent), text_(new Stummes_Etikett(this)) {
    setObjectName(QStringLiteral("Ansage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // One pixel, so that the window system counts it as showing; it lies under another
    // control and paints nothing.
    setGeometry(0, 0, 1, 1);
    text_->setObjectName(QStringLiteral("Ansage_Text"));
    text_->setTextFormat(Qt::PlainText);
    text_->setGeometry(0, 0, 1, 1);
}

void Ansage::Sprechen(const QString& text) {
    text_->setText(text);
    // A screen reader speaks a notification each time it reports being shown. It is never
    // reported hidden: a hidden notification is spoken as well.
    QAccessibleEvent ereignis(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&ereignis);
    emit gesprochen(text);
}

QString Ansage::Text() const { return text_->text(); }

}  // namespace zarello

#include "moc_ansage.cpp"
