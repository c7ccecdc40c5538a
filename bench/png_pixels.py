#!/usr/bin/env python3
"""The pixels of the app's screenshots (8-bit RGB or RGBA PNG), for the
bench scripts.

  png_pixels.py same A.png B.png
      Exits 0 when the two hold the same pixels (the files first, then the
      decoded pixels, as an encoder may differ), else 1.
"""
import filecmp
import struct
import sys
import zlib


def png(path):
    """(bytes a pixel, rows of bytes) of an 8-bit RGB or RGBA PNG; rows of
    different widths or counts differ."""
    data = open(path, "rb").read()
    at, idat = 8, []
    while at < len(data):
        n = struct.unpack(">I", data[at:at + 4])[0]
        kind = data[at + 4:at + 8]
        if kind == b"IHDR":
            head = data[at + 8:at + 8 + n]
        if kind == b"IDAT":
            idat.append(data[at + 8:at + 8 + n])
        at += 12 + n
    w, h, depth, colour = struct.unpack(">IIBB", head[:10])
    if depth != 8 or colour not in (2, 6):
        sys.exit(f"{path}: not an 8-bit RGB or RGBA PNG")
    bpp = 4 if colour == 6 else 3
    raw, stride = zlib.decompress(b"".join(idat)), w * bpp
    low = int.from_bytes(b"\x7f" * stride, "little")
    high = int.from_bytes(b"\x80" * stride, "little")
    rows, prev, p = [], bytes(stride), 0
    for _ in range(h):
        f, line = raw[p], raw[p + 1:p + 1 + stride]
        p += 1 + stride
        if f == 2:  # up: every byte plus the one above, all at once
            a, b = int.from_bytes(line, "little"), int.from_bytes(prev, "little")
            line = (((a & low) + (b & low)) ^ ((a ^ b) & high)).to_bytes(stride, "little")
        elif f != 0:
            line = bytearray(line)
            for x in range(stride):
                a = line[x - bpp] if x >= bpp else 0
                b, c = prev[x], prev[x - bpp] if x >= bpp else 0
                if f == 1:
                    line[x] = (line[x] + a) & 255
                elif f == 3:
                    line[x] = (line[x] + (a + b) // 2) & 255
                elif f == 4:
                    q = a + b - c
                    pa, pb, pc = abs(q - a), abs(q - b), abs(q - c)
                    line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            line = bytes(line)
        rows.append(line)
        prev = line
    return bpp, rows



if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] != "same":
        sys.exit(__doc__)
    a, b = sys.argv[2], sys.argv[3]
    sys.exit(0 if filecmp.cmp(a, b, shallow=False) or png(a) == png(b) else 1)
