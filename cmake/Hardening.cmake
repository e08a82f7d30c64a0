# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian gives its packages, each part only where the builder's own flags
# (CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS, for a package those of dpkg-buildflags)
# say nothing of it: the builder chooses, and a choice given twice with two values, as
# _FORTIFY_SOURCE=3 beside =2, would clash.
include(CheckCXXCompilerFlag)

string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(builder_compile_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
set(builder_link_flags "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${build_type}}")

# libc's checked functions. They need an optimised build, and AddressSanitizer checks
# the same calls in its own way.
if(NOT builder_compile_flags MATCHES "_FORTIFY_SOURCE" AND NOT DARVELIO_SANITIZE)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
if(NOT builder_compile_flags MATCHES "-f(no-)?stack-protector")
  add_compile_options(-fstack-protector-strong)
endif()
if(NOT builder_compile_flags MATCHES "-f(no-)?cf-protection")
  check_cxx_compiler_flag(-fcf-protection DARVELIO_COMPILER_HAS_CF_PROTECTION)
  if(DARVELIO_COMPILER_HAS_CF_PROTECTION)
    add_compile_options(-fcf-protection)
  endif()
endif()
# The relocated part of the data read-only, and every symbol bound at start, so that
# the global offset table can be read-only too.
if(NOT builder_link_flags MATCHES "z[, ]*(no)?relro")
  add_link_options(LINKER:-z,relro)
endif()
if(NOT builder_link_flags MATCHES "z[, ]*(now|lazy)")
  add_link_options(LINKER:-z,now)
endif()
