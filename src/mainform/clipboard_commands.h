// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "view/key_commands.h"

class QLineEdit;

namespace darvelio {

// Carries out what a key decided for the search text, on the system clipboard as plain
// text: copy or cut the whole text, replace it with the clipboard's text (only when the
// clipboard holds text), or empty it with the focus back in the box.
void ApplySearchTextAction(SearchTextAction action, QLineEdit& searchWord);

void PutOnClipboard(std::string_view text);

}  // namespace darvelio
