# SPDX-License-Identifier: GPL-3.0-or-later
"""Failing loudly: the checks and the waiting that every end-to-end test uses."""

import time

# Long enough for a loaded machine; a condition that holds returns at once.
TIMEOUT = 20.0


class Failure(Exception):
    """What the program did differently from what the test expected."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def poll(what, probe, done=bool, timeout=TIMEOUT, interval=0.05):
    """Calls probe until done(value) holds and returns that value; fails at the deadline
    with the last value seen."""
    deadline = time.monotonic() + timeout
    while True:
        seen = probe()
        if done(seen):
            return seen
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {timeout:.0f} s waiting for {what}; last seen: {seen!r}")
        time.sleep(interval)


def step(text):
    print(f"[{time.strftime('%H:%M:%S')}] {text}", flush=True)
