// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include "feld_knopf.h"
#include "textfeld.h"

namespace zarello::test {

// The name a screen reader reads: the widget's own, or for a field on the board the one its
// accessible interface builds from the field's place and stake.
inline QString Name(QWidget& w) {
    if (!w.accessibleName().isEmpty()) return w.accessibleName();
    if (auto* feld = qobject_cast<Feld_Knopf*>(&w)) return feld->Name();
    return {};
}

// The description a screen reader reads: the widget's own, or the one its accessible
// interface builds when asked. A tooltip the interface falls back on counts as the tooltip.
inline QString Beschreibung(QWidget& w) {
    if (!w.accessibleDescription().isEmpty()) return w.accessibleDescription();
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&w);
    const QString text = zugang ? zugang->text(QAccessible::Description) : QString();
    return text == w.toolTip() ? QString() : text;
}

// Every text a window shows or gives a screen reader, keyed by where it appears
// ("lbl_oben text", "mnu_neu text", …). Empty texts are left out.
inline QMap<QString, QString> Texte(QWidget& fenster) {
    QMap<QString, QString> texte;
    const auto merken = [&](const QObject& o, const char* art, const QString& text) {
        if (text.isEmpty()) return;
        QString ort = o.objectName();
        if (ort.isEmpty()) ort = QString::fromLatin1(o.metaObject()->className());
        ort = fenster.objectName() + QLatin1Char('/') + ort + QLatin1Char(' ') + QLatin1String(art);
        // Widgets without a name of their own are told apart by a number.
        QString schluessel = ort;
        for (int n = 2; texte.contains(schluessel); ++n) schluessel = ort + QString::number(n);
        texte.insert(schluessel, text);
    };
    QList<QWidget*> widgets = fenster.findChildren<QWidget*>();
    widgets.prepend(&fenster);
    for (QWidget* w : widgets) {
        merken(*w, "title", w->windowTitle());
        merken(*w, "tooltip", w->toolTip());
        merken(*w, "accessible name", Name(*w));
        merken(*w, "accessible description", Beschreibung(*w));
        if (auto* l = qobject_cast<QLabel*>(w)) merken(*w, "text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) merken(*w, "text", b->text());
        if (auto* e = qobject_cast<QLineEdit*>(w)) merken(*w, "text", e->text());
        if (auto* e = qobject_cast<Textfeld*>(w)) merken(*w, "text", e->text());
        if (auto* p = qobject_cast<QPlainTextEdit*>(w)) merken(*w, "text", p->toPlainText());
        if (auto* m = qobject_cast<QMenu*>(w)) merken(*w, "title", m->title());
        for (QAction* a : w->actions()) {
            merken(*a, "text", a->text());
            merken(*a, "tooltip",
                   a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString()
                                                                               : a->toolTip());
        }
    }
    return texte;
}

}  // namespace zarello::test
