// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// Built with the program's own compile options: a call whose buffer size the compiler knows,
// so that the fortification of the build shows even when the program itself makes no such call.
#include <cstdio>

int main(int argc, char** argv) {
    char puffer[16];
    std::snprintf(puffer, static_cast<std::size_t>(argc) * sizeof puffer, "%s", argv[0]);
    std::puts(puffer);
    return 0;
}
