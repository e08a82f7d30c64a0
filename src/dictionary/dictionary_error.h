#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace darvelio {

// The one error type of the dictionary core; what() is the text shown to the user.
class DictionaryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Unable to open file "<path>": <reason>"
DictionaryError UnableToOpenFile(std::string_view path, std::string_view reason);
// "List index (<index>) out of bounds"
DictionaryError ListIndexOutOfBounds(std::int32_t index);
// "Cannot use find on unsorted list"
DictionaryError FindOnUnsortedList();

}  // namespace darvelio
