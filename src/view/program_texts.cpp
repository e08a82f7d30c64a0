#include "view/program_texts.h"

namespace darvelio {

std::string ApplicationTitle(std::string_view executablePath)
{
    std::string_view name = executablePath;
    const std::size_t delimiter = name.find_last_of("/\\");
    if (delimiter != std::string_view::npos)
        name.remove_prefix(delimiter + 1);
    // A leading dot belongs to the name and starts no extension.
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    if (text.empty() || text.back() != '.')
        text += '.';
    text += "\r\n\r\n"
            "Press OK to ignore and risk data corruption.\r\n"
            "Press Abort to kill the program.";
    return text;
}

std::string AboutCaption()
{
    return "Über Darvelio / Pri Darvelio";
}

std::string AboutText(std::string_view webAddress)
{
    std::string text =
        "\"Darvelio\" ist ein Freeware-Deutsch-Esperanto-Wörterbuch von Brelund. "
        "Die aktuelle Programmversion findest du immer auf meiner Webseite: ";
    text.append(webAddress);
    text += ".\r\n\r\n"
            "\"Darvelio\" estas senpaga germana-esperanta-vortaro de Brelund. "
            "La adreso de mia hejmpaĝo estas: ";
    text.append(webAddress);
    text += ". Ĉi tie vi ĉiam trovas la aktualan eldonon.";
    return text;
}

}  // namespace darvelio
