// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
// The carrier of the window tests' precompiled Qt headers: CMake compiles the headers with
// this program's options, and every window test reuses them. The program does nothing.
int main() { return 0; }
