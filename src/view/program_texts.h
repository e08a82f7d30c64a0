// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace darvelio {

// Every text the window layer shows beyond its stored layout, in the program's two
// languages: German first, then " / " and Esperanto.

std::string WindowTitle();

inline constexpr std::string_view kTrayMenuShowCaption = "Fenster anzeigen / Vidu fenestron";
inline constexpr std::string_view kTrayMenuHideCaption = "Fenster verbergen / Kaŝu fenestron";
// Also the caption of the About box.
inline constexpr std::string_view kTrayMenuAboutCaption = "Über Darvelio / Pri Darvelio";
inline constexpr std::string_view kTrayMenuQuitCaption = "Darvelio beenden / Fermu Darvelion";

// The headings of the two result windows where --print writes them.
inline constexpr std::string_view kEsperantoGermanHeading = "Esperanto/Esperanta => Deutsch/Germana";
inline constexpr std::string_view kGermanEsperantoHeading = "Deutsch/Germana => Esperanto/Esperanta";

// Two paragraphs, German then Esperanto, with the author's web address.
std::string AboutText(std::string_view webAddress);

// The caption of the error box: the executable's file name without extension.
std::string ApplicationTitle(std::string_view executablePath);

// The error box's text for an error message: a full stop is appended when the message
// does not end in one, then the two instructions follow, lines ending in CR LF.
std::string ErrorBoxText(std::string_view message);

// The one line said when the platform finds no display: darvelio: cannot connect to
// the display ":99".
std::string NoDisplayText(std::string_view programName, std::string_view kind, std::string_view name);

// The one line said when the platform plugin asked for does not exist, with what Qt
// says it has: darvelio: unknown Qt platform plugin "bogus" (available: xcb, wayland).
std::string UnknownPlatformText(std::string_view programName, std::string_view plugin, std::string_view available);

// What --version and --help print.
std::string VersionText();
std::string HelpText(std::string_view programName);

}  // namespace darvelio
