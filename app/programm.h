// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

namespace zarello {

class frm_Zarello;

// The whole program: the start-up checks, the application with its name, version and icon,
// the command line and the language, then the main window until it closes. Returns the
// program's exit status. `gezeigt`, when given, is called once the main window is shown.
int Programm_Ausfuehren(int argc, char* argv[], void (*gezeigt)(frm_Zarello&) = nullptr);

}  // namespace zarello
