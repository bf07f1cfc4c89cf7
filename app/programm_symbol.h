// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QIcon>
#include <QString>

namespace zarello {

// The window icon with every size compiled into the program (16 to 256 pixels), so the window
// system takes a sharp picture for each place instead of scaling one.
inline QIcon Programm_Symbol() {
    QIcon symbol;
    const QDir ordner(QStringLiteral(":/icons/groessen"));
    for (const QString& name : ordner.entryList(QDir::Files)) {
        symbol.addFile(ordner.filePath(name));
    }
    return symbol;
}

}  // namespace zarello
