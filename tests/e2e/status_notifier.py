# SPDX-License-Identifier: GPL-3.0-or-later
"""The StatusNotifierItem tray of KDE Plasma and GNOME's AppIndicator extension, played on
the test's session bus: a StatusNotifierWatcher of our own (run as this file's script, so
that it answers while the test waits) and a host registered with it, which is what Qt
looks for before it offers its tray icon over D-Bus. The test then talks to the item and
its menu (com.canonical.dbusmenu) as a panel does. The watcher can be slow, as a desktop's
may be while the session starts: it then answers a program's question whether a host is
registered some seconds late, and if held, not before the test lets it."""

import argparse
import os
import signal
import subprocess
import sys
import time

from gi.repository import Gio, GLib

from checks import TIMEOUT, Failure, check, poll

WATCHER_NAME = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM_INTERFACE = "org.kde.StatusNotifierItem"
ITEM_PATH = "/StatusNotifierItem"
MENU_INTERFACE = "com.canonical.dbusmenu"

WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
    <signal name="StatusNotifierHostUnregistered"/>
  </interface>
</node>
"""


# -- the watcher, run as a process of its own ----------------------------------------------

class _Watcher:
    """Keeps the registered items (as "bus name" or "bus name/path") and hosts, and forgets
    those whose bus name leaves the bus, as a desktop's watcher does. A program's question
    for IsStatusNotifierHostRegistered is answered answer_delay seconds after it came, and
    while held, not before the release (SIGUSR1)."""

    def __init__(self, connection, answer_delay, held):
        self.connection = connection
        self.items = []
        self.hosts = []
        # The connections that registered hosts, which hear at once.
        self.host_senders = set()
        self.answer_delay = answer_delay
        self.held = held
        self.waiting = []
        interface = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML).interfaces[0]
        # Without a property handler the properties' calls come to _call, which may answer
        # them later.
        connection.register_object(WATCHER_PATH, interface, self._call, None, None)
        connection.signal_subscribe("org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged",
                                    "/org/freedesktop/DBus", None, Gio.DBusSignalFlags.NONE, self._owner_changed)

    def _emit(self, signal, *arguments):
        value = GLib.Variant("(s)", arguments) if arguments else None
        self.connection.emit_signal(None, WATCHER_PATH, WATCHER_NAME, signal, value)
        print(f"{signal} {' '.join(arguments)}", file=sys.stderr, flush=True)

    def _call(self, connection, sender, path, interface, method, parameters, invocation):
        if interface == "org.freedesktop.DBus.Properties":
            self._property_call(sender, method, parameters, invocation)
            return
        (service,) = parameters.unpack()
        if method == "RegisterStatusNotifierItem":
            # An item may pass only its object path; it then lives under the sender's name.
            item = f"{sender}{service}" if service.startswith("/") else service
            if item not in self.items:
                self.items.append(item)
                self._emit("StatusNotifierItemRegistered", item)
        else:
            self.host_senders.add(sender)
            if service not in self.hosts:
                self.hosts.append(service)
                self._emit("StatusNotifierHostRegistered")
        invocation.return_value(None)

    def _property_call(self, sender, method, parameters, invocation):
        if method != "Get":
            invocation.return_dbus_error("org.freedesktop.DBus.Error.NotSupported", f"{method} is not offered")
            return
        _, name = parameters.unpack()
        if name != "IsStatusNotifierHostRegistered" or sender in self.host_senders:
            invocation.return_value(GLib.Variant("(v)", (self._property(name),)))
            return
        print(f"asked {name} by {sender}", file=sys.stderr, flush=True)
        self.waiting.append((time.monotonic() + self.answer_delay, invocation, name))
        self._answer_due()

    def release(self):
        print("released", file=sys.stderr, flush=True)
        self.held = False
        self._answer_due()
        return GLib.SOURCE_CONTINUE

    def _answer_due(self):
        if self.held:
            return GLib.SOURCE_REMOVE
        now = time.monotonic()
        for entry in [entry for entry in self.waiting if entry[0] <= now]:
            self.waiting.remove(entry)
            _, invocation, name = entry
            invocation.return_value(GLib.Variant("(v)", (self._property(name),)))
            print(f"answered {name}", file=sys.stderr, flush=True)
        if self.waiting:
            later = min(due for due, _, _ in self.waiting) - now
            GLib.timeout_add(max(1, int(later * 1000) + 1), self._answer_due)
        return GLib.SOURCE_REMOVE

    def _property(self, name):
        if name == "RegisteredStatusNotifierItems":
            return GLib.Variant("as", self.items)
        if name == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", bool(self.hosts))
        return GLib.Variant("i", 0)

    def _owner_changed(self, connection, sender, path, interface, signal, parameters):
        name, _, new_owner = parameters.unpack()
        if new_owner:
            return
        for item in [item for item in self.items if item.split("/", 1)[0] == name]:
            self.items.remove(item)
            self._emit("StatusNotifierItemUnregistered", item)
        if name in self.hosts:
            self.hosts.remove(name)
            self._emit("StatusNotifierHostUnregistered")


def _run_watcher():
    options = argparse.ArgumentParser()
    options.add_argument("--answer-delay", type=float, default=0.0)
    options.add_argument("--held", action="store_true")
    arguments = options.parse_args()
    connection = _connect(os.environ["DBUS_SESSION_BUS_ADDRESS"])
    watcher = _Watcher(connection, arguments.answer_delay, arguments.held)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, watcher.release)
    loop = GLib.MainLoop()

    def acquired(*_):
        print("ready", flush=True)

    Gio.bus_own_name_on_connection(connection, WATCHER_NAME, Gio.BusNameOwnerFlags.DO_NOT_QUEUE, acquired,
                                   lambda *_: loop.quit())
    loop.run()
    del watcher


# -- the test's side -------------------------------------------------------------------------

def _connect(address):
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


class StatusNotifierTray:
    """The watcher and a host on the desktop's session bus. The host is this connection,
    which stays open as long as the test runs. answer_delay and held make a slow watcher
    (see _Watcher)."""

    def __init__(self, desktop, answer_delay=0.0, held=False):
        from desktop import read_line

        slowness = [f"--answer-delay={answer_delay}"] + (["--held"] if held else [])
        watcher = desktop.spawn([sys.executable, "-B", __file__, *slowness], "status-notifier-watcher.log",
                                stdout=subprocess.PIPE, env=desktop.env, report=True)
        self._watcher = watcher
        check(read_line(watcher.stdout, "the StatusNotifierWatcher") == "ready",
              "the StatusNotifierWatcher did not take its bus name")
        self.connection = _connect(desktop.env["DBUS_SESSION_BUS_ADDRESS"])
        host = f"org.kde.StatusNotifierHost-{os.getpid()}"
        self._call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                   GLib.Variant("(su)", (host, 0)))
        self._call(WATCHER_NAME, WATCHER_PATH, WATCHER_NAME, "RegisterStatusNotifierHost", GLib.Variant("(s)", (host,)))
        check(self.watcher_property("IsStatusNotifierHostRegistered"), "the watcher did not take the host")

    def release(self):
        """Lets a held watcher answer the questions it holds, each once its delay is over."""
        self._watcher.send_signal(signal.SIGUSR1)

    def stop(self):
        """Ends the watcher and the host, as a crashing or restarting panel would."""
        self._watcher.kill()
        self._watcher.wait()
        self.connection.close_sync(None)

    def _call(self, service, path, interface, method, parameters=None, reply=None):
        try:
            result = self.connection.call_sync(service, path, interface, method, parameters,
                                               GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE,
                                               int(TIMEOUT * 1000), None)
        except GLib.Error as problem:
            raise Failure(f"D-Bus {interface}.{method} on {service} {path} failed: {problem.message}") from None
        return result.unpack() if result is not None else None

    def _get(self, service, path, interface, name):
        (value,) = self._call(service, path, "org.freedesktop.DBus.Properties", "Get",
                              GLib.Variant("(ss)", (interface, name)), "(v)")
        return value

    def watcher_property(self, name):
        return self._get(WATCHER_NAME, WATCHER_PATH, WATCHER_NAME, name)

    def items(self):
        return self.watcher_property("RegisteredStatusNotifierItems")

    def _pid_of(self, item):
        service = item.split("/", 1)[0]
        try:
            (pid,) = self.connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                               "GetConnectionUnixProcessID", GLib.Variant("(s)", (service,)),
                                               GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE,
                                               int(TIMEOUT * 1000), None).unpack()
        except GLib.Error:
            return None
        return pid

    def items_of(self, pid):
        """The items a process has registered (Qt registers one under a connection's
        unique name)."""
        return [item for item in self.items() if self._pid_of(item) == pid]

    def wait_item(self, pid):
        """The bus name of the program's item once it has registered."""
        return poll(f"the program (pid {pid}) to register a StatusNotifierItem (seen: its registered items)",
                    lambda: self.items_of(pid))[0]

    def item_property(self, item, name):
        return self._get(item, ITEM_PATH, ITEM_INTERFACE, name)

    def activate(self, item):
        """What a panel sends on a left click on the icon."""
        self._call(item, ITEM_PATH, ITEM_INTERFACE, "Activate", GLib.Variant("(ii)", (0, 0)))

    def menu(self, item):
        """The item's menu as a list of (id, label, enabled), in order."""
        path = self.item_property(item, "Menu")
        _, (_, _, children) = self._call(item, path, MENU_INTERFACE, "GetLayout",
                                         GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))")
        # A property left out has its default: an item is enabled unless it says otherwise.
        return [(entry_id, properties.get("label"), properties.get("enabled", True))
                for entry_id, properties, _ in children]

    def click_menu_entry(self, item, entry_id):
        path = self.item_property(item, "Menu")
        self._call(item, path, MENU_INTERFACE, "Event",
                   GLib.Variant("(isvu)", (entry_id, "clicked", GLib.Variant("i", 0), 0)))


if __name__ == "__main__":
    _run_watcher()
