#!/usr/bin/env python3
"""Maps an image's resources read-only, as the platform's own linker does:
GNU ld always marks a section named .rsrc writable, and nothing the program
does writes to its resources. Clears that one flag in the section table and
brings the image's checksum up to date; every other byte stays as it was.
usage: readonly_resources.py IMAGE"""
import struct
import sys

IMAGE_SCN_MEM_WRITE = 0x80000000
SECTION_HEADER_SIZE = 40


def checksum(image, checksum_offset):
    """The PE image checksum: 16-bit words summed with end-around carry,
    the checksum field itself read as zero, plus the file's length."""
    data = image[:checksum_offset] + b"\0\0\0\0" + image[checksum_offset + 4:]
    if len(data) % 2:
        data += b"\0"
    total = 0
    for (word,) in struct.iter_unpack("<H", data):
        total += word
        total = (total & 0xFFFF) + (total >> 16)
    return total + len(image)


def main(path):
    with open(path, "rb") as file:
        image = bytearray(file.read())
    (pe,) = struct.unpack_from("<I", image, 0x3C)
    if image[pe:pe + 4] != b"PE\0\0":
        sys.exit(f"{path}: not a PE image")
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    first = optional + optional_size
    for index in range(sections):
        header = first + index * SECTION_HEADER_SIZE
        if image[header:header + 8] == b".rsrc\0\0\0":
            (flags,) = struct.unpack_from("<I", image, header + 36)
            struct.pack_into("<I", image, header + 36, flags & ~IMAGE_SCN_MEM_WRITE)
            break
    else:
        sys.exit(f"{path}: no .rsrc section")
    checksum_offset = optional + 64  # the same in PE32 and PE32+ headers
    struct.pack_into("<I", image, checksum_offset, checksum(image, checksum_offset))
    with open(path, "wb") as file:
        file.write(image)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
