# SPDX-License-Identifier: GPL-3.0-or-later
"""One run of darvelio on a desktop: a copy of the executable beside fresh dictionary
files in a directory of its own, started from another working directory."""

import os
import shutil
import subprocess

import x_windows
from checks import TIMEOUT, Failure, check, poll, step
from dictionary_fixture import ESPERANTO, GERMAN, file_text

# The build tells the version the title shows.
SANITIZER_OPTIONS = ["ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"]
TITLE = f"Darvelio {os.environ['DARVELIO_SHORT_VERSION']} - Deutsch-Esperanto-Wörterbuch / Germano-Esperanto-Vortaro"


class Program:
    def __init__(self, desktop, executable, arguments, number, esperanto=ESPERANTO, german=GERMAN,
                 accessible=False, wrapper=(), environment=None):
        """esperanto and german are the lines of the two files; None leaves a file out.
        accessible has Qt offer the windows' contents to accessibility.py. wrapper is a
        command that runs the program, given before it (such as valgrind and its options).
        environment adds to or replaces the program's environment variables (such as the
        Qt platform, xcb unless given)."""
        self.desktop = desktop
        self.arguments = list(arguments)
        self.number = number
        run = os.path.join(desktop.directory, f"run{number}")
        self.directory = os.path.realpath(os.path.join(run, "app"))
        elsewhere = os.path.join(run, "elsewhere")
        os.makedirs(self.directory)
        os.makedirs(elsewhere)
        copy = shutil.copy2(executable, os.path.join(self.directory, "darvelio"))
        for file_name, lines in (("esperanto.txt", esperanto), ("deutsch.txt", german)):
            if lines is not None:
                with open(os.path.join(self.directory, file_name), "w", encoding="utf-8") as out:
                    out.write(file_text(lines))
        self._stderr_path = os.path.join(run, "stderr.txt")
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb", DARVELIO_REPORT_STARTUP="1")
        # A sanitized build reads its options, and the leaks not to report, from these.
        env.update({name: os.environ[name] for name in SANITIZER_OPTIONS if name in os.environ})
        if accessible:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.update(environment or {})
        with open(self._stderr_path, "wb") as stderr:
            self.process = subprocess.Popen([*wrapper, copy, *self.arguments], cwd=elsewhere, env=env,
                                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=stderr,
                                            start_new_session=True)
        self.pid = self.process.pid
        step(f"started {' '.join(['darvelio', *self.arguments])} (run {number}, pid {self.pid})")

    # -- the process -----------------------------------------------------------------

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=TIMEOUT)

    def wait_exit(self, after, timeout=TIMEOUT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program was still running {timeout:.0f} s after {after}") from None

    def check_running(self):
        check(self.process.poll() is None, f"the program ended (exit code {self.process.poll()})")

    def stderr(self):
        with open(self._stderr_path, encoding="utf-8", errors="replace") as text:
            return text.read()

    def startup_reports(self):
        """The program's "darvelio-first-results" lines as (German count, Esperanto count)."""
        return [tuple(int(field) for field in line.split()[2:4]) for line in self.stderr().splitlines()
                if line.startswith("darvelio-first-results ")]

    # -- its windows -------------------------------------------------------------------

    def _shown_window(self, accept):
        self.check_running()
        return next((window for window in self.desktop.windows_of(self.pid)
                     if x_windows.is_shown(window) and accept(window)), None)

    def main_window(self):
        """The main window while it is shown, else None."""
        return self._shown_window(lambda window: self.desktop.title(window) == TITLE)

    def dialog(self):
        return self._shown_window(lambda window: "_NET_WM_WINDOW_TYPE_DIALOG" in self.desktop.atoms(
            window, "_NET_WM_WINDOW_TYPE"))

    def popup_menu(self):
        return self._shown_window(x_windows.is_popup)

    def ever_showed_main_window(self):
        return TITLE in self.desktop.map_log.titles_mapped_by(self.pid)

    def shown_titles(self):
        return [self.desktop.title(window) for window in self.desktop.windows_of(self.pid)
                if x_windows.is_shown(window)]

    def wait_main_window(self, timeout=TIMEOUT):
        """Waits until the main window is shown and gives it the input focus."""
        poll(f"the main window {TITLE!r} to be shown (seen: the titles of the program's shown windows)",
             self.shown_titles, lambda titles: TITLE in titles, timeout=timeout)
        window = self.main_window()
        self.desktop.focus(window)
        return window

    def wait_main_window_hidden(self):
        poll("the main window to be hidden", lambda: self.main_window() is None)

    def tray_icon(self):
        """The icon window embedded in the tray, or None."""
        self.check_running()
        return next(iter(self.desktop.embedded_windows_of(self.pid)), None)

    def wait_tray_icon(self):
        return poll("the tray icon to be embedded in the tray", self.tray_icon)

    def click_tray_icon(self, button=1):
        geometry = self.desktop.geometry(self.wait_tray_icon())
        check(geometry is not None, "the tray icon went away as it was about to be clicked")
        x, y, width, height = geometry
        self.desktop.click(x + width // 2, y + height // 2, button)

    def open_tray_menu(self, tries=3):
        """Right-clicks the tray icon until its menu opens, as a user does: on a busy
        machine under a window manager, a click now and then opens nothing (seen once in
        many runs, while the window manager was minimising a window)."""
        for attempt in range(1, tries + 1):
            self.click_tray_icon(button=3)
            try:
                return poll("the tray menu to open", self.popup_menu, timeout=TIMEOUT / tries)
            except Failure:
                if attempt == tries:
                    raise
                step(f"the tray menu did not open within {TIMEOUT / tries:.0f} s: right-click again")

    def click_menu_item(self, menu, index, count=4):
        """Clicks the index-th of the menu's count items, which share its height evenly."""
        x, y, width, height = self.desktop.geometry(menu)
        self.desktop.click(x + width // 2, y + height * (2 * index + 1) // (2 * count))

    def settle(self):
        """See Desktop.settle; pings the tray icon, which is there also while the window is hidden."""
        window = self.tray_icon() or self.main_window()
        check(window is not None, "the program has neither a tray icon nor a shown window")
        self.desktop.settle(window)

    # -- the clipboard -----------------------------------------------------------------

    def wait_clipboard(self, expected, what):
        poll(f"{what}: clipboard {expected!r}", self.desktop.clipboard, lambda seen: seen == expected)

    def copied_by(self, key, expected):
        """Presses key (F1, F2, ctrl+c) until the clipboard holds expected: the window may
        still be waiting to search."""
        def press_and_read():
            self.check_running()
            self.desktop.keys(key)
            return self.desktop.clipboard()
        poll(f"{key} to copy {expected!r}", press_and_read, lambda seen: seen == expected, interval=0.2)
