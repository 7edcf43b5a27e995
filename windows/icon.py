#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs PNG icons into one Windows .ico file, each image stored as its PNG
# (which Windows takes since Vista), and writes the resource script that
# gives it to a program as its icon.
#   windows/icon.py OUT.ico OUT.rc ICON.png...
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit(f"not a PNG file")
    return struct.unpack(">II", data[16:24])


def main():
    ico, rc, *pngs = sys.argv[1:]
    images = []
    for path in pngs:
        with open(path, "rb") as f:
            data = f.read()
        width, height = png_size(data)
        if width > 256 or height > 256:
            raise SystemExit(f"{path}: larger than 256 pixels")
        images.append((width, height, data))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for width, height, data in images:
        # 256 is written as 0; 32 bits a pixel, one plane.
        out += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, _, data in images)
    with open(ico, "wb") as f:
        f.write(out)
    with open(rc, "w", encoding="ascii") as f:
        f.write(f'1 ICON "{ico}"\n')


main()
