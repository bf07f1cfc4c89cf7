// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace zarello {

QAccessibleInterface* Ansage_Zugang(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String("zarello::Ansage") || !objekt || !objekt->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Notification);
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
