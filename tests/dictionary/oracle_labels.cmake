# SPDX-License-Identifier: GPL-3.0-or-later
# Read by CTest after the tests of dictionary_oracle_tests are found: unit tests that
# also form the differential check, `ctest -L oracle`. A build that has not made the
# test program yet has none of its tests to label.
if(dictionary_oracle_tests_TESTS)
  set_tests_properties(${dictionary_oracle_tests_TESTS} PROPERTIES LABELS "unit;oracle")
endif()
