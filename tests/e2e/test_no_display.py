# SPDX-License-Identifier: GPL-3.0-or-later
"""Started where no display answers, the program says so in one line and ends with exit
code 1: no abort, no core dump, no advice to reinstall. Asked for a platform plugin that
does not exist, it says that instead, with the plugins Qt has."""

import os
import subprocess
import sys
import tempfile

from checks import check, step


def unused_x_display():
    number = 99
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def main(executable):
    display = unused_x_display()
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        # (what, the environment, the line's start after the program's name, its end)
        cases = [
            ("X11", {"DISPLAY": display}, f'cannot connect to the display "{display}"', ""),
            ("Wayland", {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "no-such-wayland-display"},
             'cannot connect to the Wayland display "no-such-wayland-display"', ""),
            ("an unknown platform plugin", {"QT_QPA_PLATFORM": "bogus", "DISPLAY": display},
             'unknown Qt platform plugin "bogus" (available: ', ")"),
        ]
        for name, settings, message, ending in cases:
            step(f"{name}: nothing listening")
            env = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
            env.update(settings, XDG_RUNTIME_DIR=runtime, LANG="de_DE.UTF-8")
            done = subprocess.run([executable], env=env, capture_output=True, text=True, timeout=60)
            program = os.path.basename(executable)
            check(done.returncode == 1, f"exit code {done.returncode}, expected 1; stderr: {done.stderr!r}")
            line = done.stderr.removesuffix("\n")
            check(done.stderr.endswith("\n") and "\n" not in line and line.startswith(f"{program}: {message}")
                  and line.endswith(ending), f"stderr {done.stderr!r}, expected one line {program}: {message}"
                                             f"{'...' + ending if ending else ''}")
            if ending:
                available = line[len(f"{program}: {message}"):-len(ending)].split(", ")
                check("xcb" in available, f"the plugins named available are {available}, without xcb")
    print("PASSED test_no_display")


if __name__ == "__main__":
    main(sys.argv[1])
