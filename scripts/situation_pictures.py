#!/usr/bin/env python3
"""Draws the situation pictures of the double-wall and lift-shaft-wall editors (PNG line
drawings) into data/Images/Situations: the four double-wall situations as a section through
both houses (HTW_1 .. HTW_4), and the three lift situations as a plan, without (LW_Sit1a ..)
and with (LW_Sit1b ..) rooms that need protection. The labels are the editors' own; run it
again after changing a drawing; the PNGs are shipped."""
import os
import struct
import sys
import zlib

WHITE, GROUND, CONCRETE, MASONRY = (255, 255, 255), (222, 210, 180), (150, 150, 150), (196, 120, 80)
SHAFT, DOUBLE, ROOM, BLACK = (128, 128, 128), (128, 128, 64), (255, 236, 200), (0, 0, 0)
# The staircase wall's bar of the legend is red 12, green 148, blue 228.
STAIR = (12, 148, 228)


class Picture:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[WHITE] * w for _ in range(h)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.h, y1)):
            row = self.px[y]
            for x in range(max(0, x0), min(self.w, x1)):
                row[x] = colour

    def frame(self, x0, y0, x1, y1, colour, t=1):
        self.rect(x0, y0, x1, y0 + t, colour)
        self.rect(x0, y1 - t, x1, y1, colour)
        self.rect(x0, y0, x0 + t, y1, colour)
        self.rect(x1 - t, y0, x1, y1, colour)

    def hatch(self, x0, y0, x1, y1, colour, step=8):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                if (x + y) % step == 0:
                    self.px[y][x] = colour

    def png(self):
        raw = b"".join(b"\0" + bytes(c for rgb in row for c in rgb) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def double_wall(situation):
    """Section through two houses, each a basement storey and two storeys, the double
    wall in the middle: 0 slab continuous, external walls separated; 1 slab and external
    walls continuous; 2 both separated; 3 both separated above a common foundation."""
    w, h = 300, 170
    p = Picture(w, h)
    p.rect(0, 150, w, h, GROUND)
    mid, gap, leaf = w // 2, 4, 10
    left, right = mid - gap // 2 - leaf, mid + gap // 2
    top, slab = 12, 132
    # External walls and the storey floors of both houses.
    for x in (20, w - 30):
        p.rect(x, top, x + 10, slab, MASONRY)
    for y in (top, 52, 92):
        p.rect(20, y, left, y + 6, CONCRETE)
        p.rect(right + leaf, y, w - 20, y + 6, CONCRETE)
    # The two leaves of the double wall.
    p.rect(left, top, left + leaf, slab, MASONRY)
    p.rect(right, top, right + leaf, slab, MASONRY)
    if situation == 0:
        p.rect(20, slab, w - 20, slab + 12, CONCRETE)
    elif situation == 1:
        p.rect(20, slab, w - 20, slab + 12, CONCRETE)
        p.rect(left, top, right + leaf, top + 6, CONCRETE)  # external walls run through
        p.rect(20, top, w - 20, top + 6, CONCRETE)
    elif situation == 2:
        p.rect(20, slab, left + leaf, slab + 12, CONCRETE)
        p.rect(right, slab, w - 20, slab + 12, CONCRETE)
    else:
        p.rect(20, slab, left + leaf, slab + 10, CONCRETE)
        p.rect(right, slab, w - 20, slab + 10, CONCRETE)
        p.rect(40, slab + 10, w - 40, slab + 20, SHAFT)  # the common foundation
    return p


def lift(situation, protected):
    """Plan of the lift shaft with the staircase: 0 shaft beside the staircase, 1 shaft in
    the staircase, 2 shaft beside the rooms behind a double-leaf wall. Rooms that need
    protection are hatched."""
    w, h = 300, 210
    p = Picture(w, h)
    t = 10
    if situation == 0:
        shaft = (40, 40, 140, 140)
        stair = (140, 40, 260, 140)
    else:
        shaft = (100, 40, 200, 140)
        stair = (30, 40, 270, 160) if situation == 1 else (200, 40, 280, 140)
    room = (30, 150 if situation != 1 else 170, 270, 200)
    if protected:
        p.rect(*room, ROOM)
        p.hatch(*room, BLACK, 10)
    p.rect(*stair, (245, 245, 245))
    # Stairs: treads across the staircase outside the shaft.
    for x in range(stair[0] + 8, stair[2] - 8, 10):
        if not (shaft[0] - t <= x <= shaft[2] + t and situation == 1):
            p.rect(x, stair[1] + 12, x + 1, stair[3] - 12, (180, 180, 180))
    x0, y0, x1, y1 = shaft
    p.rect(x0 - t, y0 - t, x1 + t, y0, SHAFT)
    p.rect(x0 - t, y0, x0, y1, SHAFT)
    p.rect(x1, y0, x1 + t, y1, SHAFT)
    if situation == 2:
        # Double-leaf shaft wall towards the rooms.
        p.rect(x0 - t, y1, x1 + t, y1 + 2 * t + 2, DOUBLE)
        p.rect(x0 - t, y1 + t, x1 + t, y1 + t + 2, BLACK)
    else:
        p.rect(x0 - t, y1, x1 + t, y1 + t, SHAFT)
    if protected:
        # The staircase wall between staircase and rooms.
        sx0, sy0, sx1, sy1 = stair
        if situation == 1:
            p.rect(sx0, sy1, sx1, sy1 + t, STAIR)
        else:
            p.rect(max(sx0, x1 + t), sy1, sx1, sy1 + t, STAIR)
    p.frame(0, 0, w, h, (200, 200, 200))
    return p


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Images", "Situations")
    if len(sys.argv) > 1:
        out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    pictures = {f"HTW_{s + 1}": double_wall(s) for s in range(4)}
    for s in range(3):
        pictures[f"LW_Sit{s + 1}a"] = lift(s, False)
        pictures[f"LW_Sit{s + 1}b"] = lift(s, True)
    for name, pic in pictures.items():
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(pic.png())


if __name__ == "__main__":
    main()
