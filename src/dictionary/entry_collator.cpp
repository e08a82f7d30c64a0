// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/entry_collator.h"

#include <unicode/ucol.h>

namespace darvelio {

UCollator* OpenEntryCollator(const char* icuLocale, UErrorCode* status)
{
    // A locale ICU doesn't know gives its root collation with a warning, not a failure.
    UCollator* collator = ucol_open(icuLocale, status);
    // A name it can't even read as a locale (a first part of twelve letters or more)
    // is a locale it doesn't know all the same.
    if (*status == U_ILLEGAL_ARGUMENT_ERROR) {
        *status = U_ZERO_ERROR;
        collator = ucol_open("root", status);
    }
    if (U_SUCCESS(*status)) {
        ucol_setStrength(collator, UCOL_SECONDARY);
        ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
    }
    if (U_FAILURE(*status)) {
        ucol_close(collator);
        return nullptr;
    }
    return collator;
}

}  // namespace darvelio
