# SPDX-License-Identifier: GPL-3.0-or-later
"""A Wayland session inside the test's X server: weston with its x11 backend draws its
output into an X window, which forwards xdotool's keys and clicks to the focused Wayland
client. weston's desktop shell is the one most like a desktop's (title bars drawn by the
clients, a maximise shortcut). What the compositor shows is read from weston's scene graph
(weston-debug), and what it and its clients tell each other from its protocol log. The
clipboard is read through weston's Xwayland, which offers the Wayland
selection to X clients: a Wayland client (wl-paste) only sees the selection with the
keyboard focus, and taking it would take it from the program under test."""

import os
import re
import shutil
import subprocess
import time

from checks import TIMEOUT, check, poll, step
import x_windows

OUTPUT_WIDTH, OUTPUT_HEIGHT = 1200, 900
TOOLS = {"weston": "weston", "weston-debug": "weston", "Xwayland": "xwayland", "xclip": "xclip"}

# No panel: weston places new windows anywhere on the output, also under a panel, which
# would then cover the title bar. No on-screen keyboard: it opens over the windows when a
# text field has the focus and takes the pointer there. No screen blanking while a test
# waits.
WESTON_CONFIG = """\
[core]
idle-time=0

[shell]
panel-position=none

[input-method]
path=
"""

# After moving the pointer, for weston to pass the motion on.
POINTER_PAUSE = 0.3

# desktop-shell's bindings with its default modifier, Super.
MAXIMISE_SHORTCUT = "super+shift+m"
FULLSCREEN_SHORTCUT = "super+shift+f"

_VIEW = re.compile(r"View \d+ \(role xdg_toplevel, PID (\d+), .*?top-level window '(.*)' of [^,]*, 0x[0-9a-f]+\):")
_BOX = r"\((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)"


# weston telling a client where the pointer is on one of its surfaces.
_POINTER = re.compile(r"ev wl_pointer@\d+\.(?:motion\(\d+|enter\(\d+, wl_surface@\d+), (-?[\d.]+), (-?[\d.]+)\)")


def _box(match):
    left, top, right, bottom = (int(value) for value in match.groups())
    return left, top, right - left, bottom - top


