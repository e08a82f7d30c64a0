# SPDX-License-Identifier: GPL-3.0-or-later
# Fails where the dictionary or the view logic reaches past src/platform/ to the system:
# a header of the system or of a library other than ICU and the C++ standard library
# (whose headers have no ".h"; emmintrin.h is the processor's, not the system's), a
# compiler builtin, or a path under /proc.
#   cmake -DSOURCE_DIR=<source tree> -P system_calls_in_core.cmake
file(GLOB_RECURSE sources "${SOURCE_DIR}/src/dictionary/*" "${SOURCE_DIR}/src/view/*")
set(found)
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "#[ \t]*include[ \t]*<[^>]*\\.h>|__builtin_|/proc/")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "<(unicode/[a-z0-9_]+|emmintrin)\\.h>")
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE name)
      string(STRIP "${line}" line)
      string(APPEND found "\n  ${name}: ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "The system is reached past src/platform/platform.h:${found}")
endif()
