# SPDX-License-Identifier: GPL-3.0-or-later
# AddressSanitizer and UndefinedBehaviorSanitizer for every target of the build.
# Undefined behaviour stops the program at its first report, so a test cannot pass
# over one.
if(DARVELIO_SANITIZE)
  set(DARVELIO_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${DARVELIO_SANITIZER_FLAGS})
  add_link_options(${DARVELIO_SANITIZER_FLAGS})
endif()
