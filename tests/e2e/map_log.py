# SPDX-License-Identifier: GPL-3.0-or-later
"""A record of every window mapped on the desktop, taken as it maps, so that a test can
tell afterwards whether a window ever appeared, also one that is gone by then."""

import select
import threading

from Xlib import X, display

import x_windows


class MapLog(threading.Thread):
    def __init__(self, display_name):
        super().__init__(daemon=True)
        self._x = display.Display(display_name)
        self._x.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self._x.sync()
        self._stopping = threading.Event()
        self._lock = threading.Lock()
        self._maps = []

    def run(self):
        while not self._stopping.is_set():
            select.select([self._x.fileno()], [], [], 0.1)
            while self._x.pending_events():
                event = self._x.next_event()
                if event.type == X.MapNotify:
                    record = (x_windows.title(self._x, event.window), x_windows.pid(self._x, event.window))
                    with self._lock:
                        self._maps.append(record)
        self._x.close()

    def stop(self):
        self._stopping.set()
        self.join(timeout=5)

    def titles_mapped_by(self, pid):
        with self._lock:
            return [title for title, owner in self._maps if owner == pid]
