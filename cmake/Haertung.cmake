# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Hardening of the program the way Debian builds its packages:
#  - position-independent executables (address space layout randomisation for the program too),
#  - full RELRO: the relocation tables become read-only after start and every symbol is bound
#    at load time (-z relro -z now),
#  - stack protector for functions with arrays or address-taken locals,
#  - fortified C library calls (_FORTIFY_SOURCE=2), which check buffer sizes known at compile
#    time,
#  - stack clash protection: a large stack frame is touched page by page, so it cannot jump over
#    the guard page into other memory (-fstack-clash-protection),
#  - control-flow protection on x86: indirect jumps and calls may only land on marked targets
#    and returns are checked against a shadow stack where the processor supports it
#    (-fcf-protection).
#
# Fortification needs optimisation and gets in the way of AddressSanitizer, so the optimised
# builds without sanitizers get the whole set; Debug and sanitizer builds get only the
# position-independent code. ZARELLO_HAERTUNG_AKTIV tells later parts of the build (the check
# of the finished program) which case applies.

option(ZARELLO_HAERTUNG
       "Harden optimised builds (PIE, full RELRO, stack protector, fortify, stack clash, CET)" ON)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE zarello_pie_meldung LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
  message(WARNING "The linker cannot build position-independent executables: ${zarello_pie_meldung}")
endif()

set(ZARELLO_HAERTUNG_AKTIV OFF)
if(ZARELLO_HAERTUNG
   AND NOT ZARELLO_SANITIZE
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug"
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"
   AND CMAKE_CXX_LINK_PIE_SUPPORTED
   AND NOT WIN32
   AND NOT APPLE)
  set(ZARELLO_HAERTUNG_AKTIV ON)
  target_compile_options(zarello_optionen INTERFACE
    -fstack-protector-strong -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  target_link_options(zarello_optionen INTERFACE LINKER:-z,relro LINKER:-z,now)
  # Only where the compiler knows them for the target (-fcf-protection is x86 only); the check
  # of the finished program learns from these variables which ones to expect.
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fstack-clash-protection ZARELLO_STACK_CLASH)
  check_cxx_compiler_flag(-fcf-protection ZARELLO_CF_PROTECTION)
  if(ZARELLO_STACK_CLASH)
    target_compile_options(zarello_optionen INTERFACE -fstack-clash-protection)
  endif()
  if(ZARELLO_CF_PROTECTION)
    target_compile_options(zarello_optionen INTERFACE -fcf-protection)
  endif()
endif()
message(STATUS "Hardening (PIE, full RELRO, stack protector, fortify, stack clash, CET): "
               "${ZARELLO_HAERTUNG_AKTIV}")
