# SPDX-License-Identifier: GPL-3.0-or-later
"""Sharp at every scale: with Qt scaling the window by 1.25, 1.5, 1.75 and 2, each of the
three text panes (the instructions and both translations) still shows all four lines of
its frame, each an unbroken line of the frame's dark grey along the whole edge, where the
window's layout times the scale puts it."""

import math

from checks import check, step
from desktop import run_test
from screenshot import ScreenArea

SCALES = ["1.25", "1.5", "1.75", "2"]
# Room for the window at scale 2 (1700x1040).
SCREEN = (1920, 1200)

# The panes in the window's coordinates at scale 1 (mainform.ui: each translation pane at
# (429, 21) in its group box, the boxes at (6, 158) and (6, 341)).
PANES = {
    "instructions": (6, 3, 840, 109),
    "German translation (F1)": (6 + 429, 158 + 21, 400, 134),
    "Esperanto translation (F2)": (6 + 429, 341 + 21, 400, 134),
}

# A frame line is darker than this; the window, the group boxes and the panes' background
# are all lighter (luminance 228 to 255).
FRAME_LUMINANCE_MAX = 210
# How far from where the scaled layout puts it a line may be drawn, in pixels.
LINE_TOLERANCE = 2
# The part of each edge next to the corners that is not checked, in window pixels at
# scale 1: the corners may be drawn rounded.
CORNER = 3


def edge_lines(left, top, right, bottom, corner):
    """For each edge, (name, lines to look for it on): each line is the list of the points
    along the edge at one distance from where it should be."""
    def columns(at):
        return [[(x, y) for y in range(math.ceil(top + corner), math.floor(bottom - corner))]
                for x in range(math.floor(at) - LINE_TOLERANCE, math.ceil(at) + LINE_TOLERANCE + 1)]

    def rows(at):
        return [[(x, y) for x in range(math.ceil(left + corner), math.floor(right - corner))]
                for y in range(math.floor(at) - LINE_TOLERANCE, math.ceil(at) + LINE_TOLERANCE + 1)]
    return [("left", columns(left)), ("right", columns(right - 1)), ("top", rows(top)), ("bottom", rows(bottom - 1))]


def missing_lines(area, origin, scale):
    """The frame lines not found, as "pane edge" texts."""
    missing = []
    for pane, (x, y, width, height) in PANES.items():
        left, top = origin[0] + x * scale, origin[1] + y * scale
        right, bottom = left + width * scale, top + height * scale
        for edge, lines in edge_lines(left, top, right, bottom, CORNER * scale):
            if not any(all(area.luminance(*point) <= FRAME_LUMINANCE_MAX for point in line) for line in lines):
                missing.append(f"{pane} {edge}")
    return missing


def test(desktop, executable):
    missing_by_scale = {}
    for scale in SCALES:
        step(f"scale {scale}")
        program = desktop.start(executable, environment={"QT_SCALE_FACTOR": scale})
        window = program.wait_main_window()
        # Text in the panes, as a user sees them.
        desktop.type("hundo")
        program.copied_by("F1", "hundo = Hund")
        program.settle()
        x, y, width, height = desktop.geometry(window)
        missing = missing_lines(ScreenArea(desktop.root, x, y, width, height), (x, y), float(scale))
        if missing:
            missing_by_scale[scale] = missing
            desktop.save_screenshot(f"the window at scale {scale}", f"-{scale}")
        program.stop()
    check(not missing_by_scale, "frame lines missing: " + "; ".join(
        f"at scale {scale}: {', '.join(missing)}" for scale, missing in missing_by_scale.items()))


if __name__ == "__main__":
    run_test(test, screen_size=SCREEN)
