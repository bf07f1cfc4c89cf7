// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace zarello {

// Start-up checks around the construction of the application object. Call
// Vor_Dem_Start() right before it and Nach_Dem_Start() right after it.
//
// - Without a display the toolkit cannot start: instead of aborting with its own advice,
//   the program prints one line that says so and how to name a display, and exits with
//   status 1 (no abort, no core file).
// - Standard input, output and error are opened on /dev/null where the caller closed them.
// - --help, --version and wrong arguments are answered without a display; the status the
//   program then ends with is returned (0, or 2 for a wrong argument).
// - Without a session bus, no helper may start one behind the program's back (a daemon
//   that outlives the game and a file under the home folder), and a bus that does not
//   answer its greeting at once is not waited on: the bus is then left unused. A working
//   session bus is used as ever.
// - The message without a display names the platform or display that failed, from the
//   toolkit's options -platform and -display where they are given.
std::optional<int> Vor_Dem_Start(int argc, char* argv[]);
void Nach_Dem_Start();

}  // namespace zarello
