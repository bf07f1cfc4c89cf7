// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "bestenliste.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <cmath>

#include "schrift.h"

namespace zarello {

namespace {

// The width a label needs for `text`, rounded up to whole pixels.
int Breite_Von(const QLabel& l, const QString& text) {
    // QFontMetricsF measures in fractional pixels; rounding up keeps a label sized from this from
    // clipping its last pixel, e.g. a width of 23.4 becomes 24.
    return static_cast<int>(std::ceil(QFontMetricsF(l.font()).horizontalAdvance(text)));
}

}  // namespace

// Builds the table on one grid. Row 0 holds the title across all four columns and row 1 the three
// headings in columns 1 to 3. Rows 2 onward hold one row per best place, with the place number in
// column 0. The constructor ends with an empty list, so every cell starts blank and the "no game
// yet" line shows.
Bestenliste::Bestenliste(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Bestenliste"));
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setHorizontalSpacing(10);
    raster->setVerticalSpacing(0);
    // Each label is made a child of this widget, so Qt deletes it with the table. Plain text keeps
    // dates and numbers from being read as rich text.
    auto etikett = [this](const QString& text, Qt::Alignment ausrichtung) {
        auto* l = new QLabel(text, this);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(ausrichtung | Qt::AlignVCenter);
        // A whole line, however tight the grid: the line's height rounded up.
        l->setMinimumHeight(static_cast<int>(std::ceil(QFontMetricsF(l->font()).height())));
        return l;
    };
    QLabel* titel = etikett(tr("Die besten Spiele"), Qt::AlignLeft);
    titel->setFont(Schrift(8.25, true));
    // The title's bold font is set after etikett sized the label from the default font, so its
    // minimum height is measured again from the new font.
    titel->setMinimumHeight(static_cast<int>(std::ceil(QFontMetricsF(titel->font()).height())));
    raster->addWidget(titel, 0, 0, 1, 4);
    raster->addWidget(etikett(tr("Tag"), Qt::AlignLeft), 1, 1);
    raster->addWidget(etikett(tr("Höchster Kredit"), Qt::AlignRight), 1, 2);
    raster->addWidget(etikett(tr("Würfe bis zur Sprengung"), Qt::AlignRight), 1, 3);
    // The sample day has a two-digit day and month, so its short form is as wide as any day can
    // be. The appended digit adds one digit's width as a margin.
    const QString breitester_tag =
        QLocale().toString(QDate(2000, 12, 28), QLocale::ShortFormat) + QStringLiteral("0");
    // Every row exists from the start and is only filled or emptied later, so the grid's height
    // never changes.
    for (int i = 0; i < Rekorde::Bestenplaetze; ++i) {
        Zeile& z = zeilen_[std::size_t(i)];
        z.platz = etikett(QString(), Qt::AlignRight);
        z.tag = etikett(QString(), Qt::AlignLeft);
        z.kredit = etikett(QString(), Qt::AlignRight);
        z.sprengung = etikett(QString(), Qt::AlignRight);
        // Object names count from 1: the first row's day cell is named "Bestes_Spiel_1_Tag".
        const QString name = QStringLiteral("Bestes_Spiel_%1_").arg(i + 1);
        z.tag->setObjectName(name + QStringLiteral("Tag"));
        z.kredit->setObjectName(name + QStringLiteral("Kredit"));
        z.sprengung->setObjectName(name + QStringLiteral("Sprengung"));
        // Minimum widths reserve room for the longest expected text, so columns do not move as
        // rows fill. The rolls column has no minimum; its heading sets its width.
        z.platz->setMinimumWidth(Breite_Von(*z.platz, QStringLiteral("10.")));
        z.tag->setMinimumWidth(Breite_Von(*z.tag, breitester_tag));
        z.kredit->setMinimumWidth(Breite_Von(*z.kredit, QStringLiteral("10000000")));
        raster->addWidget(z.platz, 2 + i, 0);
        raster->addWidget(z.tag, 2 + i, 1);
        raster->addWidget(z.kredit, 2 + i, 2);
        raster->addWidget(z.sprengung, 2 + i, 3);
    }
    // This label shares row 2, columns 1 to 3, with the first row's cells. It shows only while the
    // list is empty, and then those cells hold empty text, so the two never overlap visibly.
    leer_ = etikett(tr("Noch kein Spiel"), Qt::AlignLeft);
    leer_->setObjectName(QStringLiteral("Bestenliste_Leer"));
    raster->addWidget(leer_, 2, 1, 1, 3);
    Zeigen({});
}

// Row i shows beste[i] as place i+1, in the order given. Rows past the end of the list get empty
// texts and empty accessible names, so a shorter list clears rows shown before. Entries beyond the
// number of rows are ignored.
void Bestenliste::Zeigen(const std::vector<Rekorde::Bestes_Spiel>& beste) {
    leer_->setVisible(beste.empty());
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const Zeile& z = zeilen_[i];
        QString platz, tag, kredit, sprengung;
        if (i < beste.size()) {
            const Rekorde::Bestes_Spiel& spiel = beste[i];
            platz = QStringLiteral("%1.").arg(i + 1);
            tag = QLocale().toString(spiel.datum, QLocale::ShortFormat);
            kredit = QString::number(spiel.hoechster_kredit);
            // A count of zero or below means the bank was not broken in that game, and a dash
            // stands in the cell.
            sprengung = spiel.wuerfe_bis_sprengung > 0 ? QString::number(spiel.wuerfe_bis_sprengung)
                                                       : QStringLiteral("–");
        }
        z.platz->setText(platz);
        z.tag->setText(tag);
        z.kredit->setText(kredit);
        z.sprengung->setText(sprengung);
        // Read out with its column, as a screen reader does not pair cells with headings here.
        const bool belegt = i < beste.size();
        z.platz->setAccessibleName(belegt ? tr("Platz %1").arg(i + 1) : QString());
        z.tag->setAccessibleName(belegt ? tr("Platz %1, Tag %2").arg(i + 1).arg(tag) : QString());
        z.kredit->setAccessibleName(belegt ? tr("Höchster Kredit %1").arg(kredit) : QString());
        z.sprengung->setAccessibleName(
            belegt ? (beste[i].wuerfe_bis_sprengung > 0
                          ? tr("Bank gesprengt nach %1 Würfen").arg(sprengung)
                          : tr("Bank nicht gesprengt"))
                   : QString());
    }
}

}  // namespace zarello

#include "moc_bestenliste.cpp"
