# SPDX-License-Identifier: GPL-3.0-or-later
"""Darvelio started by the session bus, as a desktop starts a D-Bus activatable
application: with the project's desktop entry and a service file like the installed one
(the program started in the tray, by its full path), `gapplication launch` starts it and
shows its window; `gapplication action … lookup-selection` then looks the primary
selection up in that window, and both leave one program running."""

import os
import re
import shutil
import signal
import subprocess

from checks import check, poll, step
from darvelio_program import TITLE
from desktop import read_line, run_test
from dictionary_fixture import ESPERANTO, GERMAN, entry_copy, file_text
import x_windows

APPLICATION_ID = "org.darvelio.Darvelio"
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <include>/usr/share/dbus-1/session.conf</include>
  <servicedir>{services}</servicedir>
</busconfig>
"""
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def install_for_the_bus(desktop, executable):
    """The program beside its files, its desktop entry and its D-Bus service under the
    desktop user's data directory, where gapplication and the session bus look."""
    program_directory = os.path.join(desktop.directory, "app")
    os.makedirs(program_directory)
    program = shutil.copy2(executable, os.path.join(program_directory, "darvelio"))
    for name, lines in (("esperanto.txt", ESPERANTO), ("deutsch.txt", GERMAN)):
        with open(os.path.join(program_directory, name), "w", encoding="utf-8") as out:
            out.write(file_text(lines))
    data = os.path.join(desktop.directory, ".local", "share")
    desktop.env["XDG_DATA_HOME"] = data
    os.makedirs(os.path.join(data, "applications"))
    shutil.copy(os.path.join(SOURCE, "packaging", f"{APPLICATION_ID}.desktop"), os.path.join(data, "applications"))
    os.makedirs(os.path.join(data, "dbus-1", "services"))
    with open(os.path.join(SOURCE, "packaging", f"{APPLICATION_ID}.service.in"), encoding="utf-8") as template:
        service = template.read().replace("@DARVELIO_INSTALLED_EXECUTABLE@", program)
    with open(os.path.join(data, "dbus-1", "services", f"{APPLICATION_ID}.service"), "w", encoding="utf-8") as out:
        out.write(service)
    start_bus_with_services(desktop, os.path.join(data, "dbus-1", "services"))


def start_bus_with_services(desktop, services):
    """A session bus of its own that also starts the services of that directory; the
    programs started from here on use it."""
    config = os.path.join(desktop.directory, "session-bus.conf")
    with open(config, "w", encoding="utf-8") as out:
        out.write(BUS_CONFIG.format(services=services))
    bus = desktop.spawn(["dbus-daemon", f"--config-file={config}", "--nofork", "--print-address=1"],
                        "activating-dbus.log", report=True, stdout=subprocess.PIPE, env=desktop.env)
    desktop.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout, "dbus-daemon")


def holder_pid(desktop):
    """The process that owns the application id on the bus, or None."""
    done = subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path", "/",
                           "--method", "org.freedesktop.DBus.GetConnectionUnixProcessID", APPLICATION_ID],
                          env=desktop.env, capture_output=True, text=True, timeout=10)
    found = re.search(r"uint32 (\d+)", done.stdout)
    return int(found.group(1)) if found else None


def main_window_of(desktop, pid):
    return next((window for window in desktop.windows_of(pid)
                 if x_windows.is_shown(window) and desktop.title(window) == TITLE), None)


def copied_by(desktop, pid, key, expected):
    def press_and_read():
        check(holder_pid(desktop) == pid, "the program started by the bus is gone")
        desktop.keys(key)
        return desktop.clipboard()
    poll(f"{key} to copy {expected!r}", press_and_read, lambda seen: seen == expected, interval=0.2)


def test(desktop, executable):
    install_for_the_bus(desktop, executable)
    pid = None
    try:
        step("gapplication launch starts the program on the bus and shows its window")
        desktop.run(["gapplication", "launch", APPLICATION_ID])
        pid = poll("a program to own the application id", lambda: holder_pid(desktop))
        window = poll("its window to be shown", lambda: main_window_of(desktop, pid))
        desktop.focus(window)
        desktop.type("kato")
        copied_by(desktop, pid, "F1", entry_copy("kato ;Katze"))

        step("the desktop entry's action, through the bus, looks up the primary selection")
        subprocess.run(["xclip", "-selection", "primary", "-i"], input="Hund\n".encode(), env=desktop.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10, check=True)
        desktop.run(["gapplication", "action", APPLICATION_ID, "lookup-selection"])
        copied_by(desktop, pid, "F2", entry_copy("Hund ;hundo"))
        check(holder_pid(desktop) == pid, "another program took the application id")
    finally:
        if pid is not None:
            os.kill(pid, signal.SIGTERM)


if __name__ == "__main__":
    run_test(test)
