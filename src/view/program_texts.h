#pragma once

#include <string>
#include <string_view>

namespace darvelio {

// The caption of the error box: the executable's file name without extension.
std::string ApplicationTitle(std::string_view executablePath);

// The error box's text for an error message: a full stop is appended when the message
// does not end in one, then the two instructions follow, lines ending in CR LF.
std::string ErrorBoxText(std::string_view message);

std::string AboutCaption();
// Two paragraphs, German then Esperanto, with the author's web address.
std::string AboutText(std::string_view webAddress);

}  // namespace darvelio
