# SPDX-License-Identifier: GPL-3.0-or-later
"""Saves what the X screen shows as a PNG file, to look at after a failure."""

import struct
import zlib

from Xlib import X


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def save_screen(root, width, height, path):
    # A 24-bit screen delivers its pixels as blue, green, red and one unused byte.
    pixels = root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
    rgb = bytearray(width * height * 3)
    for channel in range(3):
        rgb[channel::3] = pixels[2 - channel::4]
    row = width * 3
    rows = b"".join(b"\0" + bytes(rgb[y * row:(y + 1) * row]) for y in range(height))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(_chunk(b"IDAT", zlib.compress(rows, 1)))
        out.write(_chunk(b"IEND", b""))


class ScreenArea:
    """The pixels of a part of the X screen as it is now, read by their screen coordinates."""

    def __init__(self, root, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height
        self._pixels = root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data

    def luminance(self, x, y):
        """0 (black) to 255 (white) at a point of the screen inside the area."""
        offset = ((y - self.y) * self.width + (x - self.x)) * 4
        blue, green, red = self._pixels[offset:offset + 3]
        return (299 * red + 587 * green + 114 * blue) // 1000
