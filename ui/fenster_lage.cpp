// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "fenster_lage.h"

#include <algorithm>

namespace zarello {

// Example: a screen of 1920x1080 at 0,0, all of it available, and a frame of 2000x600 give links
// -40, raised to 0, and oben 240; only left and top are held, so the right or bottom edge may pass
// the screen.
QPoint Fenster_Lage(const QRect& bildschirm, const QRect& verfuegbar, const QSize& rahmen) {
    const int links = bildschirm.x() + (bildschirm.width() - rahmen.width()) / 2;
    const int oben = bildschirm.y() + (bildschirm.height() - rahmen.height()) / 2;
    return {std::max(links, verfuegbar.left()), std::max(oben, verfuegbar.top())};
}

QRect Eingepasst(QRect r, const QRect& flaeche) {
    // right() is left + width - 1, hence the + 1: a width of 300 on an area from 0 to 1919 moves a
    // left edge of 1800 back to 1620; the outer max keeps the left edge on when r is wider.
    r.moveLeft(std::max(flaeche.left(), std::min(r.left(), flaeche.right() + 1 - r.width())));
    r.moveTop(std::max(flaeche.top(), std::min(r.top(), flaeche.bottom() + 1 - r.height())));
    return r;
}

namespace {

// Overlaps are added per rectangle, so area under two of them counts twice; the products are taken
// in qint64.
qint64 Verdeckt(const QRect& r, const std::vector<QRect>& flaechen) {
    qint64 summe = 0;
    for (const QRect& f : flaechen) {
        const QRect schnitt = r & f;
        if (!schnitt.isEmpty()) summe += qint64(schnitt.width()) * schnitt.height();
    }
    return summe;
}

}  // namespace

QRect Freier_Platz(const std::vector<QRect>& plaetze, const QRect& schirm,
                   const std::vector<QRect>& frei, const std::vector<QRect>& andere) {
    QRect bester;
    // -1 marks that no place is taken yet; with no places the result is a default QRect.
    qint64 bester_frei = -1;
    qint64 bester_andere = -1;
    for (const QRect& p : plaetze) {
        const QRect r = Eingepasst(p, schirm);
        const qint64 f = Verdeckt(r, frei);
        const qint64 a = Verdeckt(r, andere);
        if (bester_frei < 0 || f < bester_frei || (f == bester_frei && a < bester_andere)) {
            bester = r;
            bester_frei = f;
            bester_andere = a;
        }
    }
    return bester;
}

QPoint Info_Lage(const QRect& verfuegbar, const QRect& haupt, const std::vector<QRect>& frei,
                 const std::vector<QRect>& andere, const QSize& rahmen) {
    const int b = rahmen.width();
    const int h = rahmen.height();
    // The order is the order of preference: ties keep the earlier place, so a place beside the
    // main window wins over the corners.
    const std::vector<QRect> plaetze = {
        {QPoint(haupt.right() + 1, haupt.top()), rahmen},
        {QPoint(haupt.left() - b, haupt.top()), rahmen},
        {QPoint(haupt.left(), haupt.bottom() + 1), rahmen},
        {QPoint(haupt.left(), haupt.top() - h), rahmen},
        {QPoint(verfuegbar.right() + 1 - b, verfuegbar.bottom() + 1 - h), rahmen},
        {QPoint(verfuegbar.left(), verfuegbar.bottom() + 1 - h), rahmen},
        {QPoint(verfuegbar.right() + 1 - b, verfuegbar.top()), rahmen},
        {verfuegbar.topLeft(), rahmen},
    };
    return Freier_Platz(plaetze, verfuegbar, frei, andere).topLeft();
}

}  // namespace zarello
