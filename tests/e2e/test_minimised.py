# SPDX-License-Identifier: GPL-3.0-or-later
"""Never lost from the tray: under a real window manager (openbox) a minimised window
comes back with one click on the tray icon, or with Show from the tray menu: viewable,
WM_STATE Normal, not _NET_WM_STATE_HIDDEN, the active window, with the keyboard focus
and its results drawn. A window on screen still hides with a click, Hide is not offered
for a minimised window, and Quit ends the program also while the window is minimised.
Each sequence of the table runs on a program of its own, started shown."""

from checks import Failure, check, poll, step
from darvelio_program import TITLE
from desktop import run_test
from dictionary_fixture import entry_copy
import x_windows

SHOW = "Fenster anzeigen / Vidu fenestron"
HIDE = "Fenster verbergen / Kaŝu fenestron"
QUIT = "Darvelio beenden / Fermu Darvelion"
MENU = [SHOW, HIDE, "Über Darvelio / Pri Darvelio", QUIT]

# Words looked up each time the window comes back, with the entries F1 then copies: the
# keys reach the window, and it searches and draws.
LOOKUPS = [("hundo", "hundo ;Hund"), ("kato", "kato ;Katze"), ("libro", "libro ;Buch"), ("domo", "domo ;Haus"),
           ("pano", "pano ;Brot"), ("muso", "muso ;Maus")]


class XEmbedHand:
    """The user's hand on the icon in an XEmbed tray (trayer) and on its menu."""

    def __init__(self, program):
        self.program = program

    def click(self):
        self.program.click_tray_icon()

    def choose(self, label):
        program = self.program
        menu = program.open_tray_menu()
        program.click_menu_item(menu, MENU.index(label))
        if label == QUIT:
            return
        program.settle()
        # A disabled item leaves the menu open.
        if program.popup_menu() is not None:
            program.desktop.keys("Escape")
            poll("the menu to close on Escape", lambda: program.popup_menu() is None)

    def expect_menu(self, on_screen):
        """The states of Show and Hide can't be read from an XEmbed menu; choosing them
        shows what they do."""


# -- what the window looks like to the window manager -------------------------------------------

def main_window(program):
    """The main window, shown or not, or None once the program has ended."""
    if program.process.poll() is not None:
        return None
    return next((window for window in program.desktop.windows_of(program.pid) if program.desktop.title(window) == TITLE),
                None)


def seen(program):
    """What the window manager shows of the window, as a dictionary, or "ended"."""
    window = main_window(program)
    if window is None:
        return "ended" if program.process.poll() is not None else "no window"
    desktop = program.desktop
    return {"viewable": x_windows.is_shown(window), "WM_STATE": desktop.wm_state(window),
            "hidden": "_NET_WM_STATE_HIDDEN" in desktop.atoms(window, "_NET_WM_STATE"),
            "active": desktop.active_window() == window.id}


def is_shown(state):
    return isinstance(state, dict) and state["viewable"] and state["WM_STATE"] == "Normal" and not state["hidden"] \
        and state["active"]


def is_minimised(state):
    return isinstance(state, dict) and not state["viewable"] and state["WM_STATE"] == "Iconic" and state["hidden"]


def is_hidden(state):
    return isinstance(state, dict) and not state["viewable"] and state["WM_STATE"] in (None, "Withdrawn")


# (name, the test of what the window manager shows, whether the window is on screen)
SHOWN = ("shown (viewable, Normal, not hidden, active)", is_shown, True)
MINIMISED = ("minimised (not viewable, Iconic, hidden)", is_minimised, False)
HIDDEN = ("hidden in the tray (not viewable, withdrawn)", is_hidden, False)
ENDED = ("ended", lambda state: state == "ended", None)


# -- the user's steps ------------------------------------------------------------------------------

def minimise(program, hand):
    program.desktop.minimise(main_window(program))


def click(program, hand):
    hand.click()


def choose(label):
    def chosen(program, hand):
        hand.choose(label)
    chosen.__name__ = f"choose {label!r}"
    return chosen


SEQUENCES = [
    ("hidden and shown with the icon, minimised, a click on the icon",
     [(click, HIDDEN), (click, SHOWN), (minimise, MINIMISED), (click, SHOWN)]),
    ("minimised, a click on the icon", [(minimise, MINIMISED), (click, SHOWN)]),
    ("minimised, Show from the menu", [(minimise, MINIMISED), (choose(SHOW), SHOWN)]),
    ("minimised, a click on the icon, another, another",
     [(minimise, MINIMISED), (click, SHOWN), (click, HIDDEN), (click, SHOWN)]),
    ("minimised, Hide from the menu (not offered), a click on the icon",
     [(minimise, MINIMISED), (choose(HIDE), MINIMISED), (click, SHOWN)]),
    ("minimised twice over, Show from the menu, Hide from the menu, a click on the icon",
     [(minimise, MINIMISED), (choose(SHOW), SHOWN), (minimise, MINIMISED), (click, SHOWN), (choose(HIDE), HIDDEN),
      (click, SHOWN)]),
    ("minimised, Quit from the menu", [(minimise, MINIMISED), (choose(QUIT), ENDED)]),
]


def expect(program, hand, expected, after, lookups):
    name, holds, on_screen = expected
    poll(f"the window to be {name} after {after} (seen: what the window manager shows)", lambda: seen(program),
         holds)
    if expected is ENDED:
        code = program.wait_exit(after)
        check(code == 0, f"the program ended with exit code {code} after {after}")
        return
    hand.expect_menu(on_screen)
    if on_screen:
        typed, line = lookups.pop(0)
        desktop = program.desktop
        desktop.keys("Escape")
        desktop.type(typed)
        program.copied_by("F1", entry_copy(line))


def run_sequences(desktop, executable, hand_for, prepare=lambda program: None):
    """Runs each sequence of the table on a program of its own; hand_for(program) gives
    the hand that clicks its tray icon and chooses from its menu."""
    for what, steps in SEQUENCES:
        step(f"sequence: {what}")
        program = desktop.start(executable)
        prepare(program)
        hand = hand_for(program)
        lookups = list(LOOKUPS)
        poll("the window to come up shown and active (seen: what the window manager shows)",
             lambda: seen(program), is_shown)
        done = []
        for action, expected in steps:
            done.append(action.__name__)
            try:
                action(program, hand)
                expect(program, hand, expected, " then ".join(done), lookups)
            except Failure as failure:
                raise Failure(f"{what}: {failure}") from None
        if expected is not ENDED:
            program.stop()


def test(desktop, executable):
    run_sequences(desktop, executable, XEmbedHand, prepare=lambda program: program.wait_tray_icon())


if __name__ == "__main__":
    run_test(test, window_manager="openbox")
