// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The English texts fit the boxes laid out for the German ones: measured with the fonts and
// the geometry the windows really have.
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "fenster.h"
#include "fenster_anzeige.h"
#include "frm_hbw.h"
#include "meldungen.h"
#include "spiel.h"
#include "sprache.h"

using namespace zarello;

class Passform_Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Sprache_Einstellen(Sprache::Englisch); }
    void Beschriftungen_Passen();
    void Knoepfe_Passen();
    void Menues_Passen();
    void Wuerfeltext_Passt();
    void Spalten_Der_Erwartungen_Stehen_Untereinander();

private:
    // Whether a widget paints anything itself. A label that only carries text for screen
    // readers paints nothing and has no box to fit.
    static bool Zeichnet_Etwas(QWidget& w) {
        QImage bild(w.size(), QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        w.render(&bild, QPoint(), QRegion(), QWidget::RenderFlags());
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (qAlpha(bild.pixel(x, y)) != 0) return true;
            }
        }
        return false;
    }
    static QString Ort(const QWidget& w, const QString& text) {
        return w.window()->objectName() + QLatin1Char('/') + w.objectName() + QStringLiteral(": ") +
               text;
    }
};

// Every label shows its whole text: wrapped at word boundaries inside its width where it
// wraps, and no word wider than the label. The message label is measured with every message.
void Passform_Test::Beschriftungen_Passen() {
    const auto passt = [](const QLabel& l) {
        const QRect platz = l.contentsRect();
        const QFontMetricsF metrik(l.font());
        const QString ort = Ort(l, l.text());
        if (l.wordWrap()) {
            const QRectF noetig =
                metrik.boundingRect(QRectF(0, 0, platz.width(), 1e6), Qt::TextWordWrap, l.text());
            QVERIFY2(noetig.height() <= platz.height(), qPrintable(ort));
            for (const QString& wort : l.text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                QVERIFY2(metrik.horizontalAdvance(wort) <= platz.width(), qPrintable(ort));
            }
        } else {
            QVERIFY2(metrik.horizontalAdvance(l.text()) <= platz.width(), qPrintable(ort));
            QVERIFY2(metrik.height() <= platz.height(), qPrintable(ort));
        }
    };
    const test::Alle_Fenster fenster;
    int gemessen = 0;
    for (QWidget* f : fenster) {
        for (QLabel* l : f->findChildren<QLabel*>()) {
            if (l->text().isEmpty() || !Zeichnet_Etwas(*l)) continue;
            passt(*l);
            if (QTest::currentTestFailed()) return;
            ++gemessen;
        }
    }
    QVERIFY(gemessen > 20);
    auto* meldung = fenster.haupt->findChild<QLabel*>(QStringLiteral("lbl_oben"));
    QVERIFY(meldung);
    for (const char* text : Meldungen) {
        meldung->setText(Meldung_Uebersetzt(text));
        passt(*meldung);
        if (QTest::currentTestFailed()) return;
    }
}

// A button's caption fits inside the button's margins.
void Passform_Test::Knoepfe_Passen() {
    const test::Alle_Fenster fenster;
    int gemessen = 0;
    for (QWidget* f : fenster) {
        for (QPushButton* b : f->findChildren<QPushButton*>()) {
            if (b->text().isEmpty()) continue;
            const QString text = QString(b->text()).remove(QLatin1Char('&'));
            const int rand = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
            QVERIFY2(QFontMetricsF(b->font()).horizontalAdvance(text) + rand <= b->width(),
                     qPrintable(Ort(*b, text)));
            ++gemessen;
        }
    }
    QVERIFY(gemessen >= 2);
}

// Every item of a menu bar lies on the bar, none is pushed off into an extension.
void Passform_Test::Menues_Passen() {
    const test::Alle_Fenster fenster;
    int gemessen = 0;
    for (QWidget* f : fenster) {
        for (QMenuBar* leiste : f->findChildren<QMenuBar*>()) {
            for (QAction* a : leiste->actions()) {
                const QRect ort = leiste->actionGeometry(a);
                QVERIFY2(!ort.isEmpty() && leiste->rect().contains(ort),
                         qPrintable(Ort(*leiste, a->text())));
                ++gemessen;
            }
        }
    }
    QVERIFY(gemessen >= 7);
}

// The lines of the English description of the dice that this program wrote itself (the book
// references and the closing line) are printed without being cut off at the right edge.
void Passform_Test::Wuerfeltext_Passt() {
    frm_hbw f;
    const QWidget& flaeche = *f.Druckbereich();
    const QFontMetricsF metrik(flaeche.font());
    static const QString buchstaben =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const qreal einzug = 5 * qRound(metrik.horizontalAdvance(buchstaben) / buchstaben.size());
    const QStringList zeilen = Hbw_Zeilen(2);
    for (int nummer : {19, 20, 21, 22, 26}) {
        const QString& zeile = zeilen[nummer - 1];
        QVERIFY2(einzug + metrik.horizontalAdvance(zeile) <= flaeche.width(), qPrintable(zeile));
    }
}

// The table of expectations lines its columns up with runs of blanks: in English each column
// starts where the German one does, within a few pixels.
void Passform_Test::Spalten_Der_Erwartungen_Stehen_Untereinander() {
    const auto spalten = [](const QLabel& l) {
        QList<qreal> anfaenge;
        const QString t = l.text();
        const QFontMetricsF metrik(l.font());
        for (int i = 2; i < t.size(); ++i) {
            if (t[i] != u' ' && t[i - 1] == u' ' && t[i - 2] == u' ') {
                anfaenge << metrik.horizontalAdvance(t.left(i));
            }
        }
        return anfaenge;
    };
    Sprache_Einstellen(Sprache::Deutsch);
    frm_Erwart deutsch;
    Sprache_Einstellen(Sprache::Englisch);
    frm_Erwart englisch;
    int gemessen = 0;
    for (int n : {3, 4, 5, 6, 8, 9, 10, 11}) {
        const QString name = QStringLiteral("Label%1").arg(n);
        const QLabel* de = deutsch.findChild<QLabel*>(name);
        const QLabel* en = englisch.findChild<QLabel*>(name);
        QVERIFY(de && en);
        const QList<qreal> soll = spalten(*de);
        const QList<qreal> ist = spalten(*en);
        QCOMPARE(ist.size(), soll.size());
        for (int i = 0; i < soll.size(); ++i) {
            QVERIFY2(qAbs(ist[i] - soll[i]) <= 4, qPrintable(name + QLatin1Char(' ') + en->text()));
            ++gemessen;
        }
    }
    QCOMPARE(gemessen, 32);
}

QTEST_MAIN(Passform_Test)
#include "passform_test.moc"
