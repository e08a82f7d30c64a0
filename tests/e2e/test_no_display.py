# SPDX-License-Identifier: GPL-3.0-or-later
"""Started where no display answers, the program says so in one line and ends with exit
code 1: no abort, no core dump, no advice to reinstall."""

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
        cases = [
            ("X11", {"DISPLAY": display}, f'cannot connect to the display "{display}"'),
            ("Wayland", {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "no-such-wayland-display"},
             'cannot connect to the Wayland display "no-such-wayland-display"'),
        ]
        for name, settings, message in cases:
            step(f"{name}: nothing listening")
            env = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
            env.update(settings, XDG_RUNTIME_DIR=runtime, LANG="de_DE.UTF-8")
            done = subprocess.run([executable], env=env, capture_output=True, text=True, timeout=60)
            program = os.path.basename(executable)
            check(done.returncode == 1, f"exit code {done.returncode}, expected 1; stderr: {done.stderr!r}")
            check(done.stderr == f"{program}: {message}\n", f"stderr {done.stderr!r}, expected one line "
                  f"{program}: {message}")
    print("PASSED test_no_display")


if __name__ == "__main__":
    main(sys.argv[1])
