// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace darvelio {

// The one error type of the dictionary core; what() is the text shown to the user.
// Every message of the core is built by one of the functions below.
class DictionaryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Unable to open file "<path>": <the system's description of systemError>", the
// description without a trailing line break. A file that can't be read, or that is
// too large for a word list (EFBIG), fails with this message too.
DictionaryError UnableToOpenFile(std::string_view path, int systemError);
// "List index (<index>) out of bounds"
DictionaryError ListIndexOutOfBounds(std::int32_t index);
// "Cannot use find on unsorted list"
DictionaryError FindOnUnsortedList();
// "Collation of locale "<locale>" failed: <ICU's error name>": ICU has no collator for
// the locale, not even its root collation (its data is missing), or refused a comparison.
DictionaryError CollationFailed(std::string_view locale, std::string_view icuError);

}  // namespace darvelio
