// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>

namespace darvelio::fuzzing {

// Stops the fuzzer with a report when a property of the code under test fails, so
// that libFuzzer keeps the input that broke it.
inline void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "Property failed: %s\n", property);
        std::abort();
    }
}

}  // namespace darvelio::fuzzing
