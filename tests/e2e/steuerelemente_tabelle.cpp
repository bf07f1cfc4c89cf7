// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Writes the places of the main window's controls, as the layout lays them out, and of the
// figures drawn among them into a JSON file, for the end-to-end tests to find them on screen:
// {"name": [left, top, width, height], ...} in logical pixels of the client area. The
// controls are named by their object names; "client" is the client area, "zeichenstreifen"
// the strip with the drawn figures, "wuerfel_1" to "wuerfel_3" the dice faces.
// Usage: steuerelemente_tabelle FILE (runs on the offscreen platform).
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <cstdio>

#include "steuerelemente.h"
#include "twips.h"
#include "zeichnungen.h"

using namespace zarello;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: steuerelemente_tabelle FILE\n");
        return 2;
    }
    QWidget flaeche;
    Steuerelemente_Anlegen(flaeche);

    QJsonObject orte;
    const auto eintragen = [&orte](const QString& name, const QRect& r) {
        orte.insert(name, QJsonArray{r.x(), r.y(), r.width(), r.height()});
    };
    eintragen(QStringLiteral("client"), Rechteck(0, 0, Client_Breite, Client_Hoehe));
    eintragen(QStringLiteral("zeichenstreifen"),
              Rechteck(0, 0, Zeichenstreifen_Breite, Client_Hoehe));
    for (const QWidget* w : flaeche.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->objectName().isEmpty()) eintragen(w->objectName(), w->geometry());
    }
    // A face is drawn in a 360-twip square at (x + 195, y + 195) of its die's place.
    for (int w = 1; w <= 3; ++w) {
        eintragen(QStringLiteral("wuerfel_%1").arg(w),
                  Rechteck(static_cast<int>(Wuerfel_X[w]) + 195, static_cast<int>(Wuerfel_Y) + 195,
                           360, 360));
    }

    QFile datei(QString::fromLocal8Bit(argv[1]));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        datei.write(QJsonDocument(orte).toJson()) < 0 || !datei.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
