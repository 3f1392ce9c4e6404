#!/usr/bin/env python3
"""Turns a text pixel map (res/icon.txt) into a one-image, 32 x 32, 16-colour
.ico file: usage: make_icon.py MAP ICO"""
import struct
import sys

SIZE = 32

# The standard 16-colour palette, in its usual order: the pixel values.
#            name             red   green blue
PALETTE = [("black",          0x00, 0x00, 0x00),
           ("dark red",       0x80, 0x00, 0x00),
           ("dark green",     0x00, 0x80, 0x00),
           ("dark yellow",    0x80, 0x80, 0x00),
           ("dark blue",      0x00, 0x00, 0x80),
           ("dark magenta",   0x80, 0x00, 0x80),
           ("dark cyan",      0x00, 0x80, 0x80),
           ("light grey",     0xC0, 0xC0, 0xC0),
           ("dark grey",      0x80, 0x80, 0x80),
           ("red",            0xFF, 0x00, 0x00),
           ("green",          0x00, 0xFF, 0x00),
           ("yellow",         0xFF, 0xFF, 0x00),
           ("blue",           0x00, 0x00, 0xFF),
           ("magenta",        0xFF, 0x00, 0xFF),
           ("cyan",           0x00, 0xFF, 0xFF),
           ("white",          0xFF, 0xFF, 0xFF)]


def fail(path, number, message):
    sys.exit(f"{path}:{number}: {message}")


def read_map(path):
    """Gives the rows of palette indices, top row first."""
    names = [entry[0] for entry in PALETTE]
    colours = {}
    rows = []
    with open(path, encoding="ascii") as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip("\n")
            if not line or line.startswith(";"):
                continue
            if line.startswith("colour "):
                parts = line.split(" ", 2)
                if len(parts) != 3 or len(parts[1]) != 1 or parts[2] not in names:
                    fail(path, number, "expected: colour CHARACTER NAME")
                colours[parts[1]] = names.index(parts[2])
                continue
            if len(line) != SIZE:
                fail(path, number, f"a row has {SIZE} pixels, not {len(line)}")
            unknown = set(line) - set(colours)
            if unknown:
                fail(path, number, "no colour for " + " ".join(sorted(unknown)))
            rows.append([colours[c] for c in line])
    if len(rows) != SIZE:
        sys.exit(f"{path}: {len(rows)} rows, not {SIZE}")
    return rows


def icon_image(rows):
    """The RT_ICON image: header, palette, colour bitmap, mask; both bitmaps
    bottom row first, which is why the header's height is twice the picture's."""
    colour_bytes = b"".join(
        bytes(row[x] << 4 | row[x + 1] for x in range(0, SIZE, 2)) for row in reversed(rows))
    mask_bytes = bytes(SIZE * SIZE // 8)  # all zero bits: every pixel opaque
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                         len(colour_bytes) + len(mask_bytes), 0, 0, 0, 0)
    palette = b"".join(bytes((blue, green, red, 0)) for _, red, green, blue in PALETTE)
    return header + palette + colour_bytes + mask_bytes


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    image = icon_image(read_map(sys.argv[1]))
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), len(directory) + 16)
    with open(sys.argv[2], "wb") as ico:
        ico.write(directory + entry + image)


main()
