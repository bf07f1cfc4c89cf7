// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "stil.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>

namespace zarello {

namespace {

// The wrapped style's icon, asked for the first time one of its pixmaps, sizes or its
// painting is needed, and from then on answering for it.
class Spaetes_Symbol : public QIconEngine {
public:
    struct Quelle {
        QPointer<QStyle> stil;
        QStyle::StandardPixmap art;
        QPointer<QWidget> widget;
        std::unique_ptr<QStyleOption> option;
        QIcon icon;
        bool geladen = false;
    };

    explicit Spaetes_Symbol(std::shared_ptr<Quelle> q) : q_(std::move(q)) {}

    // As a pixmap icon paints: the pixmap for the rectangle's size in device pixels, drawn
    // into the rectangle. (Handing the rectangle to QIcon::paint would fit the icon into it
    // a second time.)
    void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override {
        const QPaintDevice* geraet = p->device();
        const qreal skala = geraet ? geraet->devicePixelRatio() : qApp->devicePixelRatio();
        p->drawPixmap(r, Icon().pixmap(r.size() * skala, 1.0, m, s));
    }
    QSize actualSize(const QSize& g, QIcon::Mode m, QIcon::State s) override {
        return Icon().actualSize(g, m, s);
    }
    QPixmap pixmap(const QSize& g, QIcon::Mode m, QIcon::State s) override {
        return Icon().pixmap(g, 1.0, m, s);
    }
    QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override {
        return Icon().availableSizes(m, s);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("Spaetes_Symbol"); }
    QIconEngine* clone() const override { return new Spaetes_Symbol(q_); }
    void virtual_hook(int id, void* data) override {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto* arg = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            // The size asked for is in device pixels; the icon's is in logical ones.
            arg->pixmap = Icon().pixmap(arg->size / arg->scale, arg->scale, arg->mode, arg->state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    const QIcon& Icon() {
        if (!q_->geladen) {
            q_->geladen = true;
            if (q_->stil) q_->icon = q_->stil->standardIcon(q_->art, q_->option.get(), q_->widget);
        }
        return q_->icon;
    }

    std::shared_ptr<Quelle> q_;
};

}  // namespace

Spiel_Stil::Spiel_Stil(const QString& schluessel)
    : QProxyStyle(QStyleFactory::create(schluessel)) {}

QIcon Spiel_Stil::standardIcon(StandardPixmap art, const QStyleOption* option,
                               const QWidget* widget) const {
    // Only the overflow buttons' icons wait; every other icon is the wrapped style's own.
    if (art != SP_ToolBarHorizontalExtensionButton && art != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(art, option, widget);
    auto q = std::make_shared<Spaetes_Symbol::Quelle>();
    q->stil = baseStyle();
    q->art = art;
    q->widget = const_cast<QWidget*>(widget);  // only handed back to the style
    if (option) q->option = std::make_unique<QStyleOption>(*option);
    return QIcon(new Spaetes_Symbol(std::move(q)));
}

void Spiel_Stil_Setzen() {
    const QString schluessel = QApplication::style()->name();
    auto* stil = new Spiel_Stil(schluessel);
    if (stil->baseStyle()->name() != schluessel) {
        delete stil;  // no style of that name can be made: keep the application's own
        return;
    }
    QApplication::setStyle(stil);
}

}  // namespace zarello
