# SPDX-License-Identifier: GPL-3.0-or-later
"""A record of every window mapped on the desktop, taken as it maps, so that a test can
tell afterwards whether a window ever appeared, also one that is gone by then; and of
every top-level window taken into another one (a tray icon docking in its tray)."""

import select
import threading

from Xlib import X, display

import x_windows


class MapLog(threading.Thread):
    def __init__(self, display_name):
        super().__init__(daemon=True)
        self._x = display.Display(display_name)
        self._root = self._x.screen().root
        self._root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self._x.sync()
        # The bits of a window's id that tell which client made it.
        self._client_bits = ~self._x.display.info.resource_id_mask
        self._stopping = threading.Event()
        self._lock = threading.Lock()
        self._maps = []
        self._taken_in = []

    def run(self):
        while not self._stopping.is_set():
            select.select([self._x.fileno()], [], [], 0.1)
            while self._x.pending_events():
                event = self._x.next_event()
                if event.type == X.MapNotify:
                    record = (x_windows.title(self._x, event.window), x_windows.pid(self._x, event.window))
                    with self._lock:
                        self._maps.append(record)
                elif event.type == X.ReparentNotify and event.parent.id != self._root.id:
                    with self._lock:
                        self._taken_in.append(event.window.id)
        self._x.close()

    def stop(self):
        self._stopping.set()
        self.join(timeout=5)

    def windows_taken_in(self):
        """The ids of the top-level windows taken into other windows so far, in order."""
        with self._lock:
            return list(self._taken_in)

    def made_by_same_client(self, window, other_id):
        """Whether the client that made window made the window of other_id too, which may no
        longer exist: a window's id tells its client."""
        return window.id & self._client_bits == other_id & self._client_bits

    def titles_mapped_by(self, pid):
        with self._lock:
            return [title for title, owner in self._maps if owner == pid]