class WestonSession:
    def __init__(self, desktop):
        missing = [f"{tool} (Debian package {package})" for tool, package in TOOLS.items() if not shutil.which(tool)]
        check(not missing, "missing tools: " + ", ".join(missing))
        self.desktop = desktop
        self.socket = "darvelio-wayland"
        self.env = dict(desktop.env, WAYLAND_DISPLAY=self.socket)
        config = os.path.join(desktop.directory, "weston.ini")
        with open(config, "w", encoding="utf-8") as out:
            out.write(WESTON_CONFIG)
        desktop.spawn(["weston", "--backend=x11-backend.so", "--use-pixman", f"--width={OUTPUT_WIDTH}",
                       f"--height={OUTPUT_HEIGHT}", "--shell=desktop-shell.so", f"--socket={self.socket}",
                       f"--config={config}", "--debug", "--xwayland"], "weston.log",
                      stdout=subprocess.DEVNULL, env=self.env, report=True)
        self._log = os.path.join(desktop.directory, "weston.log")
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], self.socket)
        poll(f"weston to open its socket {socket}", lambda: os.path.exists(socket))
        self.xwayland_display = poll("weston to give Xwayland a display", self._xwayland_display)
        self._protocol = os.path.join(desktop.directory, "wayland-protocol.txt")
        desktop.spawn(["weston-debug", "--output", self._protocol, "proto"], "weston-debug.log", env=self.env)
        # The log has begun once it shows the traffic of another client, such as a reading
        # of the scene graph.
        poll("weston's protocol log to begin", lambda: self.toplevels() is not None and os.path.getsize(self._protocol))
        self.output_window = poll("weston's output window on the X server", self._find_output_window)
        self.origin = desktop.geometry(self.output_window)[:2]
        self._bring_pointer_in()
        # The output window keeps the X focus from here on, wherever the pointer goes;
        # weston forgets its own focus when the X focus leaves and comes back.
        desktop.run(["xdotool", "windowfocus", "--sync", str(self.output_window.id)])
        step(f"weston on {self.socket}, its output at {self.origin} on the X screen")

    def _xwayland_display(self):
        with open(self._log, encoding="utf-8", errors="replace") as log:
            found = re.search(r"xserver listening on display (:\d+)", log.read())
        return found.group(1) if found else None

    def _find_output_window(self):
        return next((window for window in x_windows.children(self.desktop.root)
                     if (self.desktop.title(window) or "").startswith("Weston Compositor")
                     and x_windows.is_shown(window)), None)

    def _bring_pointer_in(self):
        """weston's x11 backend learns where the pointer is when it enters the output
        window and follows it by the differences from there on; a window mapped under the
        pointer starts from (0, 0), off by where the pointer really is. So the pointer goes
        out and in again until a client hears of it where it is."""
        centre = (OUTPUT_WIDTH // 2, OUTPUT_HEIGHT // 2)
        outside = (self.origin[0] + OUTPUT_WIDTH + 10, self.origin[1] + OUTPUT_HEIGHT + 10)

        def told():
            self.desktop.run(["xdotool", "mousemove", *map(str, outside)])
            self.move_pointer(*centre)
            time.sleep(POINTER_PAUSE)
            with open(self._protocol, encoding="utf-8", errors="replace") as log:
                positions = _POINTER.findall(log.read())
            return [tuple(round(float(value)) for value in position) for position in positions[-1:]]
        poll(f"weston to follow the pointer to {centre} (seen: where it last told a client)", told,
             lambda seen: seen == [centre], interval=0)

    def program_environment(self):
        """What a Qt program needs to run as a native Wayland client here."""
        return {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": self.socket}

    # -- reading the compositor --------------------------------------------------------

    def toplevels(self):
        """The shown top-level windows as {"pid", "title", "frame", "content"}: the frame is
        the compositor's view of the window with what the client draws around it, (x, y,
        width, height) on the output; the content is the part the client marks opaque,
        which a Qt window does for its contents without the title bar it draws."""
        done = subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True, text=True,
                              timeout=TIMEOUT)
        check(done.returncode == 0, f"weston-debug scene-graph failed: {done.stderr}")
        windows = []
        lines = done.stdout.splitlines()
        for number, line in enumerate(lines):
            view = _VIEW.search(line)
            if not view:
                continue
            window = {"pid": int(view.group(1)), "title": view.group(2), "frame": None, "content": None}
            for detail in lines[number + 1:number + 6]:
                if "View " in detail:
                    break
                frame = re.search(r"position: " + _BOX, detail)
                opaque = re.search(r"\[opaque: " + _BOX, detail)
                if frame:
                    window["frame"] = _box(frame)
                elif opaque:
                    window["content"] = _box(opaque)
                elif "fully opaque" in detail:
                    window["content"] = window["frame"]
            windows.append(window)
        return windows

    def toplevel(self, pid, title):
        return next((window for window in self.toplevels() if window["pid"] == pid and window["title"] == title), None)

    def _client_messages(self, title):
        """The protocol log's lines of the client that has a toplevel window of that title,
        and the window's object name (xdg_toplevel@N)."""
        with open(self._protocol, encoding="utf-8", errors="replace") as log:
            protocol = log.read()
        named = re.search(r"client (\S+) rq (xdg_toplevel@\d+)\.set_title\(\"" + re.escape(title) + r"\"\)", protocol)
        if not named:
            return [], None
        client, toplevel = named.groups()
        prefix = f"client {client} "
        return [line.split(prefix, 1)[1] for line in protocol.splitlines() if prefix in line], toplevel

    def configures(self, title):
        """The sizes weston has asked the toplevel window of that title to take, in order
        ((0, 0) leaves the size to the window, as for a normal window)."""
        lines, toplevel = self._client_messages(title)
        return [(int(width), int(height)) for line in lines
                for width, height in re.findall(rf"^ev {re.escape(toplevel)}\.configure\((\d+), (\d+), ", line)]

    def pointer_position(self, title):
        """Where weston last told that window's program the pointer is, in the coordinates
        of the window's surface (its frame), or None."""
        lines, _ = self._client_messages(title)
        positions = [found.groups() for line in lines for found in [_POINTER.match(line)] if found]
        return tuple(round(float(value)) for value in positions[-1]) if positions else None

    # -- acting as the user --------------------------------------------------------------

    def move_pointer(self, x, y):
        """Moves the pointer to a point of the output."""
        self.desktop.run(["xdotool", "mousemove", str(self.origin[0] + x), str(self.origin[1] + y)])

    def click_window(self, title, x, y):
        """A left click at a point of a window's frame (its surface), once weston has told
        the window's program that the pointer is there: Qt's title bar takes a press only
        where it has seen the pointer, and weston sometimes passes a jump of the pointer
        on without its position."""
        frame_x, frame_y = self._point_at(title, x, y)
        self.desktop.click(self.origin[0] + frame_x + x, self.origin[1] + frame_y + y)

    def _point_at(self, title, x, y):
        """Moves the pointer to a point of a window's frame until weston has told the
        window's program it is there; returns the frame's place on the output."""
        frame_x, frame_y = next(window["frame"][:2] for window in self.toplevels() if window["title"] == title)

        def arrived():
            self.move_pointer(frame_x + x + 1, frame_y + y)
            self.move_pointer(frame_x + x, frame_y + y)
            time.sleep(POINTER_PAUSE)
            return self.pointer_position(title)
        poll(f"weston to tell the program the pointer is at {(x, y)} of its window (seen: where it last told)",
             arrived, lambda position: position == (x, y), interval=0)
        return frame_x, frame_y

    def drag_window(self, title, x, y, dx, dy):
        """Presses the left button at a point of a window's frame (as click_window), moves
        the pointer by (dx, dy) in steps and releases it there."""
        frame_x, frame_y = self._point_at(title, x, y)
        self.desktop.run(["xdotool", "mousedown", "1"])
        steps = 10
        for number in range(1, steps + 1):
            self.move_pointer(frame_x + x + dx * number // steps, frame_y + y + dy * number // steps)
            time.sleep(POINTER_PAUSE / steps)
        self.desktop.run(["xdotool", "mouseup", "1"])

    def clipboard(self):
        """The Wayland clipboard's text, or None while nobody offers one. Xwayland starts
        on the first reading, which may take a few seconds."""
        try:
            done = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                                  env=dict(self.env, DISPLAY=self.xwayland_display), capture_output=True,
                                  timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return None
        return done.stdout.decode("utf-8", "replace") if done.returncode == 0 else None
