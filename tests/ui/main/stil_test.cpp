// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The application's style wrapped so that the overflow buttons' icons load when first drawn:
// the main window looks exactly as under the style it wraps, and the standard icons give the
// same pixmaps, sizes and painting.
#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include "frm_zarello.h"
#include "schrift.h"
#include "stil.h"

using zarello::frm_Zarello;

namespace {

// Builds a fresh main window, waits until the platform exposes it and grabs its pixels. If the
// window is never exposed, it returns an empty image, which the caller rejects with isNull before
// comparing.
QImage Fenster_Bild() {
    frm_Zarello fenster;
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) return {};
    return fenster.grab().toImage();
}

}  // namespace

class Stil_Test : public QObject {
    Q_OBJECT
private slots:
    // Sets one application font before any window or icon is made, so both grabs in
    // main_window_looks_the_same lay out text with the same metrics.
    void initTestCase() { QApplication::setFont(zarello::Schrift(8.25)); }

    void standardIcons_same_as_the_wrapped_style_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<qreal>("skala");
        // Each entry pairs a row label with a standard pixmap: the two toolbar extension buttons,
        // four message box icons, the dialog close button and SP_CustomBase.
        const std::pair<const char*, QStyle::StandardPixmap> arten[] = {
            {"menu bar overflow", QStyle::SP_ToolBarHorizontalExtensionButton},
            {"vertical overflow", QStyle::SP_ToolBarVerticalExtensionButton},
            {"warning", QStyle::SP_MessageBoxWarning},
            {"information", QStyle::SP_MessageBoxInformation},
            {"question", QStyle::SP_MessageBoxQuestion},
            {"critical", QStyle::SP_MessageBoxCritical},
            {"close", QStyle::SP_DialogCloseButton},
            {"none", QStyle::SP_CustomBase},
        };
        for (const auto& [name, art] : arten) {
            // Every pixmap kind is tried at device pixel ratios 1 and 2, giving sixteen data rows.
            for (qreal skala : {1.0, 2.0})
                QTest::addRow("%s at %g", name, skala) << int(art) << skala;
        }
    }
    void standardIcons_same_as_the_wrapped_style() {
        QFETCH(int, art);
        QFETCH(qreal, skala);
        // Wraps the style the application runs under, so baseStyle() below yields the icon the
        // wrapper must reproduce.
        const zarello::Spiel_Stil stil(QApplication::style()->name());
        // The data column holds an int, so the enum value is cast back here.
        const auto a = QStyle::StandardPixmap(art);
        const QIcon soll = stil.baseStyle()->standardIcon(a);
        const QIcon ist = stil.standardIcon(a);
        QCOMPARE(ist.isNull(), soll.isNull());
        QCOMPARE(ist.availableSizes(), soll.availableSizes());
        for (int g : {16, 24, 32, 48}) {
            const QSize groesse(g, g);
            QCOMPARE(ist.actualSize(groesse), soll.actualSize(groesse));
            for (QIcon::Mode m : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                const QPixmap p_ist = ist.pixmap(groesse, skala, m);
                const QPixmap p_soll = soll.pixmap(groesse, skala, m);
                // The ratio is checked on its own before the pixels are compared.
                QCOMPARE(p_ist.devicePixelRatio(), p_soll.devicePixelRatio());
                QCOMPARE(p_ist.toImage(), p_soll.toImage());
            }
            // Painted into a larger rectangle, aligned within it.
            QImage b_ist(QSize(g + 7, g + 3) * skala, QImage::Format_ARGB32_Premultiplied);
            b_ist.setDevicePixelRatio(skala);
            b_ist.fill(Qt::transparent);
            // Copying after the fill gives the second canvas the same size, ratio and transparent
            // start.
            QImage b_soll = b_ist;
            {
                // Each painter lives in its own block, so it has finished before the images are
                // compared.
                QPainter p(&b_ist);
                ist.paint(&p, QRect(0, 0, g + 7, g + 3), Qt::AlignRight | Qt::AlignBottom);
            }
            {
                QPainter p(&b_soll);
                soll.paint(&p, QRect(0, 0, g + 7, g + 3), Qt::AlignRight | Qt::AlignBottom);
            }
            QCOMPARE(b_ist, b_soll);
        }
    }

    // The same window before and after the application's style is wrapped, pixel for pixel.
    void main_window_looks_the_same() {
        // The unwrapped style's name, kept to check that it becomes the wrapper's base.
        const QString vorher = QApplication::style()->name();
        // The reference is grabbed before the style is wrapped.
        const QImage soll = Fenster_Bild();
        QVERIFY(!soll.isNull());
        zarello::Spiel_Stil_Setzen();
        QVERIFY(dynamic_cast<zarello::Spiel_Stil*>(QApplication::style()));
        // The static_cast depends on the dynamic_cast check above having passed.
        QCOMPARE(static_cast<QProxyStyle*>(QApplication::style())->baseStyle()->name(), vorher);
        // A second, new window is built, now under the wrapped style.
        QCOMPARE(Fenster_Bild(), soll);
    }
};

QTEST_MAIN(Stil_Test)
#include "stil_test.moc"
