#!/usr/bin/env python3
"""Turns a text pixel map (res/icon.txt) into a one-image, 32 x 32, 16-colour
.ico file, or into a PNG of the same pixels, each drawn as a square of
SIZE / 32 pixels (the freedesktop icon theme takes PNGs), optionally in the
middle of a larger square of one colour (RRGGBB in hex), as a maskable web
app icon wants it:
usage: make_icon.py MAP ICO
       make_icon.py MAP PNG [SIZE [CANVAS RRGGBB]]"""
import re
import struct
import sys
import zlib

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


def ico_file(rows):
    image = icon_image(rows)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), len(directory) + 16)
    return directory + entry + image


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_file(rows, size, canvas, background):
    """An 8-bit RGB PNG; whole multiples only, so every pixel stays a square."""
    scale = size // SIZE
    margin = (canvas - size) // 2
    left = background * margin
    right = background * (canvas - size - margin)
    blank = b"\0" + background * canvas  # filter: none
    lines = [blank] * margin
    for row in rows:
        line = b"\0" + left + b"".join(bytes(PALETTE[index][1:]) * scale for index in row) + right
        lines += [line] * scale
    lines += [blank] * (canvas - size - margin)
    header = struct.pack(">IIBBBBB", canvas, canvas, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(b"".join(lines), 9)) + png_chunk(b"IEND", b""))


def main():
    if len(sys.argv) not in (3, 4, 6):
        sys.exit(__doc__)
    rows = read_map(sys.argv[1])
    output = sys.argv[2]
    if output.endswith(".png"):
        size = int(sys.argv[3]) if len(sys.argv) >= 4 else SIZE
        if size < SIZE or size % SIZE:
            sys.exit(f"make_icon.py: a PNG is a whole multiple of {SIZE} pixels wide, not {size}")
        canvas, background = size, b""
        if len(sys.argv) == 6:
            canvas = int(sys.argv[4])
            if canvas < size or not re.fullmatch("[0-9A-Fa-f]{6}", sys.argv[5]):
                sys.exit(f"make_icon.py: expected a canvas of at least {size} pixels and a colour RRGGBB")
            background = bytes.fromhex(sys.argv[5])
        data = png_file(rows, size, canvas, background)
    elif len(sys.argv) == 3:
        data = ico_file(rows)
    else:
        sys.exit(__doc__)
    with open(output, "wb") as out:
        out.write(data)


main()
