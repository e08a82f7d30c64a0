# SPDX-License-Identifier: GPL-3.0-or-later
"""The minimise and tray sequences of test_minimised under openbox with the tray of KDE
Plasma and GNOME: a StatusNotifierItem, whose Activate (the panel's left click) and
dbusmenu entries bring a minimised window back. The menu, read over D-Bus, offers Show
for a minimised window and Hide only for one on screen."""

from checks import check
from desktop import run_test
from status_notifier import StatusNotifierTray
from test_minimised import HIDE, MENU, SHOW, run_sequences


class StatusNotifierHand:
    """The panel's hand on the program's StatusNotifierItem."""

    def __init__(self, tray, program):
        self.tray = tray
        self.item = tray.wait_item(program.pid)

    def click(self):
        self.tray.activate(self.item)

    def choose(self, label):
        entry = next(entry for entry, entry_label, _ in self.tray.menu(self.item) if entry_label == label)
        self.tray.click_menu_entry(self.item, entry)

    def expect_menu(self, on_screen):
        menu = [(label, enabled) for _, label, enabled in self.tray.menu(self.item)]
        expected = [(label, {SHOW: not on_screen, HIDE: on_screen}.get(label, True)) for label in MENU]
        check(menu == expected, f"with the window {'on' if on_screen else 'off'} screen the menu is (label, enabled) "
                                f"{menu}, expected {expected}")


def test(desktop, executable):
    tray = StatusNotifierTray(desktop)
    run_sequences(desktop, executable, lambda program: StatusNotifierHand(tray, program))


if __name__ == "__main__":
    run_test(test, xembed_tray=False, window_manager="openbox")
