// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "schrift.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace zarello {

namespace {

// The one place where the fallback for "MS Sans Serif" is chosen. Qt's font matching takes
// the first family of the list that the machine has. A family it lacks at the head of the
// list would still cost a fontconfig search for its substitutes whenever a size or style is
// first used, so "MS Sans Serif" heads the list only where it is installed. The list of
// installed families comes with the font database, which the first text loads anyway; unlike
// QFontDatabase::hasFamily, looking a name up in it runs no fontconfig substitution.
const QStringList& Familien() {
    static const QStringList familien = [] {
        // Faces with Arial's widths come closest to MS Sans Serif: the blank-aligned columns
        // of the expected-values table stay within a few pixels of their places. DejaVu Sans
        // is far wider and only the last resort.
        const QStringList liste{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                                QStringLiteral("DejaVu Sans")};
        const QStringList installiert = QFontDatabase::families();
        for (const QString& wunsch : liste) {
            for (const QString& familie : installiert) {
                // Families of several foundries are listed as "Name [Foundry]".
                if (familie.compare(wunsch, Qt::CaseInsensitive) == 0 ||
                    familie.startsWith(wunsch + QStringLiteral(" ["), Qt::CaseInsensitive)) {
                    // The installed family alone: further families in a font's list would
                    // make Qt ask fontconfig for the fallbacks of every size and style as it
                    // is first loaded; with one family it asks only if a character is missing.
                    return QStringList{wunsch};
                }
            }
        }
        return liste.mid(1);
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
