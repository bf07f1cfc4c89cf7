// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "schrift.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace zarello {

namespace {

// The one place where the fallback for "MS Sans Serif" is chosen.
const QStringList& Familien() {
    static const QStringList familien = [] {
        QStringList liste{QStringLiteral("MS Sans Serif")};
        // Faces with Arial's widths come closest to MS Sans Serif: the blank-aligned columns
        // of the expected-values table stay within a few pixels of their places. DejaVu Sans
        // is far wider and only the last resort.
        for (const QString& ersatz :
             {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
              QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")}) {
            if (QFontDatabase::hasFamily(ersatz)) liste << ersatz;
        }
        return liste;
    }();
    return familien;
}

}  // namespace

QFont Schrift(double punkte, bool fett, bool kursiv) {
    QFont f;
    f.setFamilies(Familien());
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(std::lround(punkte * 96.0 / 72.0)));
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

}  // namespace zarello
