// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#pragma once

namespace zarello {

// SIGTERM and SIGHUP (a system shutting down, a terminal closed) end the program as the menu
// does: every window is closed, so the game is kept first. The signal handler only writes
// one byte into a pipe; the event loop reads it and does the rest. Call once, after the
// application object exists.
void Ende_Bei_Signal();

}  // namespace zarello
