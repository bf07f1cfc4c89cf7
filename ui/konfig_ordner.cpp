// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "konfig_ordner.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace zarello {

QString Konfig_Ordner() {
    QString basis;
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (xdg.startsWith('/')) {
        basis = QFile::decodeName(xdg);
    } else {
        QByteArray heim = qgetenv("HOME");
        // When HOME is unset or relative, the effective user's password entry gives the home
        // folder; a missing entry or folder leaves heim empty.
        if (!heim.startsWith('/')) {
            const struct passwd* konto = ::getpwuid(::geteuid());
            heim = konto && konto->pw_dir ? QByteArray(konto->pw_dir) : QByteArray();
        }
        if (heim.startsWith('/')) basis = QFile::decodeName(heim) + QStringLiteral("/.config");
    }
    if (basis.isEmpty()) return QString();
    // cleanPath merges doubled slashes, so an XDG_CONFIG_HOME of "/home/a/" yields
    // "/home/a/zarello", not "/home/a//zarello".
    return QDir::cleanPath(basis + QStringLiteral("/zarello"));
}

QString Einstellungen_Datei(const QString& ordner) {
    return ordner.isEmpty() ? QString() : ordner + QStringLiteral("/einstellungen.ini");
}

}  // namespace zarello
