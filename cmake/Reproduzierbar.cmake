# SPDX-FileCopyrightText: 2026 Zarello Team
# SPDX-License-Identifier: MIT
# Reproducible builds: the same sources give the same program wherever they lie.
#
# The compiler writes source paths into the debug information, into __FILE__ and from there
# into the build id; mapping the source folder to "." (and a build folder outside it to
# "build") takes the checkout's place out of the program. The mapping that is given last wins,
# so a build folder inside the source folder is mapped on its own terms.
#
# The time stamps the resource compiler stores for every file come from SOURCE_DATE_EPOCH
# when it is set; the Debian build sets it from debian/changelog, and dpkg-deb clamps the
# times in the archive to it.

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(zarello_optionen INTERFACE "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" zarello_build_innen)
  if(NOT zarello_build_innen)
    target_compile_options(zarello_optionen INTERFACE "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
  endif()
endif()
