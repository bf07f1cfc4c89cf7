// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "info_hilfen.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "twips.h"

namespace zarello {

namespace {

// Letter spacing for a caption that its label shows on one line. The captions were laid out
// in "MS Sans Serif", whose bold the window system draws as the regular face widened by one
// pixel per character; bold captions are spaced to that width, so that bold headings stay
// over the columns their blanks aim at. A face wider than the original is drawn closer
// together until the caption fits its label, so that no word drops onto a hidden second line.
qreal Sperrung(const QFont& schrift, const QString& text, int breite) {
    if (text.isEmpty()) return 0;
    const qreal zeichen = text.size();
    const qreal jetzt = QFontMetricsF(schrift).horizontalAdvance(text);
    qreal ziel = jetzt;
    if (schrift.bold()) {
        QFont normal = schrift;
        normal.setBold(false);
        ziel = QFontMetricsF(normal).horizontalAdvance(text) + zeichen;
    }
    ziel = std::min(ziel, breite - 1.0);
    // Fonts keep the spacing in 64ths of a pixel: round down, never past the target.
    return std::floor((ziel - jetzt) / zeichen * 64) / 64;
}

// Marks a window as an information window for the accessibility factory below.
constexpr const char* Info_Merkmal = "zarello_info_fenster";

}  // namespace

// A plain top-level widget reaches screen readers as a "filler"; an information window is
// a dialog beside the main window, with its caption as its name. Screen readers read the
// labels of a dialog when it becomes active.
QAccessibleInterface* Info_Zugang(const QString& klasse, QObject* objekt) {
    // Every widget comes here once, when its interface is first asked for, with the class
    // names of its class and its base classes in turn: the property lookup, which compares
    // the name with every property of the class, is left to the QWidget level.
    if (klasse != QLatin1String("QWidget") || !objekt || !objekt->isWidgetType() ||
        !objekt->property(Info_Merkmal).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Dialog);
}

void Info_Fenster_Einrichten(QWidget& fenster, const char* name, const QString& titel) {
    fenster.setProperty(Info_Merkmal, true);
    fenster.setObjectName(QString::fromLatin1(name));
    fenster.setWindowTitle(titel);
    fenster.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    fenster.setAttribute(Qt::WA_DeleteOnClose);
    // Escape closes the window, as its close box does, wherever in it the focus is.
    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), &fenster);
    QObject::connect(schliessen, &QShortcut::activated, &fenster, &QWidget::close);
}

QLabel* Beschriftung(QWidget& fenster, const char* name, const QRect& ort, const QString& text,
                     std::optional<Farbe> hintergrund, const QFont& schrift) {
    auto* label = new QLabel(&fenster);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(ort);
    QFont gesperrt = schrift;
    if (ort.height() < 2 * QFontMetrics(schrift).lineSpacing()) {
        gesperrt.setLetterSpacing(QFont::AbsoluteSpacing, Sperrung(schrift, text, ort.width()));
    }
    label->setFont(gesperrt);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setText(text);
    // A label without a colour of its own takes the light grey of a plain label on the
    // game's original desktop, with black text: under a dark desktop theme it would otherwise
    // become a dark box inside a light window.
    Feste_Farben(*label, Qt_Farbe(hintergrund.value_or(Standard_Grau)));
    return label;
}

Rollbereich::Rollbereich(QWidget& fenster, const QColor& hintergrund) : QScrollArea(&fenster) {
    setObjectName(QStringLiteral("Rollbereich"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("Inhalt"));
    Feste_Farben(*inhalt, hintergrund);
    setWidget(inhalt);
    Feste_Farben(*viewport(), hintergrund);
    inhalt->installEventFilter(this);
    auto* anordnung = new QVBoxLayout(&fenster);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(this);
}

void Rollbereich::Begrenzen(const QSize& hoechstens) {
    hoechstens_ = hoechstens;
    Anpassen();
}

// The window takes the size of its contents, as far as it may.
void Rollbereich::Anpassen() {
    if (widget()->layout()) widget()->layout()->activate();
    const QSize ganz = widget()->size();
    QSize ziel = ganz.boundedTo(hoechstens_);
    // A scroll bar needed in one direction takes room from the other.
    const int leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (ziel.width() < ganz.width())
        ziel.setHeight(std::min(ganz.height() + leiste, hoechstens_.height()));
    if (ziel.height() < ganz.height())
        ziel.setWidth(std::min(ganz.width() + leiste, hoechstens_.width()));
    // The keys scroll only what does not fit; otherwise the focus goes to the window itself,
    // which a screen reader reads by its caption.
    setFocusPolicy(ziel == ganz ? Qt::NoFocus : Qt::StrongFocus);
    // With the focus here a screen reader names the window, as it would on the window itself.
    setAccessibleName(parentWidget()->windowTitle());
    parentWidget()->setFixedSize(ziel);
}

bool Rollbereich::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == widget() && event->type() == QEvent::Resize) Anpassen();
    return QScrollArea::eventFilter(objekt, event);
}

void Feste_Farben(QWidget& w, const QColor& hintergrund) {
    QPalette pal = w.palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    w.setPalette(pal);
    Hintergrund_Setzen(w, hintergrund);
}

}  // namespace zarello

#include "moc_info_hilfen.cpp"
