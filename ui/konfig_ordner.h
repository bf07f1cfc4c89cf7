// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace zarello {

// The one folder where the game keeps what outlives a run: the records, the saved game and
// the settings. $XDG_CONFIG_HOME/zarello, else $HOME/.config/zarello; a relative path in
// either variable is ignored, as the XDG rules say, so the place never depends on the
// current folder. Empty when neither names an absolute path and the account has no home.
QString Konfig_Ordner();

// The settings file in a folder, by default that one (choices of the menu, places of the
// windows); empty when there is no folder.
QString Einstellungen_Datei(const QString& ordner = Konfig_Ordner());

}  // namespace zarello
