# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for one end-to-end test: an Xvfb server of its own, a session D-Bus,
the trayer panel as the XEmbed system tray (unless the test asks for none) and no window
manager, unless the test names one (such as openbox). Keys and the mouse go through
xdotool, the clipboard is read with xclip, windows through python3-xlib."""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display, error

import x_windows
from checks import TIMEOUT, Failure, check, poll, step
from darvelio_program import Program
from map_log import MapLog
from screenshot import save_screen

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024
# Qt turns two presses within its double-click time (400 ms) into a double click.
CLICK_SPACING = 1.0
# After a ping round trip, the time left for Qt to deliver the input it queued before it.
SETTLE_PAUSE = 0.3
# How much of a helper's log a failure prints.
REPORTED_LOG_LINES = 30

# The letters beyond ASCII that a test may type, by their xdotool names. They are bound
# to spare keycodes before the program starts: xdotool garbles letters missing from the map.
LETTER_KEYSYMS = {
    "ĉ": "ccircumflex", "Ĉ": "Ccircumflex", "ĝ": "gcircumflex", "Ĝ": "Gcircumflex",
    "ĥ": "hcircumflex", "Ĥ": "Hcircumflex", "ĵ": "jcircumflex", "Ĵ": "Jcircumflex",
    "ŝ": "scircumflex", "Ŝ": "Scircumflex", "ŭ": "ubreve", "Ŭ": "Ubreve",
    "ä": "adiaeresis", "Ä": "Adiaeresis", "ö": "odiaeresis", "Ö": "Odiaeresis",
    "ü": "udiaeresis", "Ü": "Udiaeresis", "ß": "ssharp",
}

TOOLS = {"Xvfb": "xvfb", "dbus-daemon": "dbus-daemon", "trayer": "trayer", "xdotool": "xdotool",
         "xclip": "xclip", "xmodmap": "x11-xserver-utils"}


def _stop(process):
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def read_line(stream, what):
    """The first line a starting process writes to stream, once it is ready."""
    ready, _, _ = select.select([stream], [], [], TIMEOUT)
    line = stream.readline() if ready else b""
    check(line.strip(), f"{what} did not start within {TIMEOUT:.0f} s")
    return line.decode().strip()


class Desktop:
    """Use it in a with statement: everything it started ends on leaving it, also on
    failure, when it first prints what the programs wrote and saves the screen."""

    def __init__(self, name, xembed_tray=True, screen_size=(SCREEN_WIDTH, SCREEN_HEIGHT), window_manager=None):
        self.name = name
        self.xembed_tray = xembed_tray
        self.window_manager = window_manager
        self.screen_width, self.screen_height = screen_size
        self.directory = None
        self.x = None
        self.map_log = None
        self._processes = []
        self._reported_logs = []
        self._programs = []
        self._last_click = 0.0
        self._tray = None
        self._bus = None
        self._ping_token = 0

    def __enter__(self):
        tools = dict(TOOLS, **({self.window_manager: self.window_manager} if self.window_manager else {}))
        missing = [f"{tool} (Debian package {package})" for tool, package in tools.items() if not shutil.which(tool)]
        check(not missing, "missing tools: " + ", ".join(missing))
        self.directory = tempfile.mkdtemp(prefix=f"darvelio-{self.name}-")
        try:
            self._start_x_server()
            self._start_dbus()
            self._bind_letter_keys()
            if self.window_manager:
                self._start_window_manager()
            if self.xembed_tray:
                self.start_tray()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, value, traceback):
        if kind is not None:
            self._report_failure()
        for program in self._programs:
            _stop(program.process)
        if self.map_log is not None:
            self.map_log.stop()
        if self.x is not None:
            self.x.close()
        for process in reversed(self._processes):
            _stop(process)
        shutil.rmtree(self.directory, ignore_errors=True)
        return False

    # -- starting it -------------------------------------------------------------

    def spawn(self, arguments, log_name, report=False, **options):
        """Starts a process that lives as long as the desktop, its stderr going to log_name
        in the desktop's directory; with report, the end of that log is printed on failure."""
        path = os.path.join(self.directory, log_name)
        if report:
            self._reported_logs.append(path)
        with open(path, "wb") as log:
            process = subprocess.Popen(arguments, stdin=subprocess.DEVNULL, stderr=log, start_new_session=True,
                                       **options)
        self._processes.append(process)
        return process

    def _start_x_server(self):
        # Xvfb picks a free display number and writes it to the pipe once it accepts clients.
        read_end, write_end = os.pipe()
        screen = f"{self.screen_width}x{self.screen_height}x24"
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
                   "xvfb.log", pass_fds=[write_end], stdout=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as number:
            self.display = ":" + read_line(number, "Xvfb")
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": self.display,
                    "HOME": self.directory, "LANG": "de_DE.UTF-8"}
        self.x = display.Display(self.display)
        self.root = self.x.screen().root
        # The program answers pings on the root window under this mask.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.map_log = MapLog(self.display)
        self.map_log.start()
        step(f"X server {self.display}")

    def _start_dbus(self):
        self._bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], "dbus.log",
                               stdout=subprocess.PIPE, env=self.env)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(self._bus.stdout, "dbus-daemon")
        runtime = os.path.join(self.directory, "runtime")
        os.mkdir(runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = runtime

    def _bind_letter_keys(self):
        spare = [int(line.split()[1]) for line in self.run(["xmodmap", "-pke"]).splitlines()
                 if line.rstrip().endswith("=") and int(line.split()[1]) > 8]
        small_letters = [letter for letter in LETTER_KEYSYMS if letter.islower()]
        check(len(spare) >= len(small_letters), f"only {len(spare)} spare keycodes in the X keymap")
        bindings = []
        for keycode, small in zip(spare, small_letters):
            capital = LETTER_KEYSYMS.get(small.upper(), LETTER_KEYSYMS[small])
            bindings += ["-e", f"keycode {keycode} = {LETTER_KEYSYMS[small]} {capital}"]
        self.run(["xmodmap", *bindings])

    def _start_window_manager(self):
        self.spawn([self.window_manager], f"{self.window_manager}.log", stdout=subprocess.DEVNULL, env=self.env,
                   report=True)
        check_atom = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")

        def announced():
            value = self.root.get_full_property(check_atom, Xatom.WINDOW)
            return value is not None and len(value.value) > 0
        poll(f"the window manager ({self.window_manager}) to announce itself on the root window", announced)
        step(f"window manager {self.window_manager}")

    def start_tray(self):
        """Starts the XEmbed system tray, also when the test runs one after the other."""
        self._tray = self.spawn(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "64",
                    "--heighttype", "pixel", "--height", "32"], "trayer.log", stdout=subprocess.DEVNULL,
                   env=self.env)
        tray = self.x.intern_atom("_NET_SYSTEM_TRAY_S0")
        poll("the system tray (trayer) to own _NET_SYSTEM_TRAY_S0", lambda: self.x.get_selection_owner(tray) != 0)

    def stop_tray(self):
        """Ends the XEmbed system tray as a crashing or restarting panel would."""
        self._tray.kill()
        self._tray.wait()
        tray = self.x.intern_atom("_NET_SYSTEM_TRAY_S0")
        poll("the killed tray to release _NET_SYSTEM_TRAY_S0", lambda: self.x.get_selection_owner(tray) == 0)

    def stop_bus(self):
        """Ends the session bus, as a crashing session would."""
        self._bus.kill()
        self._bus.wait()

    def start(self, executable, arguments=(), **dictionary):
        """Starts darvelio; see Program for the dictionary files."""
        program = Program(self, executable, arguments, len(self._programs), **dictionary)
        self._programs.append(program)
        return program

    # -- acting as the user --------------------------------------------------------

    def run(self, arguments, timeout=TIMEOUT):
        try:
            done = subprocess.run(arguments, env=self.env, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(arguments)} did not finish within {timeout:.0f} s") from None
        check(done.returncode == 0,
              f"{' '.join(arguments)} failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
        return done.stdout.decode("utf-8", "replace")

    def keys(self, *names):
        """Presses and releases keys, by their xdotool names, in the focused window."""
        self.run(["xdotool", "key", "--delay", "40", *names])

    def type(self, text):
        names = []
        for letter in text:
            if letter in LETTER_KEYSYMS:
                names.append(LETTER_KEYSYMS[letter])
            elif letter.isascii() and letter.isalnum():
                names.append(letter)
            else:
                raise ValueError(f"no key bound for {letter!r}")
        self.keys(*names)

    def click(self, x, y, button=1):
        wait = self._last_click + CLICK_SPACING - time.monotonic()
        if wait > 0:
            time.sleep(wait)
        self.run(["xdotool", "mousemove", str(x), str(y), "click", str(button)])
        self._last_click = time.monotonic()

    def focus(self, window):
        """With no window manager, a shown window gets the focus only from us."""
        self.run(["xdotool", "windowfocus", "--sync", str(window.id)])

    def minimise(self, window):
        """Asks the window manager to minimise the window, as its title bar's button does
        (WM_CHANGE_STATE to IconicState)."""
        self.run(["xdotool", "windowminimize", str(window.id)])

    def resize(self, window, width, height):
        self.run(["xdotool", "windowsize", str(window.id), str(width), str(height)])

    def clipboard(self, timeout=5):
        """The clipboard's text, or None while nobody offers one (or the transfer takes
        longer than timeout seconds)."""
        try:
            done = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                                  env=self.env, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            return None
        return done.stdout.decode("utf-8", "replace") if done.returncode == 0 else None

    def send_protocol_message(self, window, protocol_name, *data):
        x_windows.send_protocol_message(self.x, window, protocol_name, *data)

    def settle(self, window):
        """Returns once the program that owns window has handled the input sent before: a
        _NET_WM_PING round trip, then a short pause for Qt to deliver what it queued before
        answering. For checks that something did not happen."""
        self._ping_token += 1
        self.send_protocol_message(window, "_NET_WM_PING", self._ping_token, window.id)
        deadline = time.monotonic() + TIMEOUT
        while True:
            while self.x.pending_events():
                event = self.x.next_event()
                if event.type == X.ClientMessage and event.data[1][1] == self._ping_token:
                    time.sleep(SETTLE_PAUSE)
                    return
            remaining = deadline - time.monotonic()
            check(remaining > 0, f"no answer to a ping of window {window.id:#x} within {TIMEOUT:.0f} s (hung?)")
            select.select([self.x.fileno()], [], [], remaining)

    # -- reading windows -----------------------------------------------------------

    def windows_of(self, pid):
        """The top-level windows of a process, also those a window manager framed."""
        return [window for window in x_windows.client_windows(self.x, self.root) if x_windows.pid(self.x, window) == pid]

    def embedded_windows_of(self, pid):
        """The shown windows of a process inside other programs' windows (the tray, a panel's
        or a window manager's own): below the root window's children, and not managed by a
        window manager (no WM_STATE), as a framed window is."""
        return [window for top in x_windows.children(self.root) for window in x_windows.descendants(top)
                if x_windows.pid(self.x, window) == pid and x_windows.is_shown(window)
                and x_windows.wm_state(self.x, window) is None]

    def title(self, window):
        return x_windows.title(self.x, window)

    def geometry(self, window):
        return x_windows.geometry(self.x, window)

    def icon_sizes(self, window):
        return x_windows.icon_sizes(self.x, window)

    def atoms(self, window, name):
        return x_windows.atoms(self.x, window, name)

    def wm_state(self, window):
        return x_windows.wm_state(self.x, window)

    def active_window(self):
        """The window the window manager has made active (_NET_ACTIVE_WINDOW), or None."""
        value = self.root.get_full_property(self.x.intern_atom("_NET_ACTIVE_WINDOW"), Xatom.WINDOW)
        return value.value[0] if value is not None and len(value.value) and value.value[0] else None

    def frame_extents(self, window):
        return x_windows.frame_extents(self.x, window)

    def frame_geometry(self, window):
        """(x, y, width, height) of the window with the frame the window manager put around it."""
        return x_windows.frame_geometry(self.x, window)

    # -- failing -------------------------------------------------------------------

    def _report_failure(self):
        for program in self._programs:
            print(f"--- run {program.number} {program.arguments}, exit code {program.process.poll()}, "
                  f"stderr:\n{program.stderr()}", flush=True)
        for path in self._reported_logs:
            with open(path, encoding="utf-8", errors="replace") as log:
                print(f"--- the end of {os.path.basename(path)}:\n" + "".join(log.readlines()[-REPORTED_LOG_LINES:]),
                      flush=True)
        if self.x is not None:
            self.save_screenshot("the screen at the failure")

    def save_screenshot(self, what, suffix=""):
        """Saves the screen to DARVELIO_E2E_SCREENSHOTS, if set, as <test name><suffix>.png."""
        folder = os.environ.get("DARVELIO_E2E_SCREENSHOTS")
        if not folder:
            return
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, f"{self.name}{suffix}.png")
        try:
            save_screen(self.root, self.screen_width, self.screen_height, path)
            print(f"--- {what}: {path}", flush=True)
        except error.XError as problem:
            print(f"--- no screenshot: {problem}", flush=True)


def run_test(test, **desktop_options):
    """Runs test(desktop, executable) on a fresh desktop, the executable's path being the
    first command-line argument; exits 1 with the failure's message when it fails.
    desktop_options go to Desktop."""
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    started = time.monotonic()
    try:
        with Desktop(name, **desktop_options) as desktop:
            test(desktop, sys.argv[1])
    except Failure as failure:
        print(f"FAILED {name}: {failure}", flush=True)
        sys.exit(1)
    print(f"PASSED {name} in {time.monotonic() - started:.1f} s", flush=True)
