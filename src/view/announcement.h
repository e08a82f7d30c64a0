// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "view/result_window.h"

namespace darvelio {

// What a screen reader says when the selection of the result windows changes: the
// current entry of each direction as "headword = translation", Esperanto => German
// first, joined by ". ". Esperanto is read out with its own letters (ŝanĝo, not
// sxangxo); an empty list says nothing.
std::string ResultAnnouncement(const ResultWindowContent& esperantoGerman, const ResultWindowContent& germanEsperanto);

// A list row as assistive technology reads it: the row text without the blank that
// ends a headword.
std::string_view RowTextForReading(std::string_view rowText);

}  // namespace darvelio
