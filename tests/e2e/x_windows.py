# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading windows from the X server: names, owning process, state, place and size.
A window may vanish at any moment; it then reads as gone (None, False or empty)."""

from Xlib import X, Xatom, error, protocol


def title(x, window):
    try:
        value = window.get_full_property(x.intern_atom("_NET_WM_NAME"), x.intern_atom("UTF8_STRING"))
        if value is not None:
            return value.value.decode("utf-8", "replace")
        name = window.get_wm_name()
        return name.decode("latin-1") if isinstance(name, bytes) else name
    except error.XError:
        return None


def pid(x, window):
    """The process that set _NET_WM_PID on the window, as Qt does on its windows."""
    try:
        value = window.get_full_property(x.intern_atom("_NET_WM_PID"), Xatom.CARDINAL)
        return value.value[0] if value is not None else None
    except error.XError:
        return None


def icon_sizes(x, window):
    """The (width, height) of each image in the window's _NET_WM_ICON, in its order."""
    try:
        value = window.get_full_property(x.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL)
    except error.XError:
        return []
    data = list(value.value) if value is not None else []
    sizes = []
    while len(data) >= 2:
        width, height = data[0], data[1]
        sizes.append((width, height))
        data = data[2 + width * height:]
    return sizes


def atoms(x, window, name):
    try:
        value = window.get_full_property(x.intern_atom(name), Xatom.ATOM)
    except error.XError:
        return []
    return [x.get_atom_name(atom) for atom in value.value] if value is not None else []


def is_shown(window):
    try:
        return window.get_attributes().map_state == X.IsViewable
    except error.XError:
        return False


def is_popup(window):
    """Popups such as menus bypass the window manager (override-redirect)."""
    try:
        return bool(window.get_attributes().override_redirect)
    except error.XError:
        return False


def geometry(x, window):
    """(x, y, width, height) on the screen, or None for a window that is gone."""
    try:
        size = window.get_geometry()
        origin = x.screen().root.translate_coords(window, 0, 0)
    except error.XError:
        return None
    return origin.x, origin.y, size.width, size.height


WM_STATES = {0: "Withdrawn", 1: "Normal", 3: "Iconic"}


def wm_state(x, window):
    """The state the window manager gives the window in WM_STATE: "Normal", "Iconic",
    "Withdrawn", or None while it sets none (an unmanaged window)."""
    try:
        atom = x.intern_atom("WM_STATE")
        value = window.get_full_property(atom, atom)
    except error.XError:
        return None
    return WM_STATES.get(value.value[0], str(value.value[0])) if value is not None and len(value.value) else None


def frame_extents(x, window):
    """The (left, right, top, bottom) widths of the window manager's frame, 0 without one."""
    try:
        value = window.get_full_property(x.intern_atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL)
    except error.XError:
        return (0, 0, 0, 0)
    return tuple(value.value) if value is not None and len(value.value) == 4 else (0, 0, 0, 0)


def frame_geometry(x, window):
    place = geometry(x, window)
    if place is None:
        return None
    left, right, top, bottom = frame_extents(x, window)
    return place[0] - left, place[1] - top, place[2] + left + right, place[3] + top + bottom


def client_windows(x, root):
    """The top-level windows of the programs: the root window's children, and the windows
    a window manager manages inside its frames, as it lists them in _NET_CLIENT_LIST."""
    tops = [child for child in children(root) if pid(x, child) is not None or wm_state(x, child) is not None]
    try:
        managed = root.get_full_property(x.intern_atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
    except error.XError:
        managed = None
    known = {window.id for window in tops}
    framed = [x.create_resource_object("window", window) for window in (managed.value if managed is not None else [])
              if window not in known]
    return tops + framed


def children(window):
    try:
        return window.query_tree().children
    except error.XError:
        return []


def descendants(window):
    for child in children(window):
        yield child
        yield from descendants(child)


def send_protocol_message(x, window, protocol_name, *data):
    """Sends a WM_PROTOCOLS client message, as a window manager does."""
    message = protocol.event.ClientMessage(
        window=window, client_type=x.intern_atom("WM_PROTOCOLS"),
        data=(32, [x.intern_atom(protocol_name), *data] + [0] * (4 - len(data))))
    window.send_event(message, event_mask=X.NoEventMask)
    x.flush()
