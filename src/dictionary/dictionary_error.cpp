// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary_error.h"

#include <cstring>

namespace darvelio {

DictionaryError UnableToOpenFile(std::string_view path, int systemError)
{
    std::string_view reason = std::strerror(systemError);
    // On some systems the system's text ends in a line break. Trimming it keeps the message on one
    // line.
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r'))
        reason.remove_suffix(1);
    std::string message = "Unable to open file \"";
    message.append(path).append("\": ").append(reason);
    return DictionaryError(message);
}

DictionaryError ListIndexOutOfBounds(std::int32_t index)
{
    // std::to_string keeps the sign, so index -1 gives "List index (-1) out of bounds".
    return DictionaryError("List index (" + std::to_string(index) + ") out of bounds");
}

DictionaryError FindOnUnsortedList()
{
    return DictionaryError("Cannot use find on unsorted list");
}

DictionaryError CollationFailed(std::string_view locale, std::string_view icuError)
{
    std::string message = "Collation of locale \"";
    // The ICU error name goes in as given, after the locale in quotes.
    message.append(locale).append("\" failed: ").append(icuError);
    return DictionaryError(message);
}

}  // namespace darvelio
