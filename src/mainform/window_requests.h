// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainform/application_service.h"
#include "mainform/tfmainform.h"

namespace darvelio {

// Carries out a request from outside the window: the word, or the first line of the
// desktop's selection, becomes the search text, and the window is shown as from the
// tray, brought to the front with the request's activation token where the platform
// asks for one.
void TakeWindowRequest(TFmainform& form, const WindowRequest& request);

}  // namespace darvelio
