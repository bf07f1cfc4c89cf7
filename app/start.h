// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

namespace zarello {

// Start-up checks around the construction of the application object. Call
// Vor_Dem_Start() right before it and Nach_Dem_Start() right after it.
//
// - Without a display the toolkit cannot start: instead of aborting with its own advice,
//   the program prints one line that says so and how to name a display, and exits with
//   status 1 (no abort, no core file).
// - Without a session bus, no helper may start one behind the program's back (a daemon
//   that outlives the game and a file under the home folder): the bus is then left
//   unused. An existing session bus is used as ever.
void Vor_Dem_Start();
void Nach_Dem_Start();

}  // namespace zarello
