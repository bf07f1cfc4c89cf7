// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "symbol_pixel.h"

namespace zarello {

// The pixels of one size of the window icon, in the format of an opaque pixmap.
inline QImage Symbol_Malen(const Symbol_Bild& b) {
    QImage bild(b.groesse, b.groesse, QImage::Format_RGB32);
    // RGB32 rows have no padding: the runs fill the image from its first pixel to its last.
    auto* ziel = reinterpret_cast<quint32*>(bild.bits());
    auto* const ende = ziel + qsizetype(b.groesse) * b.groesse;
    for (const Symbol_Lauf& l : b.laeufe) {
        const auto anzahl = std::min<qsizetype>(l.anzahl, ende - ziel);
        ziel = std::fill_n(ziel, anzahl, l.farbe);
    }
    std::fill(ziel, ende, 0xff000000u);
    return bild;
}

// The window icon as an icon of one pixmap for each size, painted anew.
inline QIcon Symbol_Alle_Groessen() {
    QIcon symbol;
    for (const Symbol_Bild& b : Symbol_Bilder())
        symbol.addPixmap(QPixmap::fromImage(Symbol_Malen(b)));
    return symbol;
}

// The window icon with every size (16 to 256 pixels), so the window system takes a sharp
// picture for each place instead of scaling one. It answers as an icon holding a pixmap of each
// size, but keeps none: a size is painted from its runs when it is asked for (the window system
// asks once for every size when a window is made), so the 350 KB of pixels of all sizes are not
// kept while the program runs.
class Programm_Symbol_Quelle : public QIconEngine {
public:
    QPixmap pixmap(const QSize& g, QIcon::Mode m, QIcon::State s) override {
        // The common case, a size the icon has: the pixels of that size, opaque, in the format
        // X11 takes window icons in, so that none is converted again on its way there.
        if (const Symbol_Bild* b = Eigene_Groesse(g, m, s)) {
            QImage bild = Symbol_Malen(*b);
            bild.reinterpretAsFormat(QImage::Format_ARGB32);
            return QPixmap::fromImage(std::move(bild), Qt::NoFormatConversion);
        }
        return Symbol_Alle_Groessen().pixmap(g, 1.0, m, s);
    }
    QSize actualSize(const QSize& g, QIcon::Mode m, QIcon::State s) override {
        if (Eigene_Groesse(g, m, s)) return g;
        return Symbol_Alle_Groessen().actualSize(g, m, s);
    }
    QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override {
        QList<QSize> groessen;
        if (m != QIcon::Normal || s != QIcon::Off) return groessen;
        for (const Symbol_Bild& b : Symbol_Bilder()) groessen.append(QSize(b.groesse, b.groesse));
        return groessen;
    }
    // As a pixmap icon paints: the pixmap for the rectangle's size in device pixels.
    void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override {
        const QPaintDevice* geraet = p->device();
        const qreal skala = geraet ? geraet->devicePixelRatio() : qApp->devicePixelRatio();
        p->drawPixmap(r, Symbol_Alle_Groessen().pixmap(r.size() * skala, 1.0, m, s));
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("Programm_Symbol"); }
    QIconEngine* clone() const override { return new Programm_Symbol_Quelle; }
    void virtual_hook(int id, void* data) override {
        if (id == QIconEngine::ScaledPixmapHook) {
            // Sizes for a screen with more than one device pixel per logical pixel. The size
            // asked for is in device pixels; the icon's is in logical ones.
            auto* arg = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            arg->pixmap = Symbol_Alle_Groessen().pixmap(arg->size / arg->scale, arg->scale,
                                                        arg->mode, arg->state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    // The size of the icon's own that is asked for in the normal mode and state, or nullptr.
    static const Symbol_Bild* Eigene_Groesse(const QSize& g, QIcon::Mode m, QIcon::State s) {
        if (m != QIcon::Normal || s != QIcon::Off) return nullptr;
        for (const Symbol_Bild& b : Symbol_Bilder())
            if (g == QSize(b.groesse, b.groesse)) return &b;
        return nullptr;
    }
};

inline QIcon Programm_Symbol() { return QIcon(new Programm_Symbol_Quelle); }

}  // namespace zarello
