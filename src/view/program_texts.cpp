// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/program_texts.h"

#include "program_info.h"

namespace darvelio {

// The title is the program name, the short version, then the subtitle in both languages.
std::string WindowTitle()
{
    std::string title = "Darvelio ";
    title.append(kProgramShortVersion);
    title += " - Deutsch-Esperanto-Wörterbuch / Germano-Esperanto-Vortaro";
    return title;
}

// The web address appears once in each paragraph. The two paragraphs are separated by CR LF twice,
// which gives an empty line between them.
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

// The name starts after the last slash or backslash, so both separators work. The extension is
// then cut at the last dot. For example, "/opt/darvelio/darvelio.exe" gives "darvelio", and
// "a.b.c" gives "a.b". A path ending in a separator gives an empty title.
std::string ApplicationTitle(std::string_view executablePath)
{
    std::string_view name = executablePath;
    const std::size_t delimiter = name.find_last_of("/\\");
    if (delimiter != std::string_view::npos)
        name.remove_prefix(delimiter + 1);
    // A leading dot belongs to the name and starts no extension.
    const std::size_t dot = name.rfind('.');
    // A name such as ".darvelio" stays whole because its only dot is at position 0.
    if (dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

// An empty message becomes just "." before the instructions. "Disk full" becomes "Disk full." and
// "Done." is left as it is.
std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    // Checking empty() first keeps back() from being called on an empty string.
    if (text.empty() || text.back() != '.')
        text += '.';
    text += "\r\n\r\n"
            "Press OK to ignore and risk data corruption.\r\n"
            "Press Abort to kill the program.";
    return text;
}

// kind and name are inserted exactly as given; only name is put in quotes. The line ends in "\n"
// so that it can be written as it stands.
std::string NoDisplayText(std::string_view programName, std::string_view kind, std::string_view name)
{
    std::string text(programName);
    text.append(": cannot connect to the ").append(kind).append(" \"").append(name).append("\"\n");
    return text;
}

// The plugin name is quoted. The list of available plugins is inserted exactly as Qt gives it.
std::string UnknownPlatformText(std::string_view programName, std::string_view plugin, std::string_view available)
{
    std::string text(programName);
    text.append(": unknown Qt platform plugin \"").append(plugin).append("\"");
    // When Qt names no plugins, the parenthesis is left out and the line ends after the quoted
    // plugin name.
    if (!available.empty())
        text.append(" (available: ").append(available).append(")");
    text += '\n';
    return text;
}

// This uses the full version, while the window title uses the short one.
std::string VersionText()
{
    std::string text = "darvelio ";
    text.append(kProgramVersion);
    text += '\n';
    return text;
}

// programName appears in both usage lines, so the help names the program as it was started. The
// text ends with a newline and is printed as it stands.
std::string HelpText(std::string_view programName)
{
    std::string text = "Usage: ";
    text.append(programName);
    text += " [--hide] [--lookup WORD | --lookup-selection]\n"
            "   or: ";
    text.append(programName);
    text += " --print [WORD...]\n"
            "German-Esperanto dictionary: type a word and see where it stands in both word lists.\n"
            "\n"
            "  -hide, --hide         start in the system tray without showing the window\n"
            "  --lookup WORD, --lookup=WORD\n"
            "                        show the window with WORD as the search text\n"
            "  --lookup-selection    the same with the first line of the selection (or the clipboard)\n"
            "  --print [WORD...]     print both result windows for each WORD, or for each line of\n"
            "                        standard input, without a window\n"
            "  --help                show this help and exit\n"
            "  --version             show the version and exit\n"
            "\n"
            "One program runs in a desktop session: started again, Darvelio shows the window of the\n"
            "program that runs and hands it the word to look up.\n"
            "The word lists deutsch.txt and esperanto.txt are read from the directory of the executable.\n";
    return text;
}

}  // namespace darvelio
