// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "programm.h"

int main(int argc, char* argv[]) { return zarello::Programm_Ausfuehren(argc, argv); }
