// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace darvelio {

namespace {

Key KeyFromQt(int key)
{
    switch (key) {
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_C: return Key::C;
    case Qt::Key_X: return Key::X;
    case Qt::Key_V: return Key::V;
    case Qt::Key_F1: return Key::F1;
    case Qt::Key_F2: return Key::F2;
    default: return Key::Other;
    }
}

}  // namespace

KeyPreview::KeyPreview(QWidget& window, Handler handler) : QObject(&window), window_(window), handler_(std::move(handler))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Qt offers the press to the focused control first and then to each parent up to
    // the window: only that first receiver is the key's own, so it is handled once.
    QWidget* focus = QApplication::focusWidget();
    QObject* firstReceiver = focus && focus->window() == &window_ ? focus : &window_;
    if (watched != firstReceiver)
        return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    return handler_(KeyFromQt(keyEvent->key()), keyEvent->modifiers() & Qt::ControlModifier);
}

}  // namespace darvelio
