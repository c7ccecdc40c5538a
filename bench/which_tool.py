#!/usr/bin/env python3
"""The colouring screen's tools as the app shows them, for bench/window.sh.

  which_tool.py locate DIR
      DIR holds the app's own screenshots of the screen (headless, at the
      window's size) after it tapped, by their labels, "Rellenar" (r.png),
      "Pincel" (p.png) and "Borrar" (b.png). Choosing a tool changes its
      button and the button of the tool it replaces: "Pincel" is where both
      changes (Rellenar to Pincel, Pincel to Borrar) touch. Prints the
      middle of "Pincel" and the box of every change, x y x0 y0 x1 y1, in
      pixels from the top left.
  which_tool.py seen WINDOW DIR x0 y0 x1 y1
      Reads the window (an X window id, on $DISPLAY) and prints the tool
      whose screenshot it is nearest to over that box: Rellenar, Pincel or
      Borrar.
"""
import ctypes
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_pixels import png  # noqa: E402

TOOLS = (("Rellenar", "r.png"), ("Pincel", "p.png"), ("Borrar", "b.png"))


def changed(one, other):
    """The set of (x, y) where two screenshots differ."""
    bpp, out = one[0], set()
    for y, (a, b) in enumerate(zip(one[1], other[1])):
        if a == b:
            continue
        for x in range(0, len(a), bpp):
            if a[x:x + 3] != b[x:x + 3]:
                out.add((x // bpp, y))
    return out


def box(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def rgb(shot, x0, y0, x1, y1):
    bpp, rows = shot
    return bytes(row[x + k] for row in rows[y0:y1] for x in range(x0 * bpp, x1 * bpp, bpp) for k in range(3))


def locate(folder):
    shots = [png(f"{folder}/{name}") for _, name in TOOLS]
    first, second = changed(shots[0], shots[1]), changed(shots[1], shots[2])
    pincel = first & second
    if not pincel:
        sys.exit("which_tool: choosing the tools changed nothing in common: no \"Pincel\" found")
    x0, y0, x1, y1 = box(pincel)
    every = box(first | second)
    with open(f"{folder}/box.txt", "w") as f:
        f.write(" ".join(map(str, every)) + "\n")
    for (tool, _), shot in zip(TOOLS, shots):
        with open(f"{folder}/{tool}.rgb", "wb") as f:
            f.write(rgb(shot, *every))
    print((x0 + x1) // 2, (y0 + y1) // 2)


def window_rgb(window, x0, y0, x1, y1):
    """Rows of RGB bytes of the window's box, read from the X server."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XGetImage.restype = ctypes.c_void_p
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]

    class XImage(ctypes.Structure):
        _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")] + \
                   [("data", ctypes.c_void_p)] + \
                   [(name, ctypes.c_int) for name in ("byte_order", "bitmap_unit", "bitmap_bit_order",
                                                      "bitmap_pad", "depth", "bytes_per_line", "bits_per_pixel")]

    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("which_tool: no X display")
    w, h = x1 - x0, y1 - y0
    at = x.XGetImage(display, window, x0, y0, w, h, 0xFFFFFFFF, 2)  # ZPixmap
    if not at:
        sys.exit("which_tool: the window could not be read")
    img = XImage.from_address(at)
    if img.bits_per_pixel != 32:
        sys.exit("which_tool: not a 32-bit window")
    raw = ctypes.string_at(img.data, img.bytes_per_line * h)
    rows = []
    for y in range(h):
        line = raw[y * img.bytes_per_line:y * img.bytes_per_line + w * 4]
        rows.append(bytes(v for i in range(0, len(line), 4) for v in (line[i + 2], line[i + 1], line[i])))
    return rows


def seen(window, folder):
    x0, y0, x1, y1 = map(int, open(f"{folder}/box.txt").read().split())
    shown = b"".join(window_rgb(window, x0, y0, x1, y1))
    distance = {}
    for tool, _ in TOOLS:
        kept = open(f"{folder}/{tool}.rgb", "rb").read()
        distance[tool] = sum(abs(a - b) for a, b in zip(shown, kept))
    print(min(distance, key=distance.get))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "locate":
        locate(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "seen":
        seen(int(sys.argv[2], 0), sys.argv[3])
    else:
        sys.exit(__doc__)
