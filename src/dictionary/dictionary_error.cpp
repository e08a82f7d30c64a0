#include "dictionary/dictionary_error.h"

namespace darvelio {

DictionaryError UnableToOpenFile(std::string_view path, std::string_view reason)
{
    std::string message = "Unable to open file \"";
    message.append(path).append("\": ").append(reason);
    return DictionaryError(message);
}

DictionaryError ListIndexOutOfBounds(std::int32_t index)
{
    return DictionaryError("List index (" + std::to_string(index) + ") out of bounds");
}

DictionaryError FindOnUnsortedList()
{
    return DictionaryError("Cannot use find on unsorted list");
}

}  // namespace darvelio
