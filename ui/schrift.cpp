// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "schrift.h"

#include <QStringList>
#include <cmath>

namespace zarello {

namespace {

// The one place where the fallback for "MS Sans Serif" is chosen. Qt's font matching takes
// the first family of the list that the machine has, so the list needs no check here: asking
// the font database for each family beforehand would run a whole fontconfig substitution per
// name at start-up and choose the same face.
const QStringList& Familien() {
    // Faces with Arial's widths come closest to MS Sans Serif: the blank-aligned columns of
    // the expected-values table stay within a few pixels of their places. DejaVu Sans is far
    // wider and only the last resort.
    static const QStringList familien{QStringLiteral("MS Sans Serif"),
                                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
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
