// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

#include "view/key_commands.h"

class QWidget;

namespace darvelio {

// Hands every key press meant for a window to a handler before the focused control and
// its shortcuts (a line edit's Ctrl+C, say) see it. The handler answers whether it took
// the key; a key it did not take travels on as usual. Watches the whole application,
// since a key goes first to the focused control, not to its window.
class KeyPreview : public QObject {
public:
    using Handler = std::function<bool(Key key, bool ctrlHeld)>;
    KeyPreview(QWidget& window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    Handler handler_;
};

}  // namespace darvelio
