// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unicode/utypes.h>

struct UCollator;

namespace darvelio {

// The collator of entry lines in a locale: strength secondary, punctuation and spaces
// significant. Null with status set where ICU fails.
UCollator* OpenEntryCollator(const char* icuLocale, UErrorCode* status);

}  // namespace darvelio
